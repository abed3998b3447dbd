"""Materials, weapons, equipment, potions, runes, summon stones and the farm. Most come in six tiers."""

import random

import armoury
import things
from buildings import fence, gabled_house, windmill
from landscape import hills
from palette import (BARK, BRONZE, CREAM, GOLD, GREEN, IRON, PARCHMENT, RED, SILVER, STONE, TIERS, WOOD, light, mix,
                     shade)
from shapes import box, disc, ngon, oval
from skills import RUNE_EFFECTS
from svg import fill, icon, inked, join, line, picture, place, solid, tube, vertical
from symbols import boulder
from treasure import crystals, feather, glint, jewel, sack

ITEM_SIZE = 80
FEATHERS = (*TIERS[:3], GOLD, "#4a4066", TIERS[5])


def ore(colour):
    veins = ((-16, 6, 13), (14, -12, 11), (16, 20, 9))
    return [boulder(STONE), [solid(ngon(x, y, r, 5, x), colour, depth=3, width=2.5) for x, y, r in veins]]


def ingot(colour):
    bar = join(inked("M-44 6L-36 -12L16 -30L36 -22L44 -2L-14 22Z", shade(colour, 0.15)),
               inked("M-36 -12L16 -30L36 -22L-16 -2Z", light(colour, 0.55), 2), line("M-16 -2L-14 22", width=2))
    return [place(bar, 0, 20), place(bar, 0, -6), glint(14, -30)]


def wood(colour):
    log = [solid(box(-40, -15, 76, 30, 12), mix(WOOD, colour, 0.55), line("M-14 -5H24M-6 6H14", BARK, 2.5)),
           inked(oval(-30, 0, 13, 15), PARCHMENT), line(oval(-30, 0, 5, 7), WOOD, 2.5)]
    return [place(log, 5, 16, turn=-18), place(log, 0, -14, turn=-18)]


def cloth(colour):
    return [solid("M-30 -10H34L42 38Q20 30 4 38T-26 36Z", colour, line("M-30 27Q-14 34 4 28T42 28", GOLD, 3)),
            solid(box(-42, -34, 82, 34, 15), colour), inked(oval(-30, -17, 12, 17), light(colour)),
            line("M-30 -17q6 -8 0 -9q-9 8 0 18", shade(colour, 0.5), 2.5)]


def leather(colour):
    hide = ("M-12 -42H12Q18 -26 38 -34L42 -18Q22 0 42 22L34 38Q14 28 0 45"
            "Q-14 28 -34 38L-42 22Q-22 0 -42 -18L-38 -34Q-18 -26 -12 -42Z")
    return [solid(hide, mix(WOOD, colour, 0.6)), place(line(hide, CREAM, 3, dash="5 8"), scale=0.7)]


def herb(colour):
    return [[place(things.leaf(), 0, 40, 1.1, turn) for turn in (-42, 42)], tube("M0 40V-10", GREEN, 5),
            [place(things.leaf(light(colour, 0.2)), 0, -16, 0.56, turn) for turn in range(0, 360, 72)],
            solid(disc(0, -16, 8), GOLD, depth=2, width=2.5)]


def fang(colour):
    return [solid("M-4 -34L32 -16C26 20 -6 42 -40 42C-16 22 -6 0 -4 -34Z", CREAM, depth=8),
            tube("M-4 -33L32 -17", colour, 14)]


def scale(colour):
    plate = solid("M0 -40Q22 -28 34 -32C38 8 22 30 0 44C-22 30 -38 8 -34 -32Q-22 -28 0 -40Z", colour,
                  line("M0 -30V30M-20 -8L0 8L20 -8", light(colour, 0.6), 3))
    return [place(plate, 16, -10, 0.75, 20), place(plate, -10, 7, 0.88, -12)]


def dust(colour):
    return [solid("M-44 32Q-20 16 -8 -10Q0 -22 8 -10Q20 16 44 32Q0 48 -44 32Z", light(colour, 0.15)),
            glint(-24, -14, 13), glint(24, -26, 16), glint(4, 16, 8)]


def shard(colour):
    """One point broken off the crown."""
    piece = "M-30 38L-38 -8L-16 8L4 -34L22 2L32 -2L24 14L34 22L24 38Z"
    return place([solid(piece, GOLD, line("M-40 26H40", shade(GOLD, 0.5), 3)), jewel(4, -36, 7, CREAM),
                  jewel(0, 8, 11, colour), glint(-26, -26)], turn=10)


MATERIALS = {"ore": ore, "ingot": ingot, "wood": wood, "cloth": cloth, "leather": leather, "crystal": crystals,
             "herb": herb, "fang": fang, "essence": things.orb, "scale": scale, "mushroom": things.toadstool,
             "dust": dust, "gear": things.cog, "shard": shard}


def rune_stone(colour, emblem):
    return join(solid("M-18 -44L22 -42L40 -14L36 26L10 45L-28 38L-41 -4Z", mix(IRON, colour, 0.45), depth=7, width=4),
                place(emblem, -1, -1, 0.6))


def rune_frame(metal):
    return icon(solid(ngon(0, 0, 50, 8, 22.5), metal, depth=3), inked(ngon(0, 0, 41, 8, 22.5), shade(metal, 0.75), 2.5),
                size=ITEM_SIZE)


def bed(soil, plant=None, scale=1):
    """A bed of the farm, with three plants in it, standing on its front corner."""
    furrows = line("M-38 4L12 -20M-24 12L26 -12M-10 20L40 -4", shade(soil, 0.35), 3)
    plants = [place(plant, x, y - 30 * scale, scale) for x, y in ((0, -8), (-26, 6), (24, 8))] if plant else ""
    return [inked("M-64 0V9L0 40L64 9V0Z", shade(soil, 0.4)), solid("M-64 0L0 -31L64 0L0 31Z", soil, furrows, depth=2),
            plants]


def plot(soil, plant=None, scale=1):
    return picture(140, 120, place(bed(soil, plant, scale), 70, 76))


def farmstead():
    """The field behind the farm's plots: a barn and a mill on the hills, and sixteen beds, the far ones first."""
    chance = random.Random(5)
    sky = fill(box(0, 0, 1280, 720), vertical("#7fd0ff", "#d8f2ff"))
    ground = [hills(300, 24, 0.5, "#7cc45a", 720), hills(360, 18, 2.1, "#62b04a", 720)]
    farm = [place(windmill(), 1120, 330, 0.9), place(gabled_house(RED, CREAM), 160, 340, 1.1),
            [place(fence(), x, 395, 0.8) for x in range(300, 1000, 96)]]
    beds = []
    for depth, (y, scale) in enumerate(((420, 0.55), (490, 0.7), (575, 0.85), (670, 1.0))):
        for column in range(4):
            x = 640 + (column - 1.5) * 250 * scale
            plant = things.sprout() if chance.random() < 0.6 else None
            beds.append(place(bed(WOOD, plant, 0.4), x, y, scale))
    return join(sky, ground, farm, beds)


def sprites():
    for tier, colour in enumerate(TIERS):
        drawings = {f"material_{kind}": draw(colour) for kind, draw in MATERIALS.items()}
        drawings |= {f"weapon_{draw.__name__}": draw(tier) for draw in armoury.WEAPONS}
        drawings |= {f"equip_{draw.__name__}": draw(tier) for draw in armoury.EQUIPMENT}
        drawings |= {"potion": things.potion(colour if tier else RED, tier % 2 == 0),
                     "item_feather": feather(FEATHERS[tier]),
                     "seed": sack(PARCHMENT, things.root_vegetable(colour)), "crop": things.root_vegetable(colour)}
        for name, drawing in drawings.items():
            yield f"{name}_{tier + 1}", icon(drawing, size=ITEM_SIZE)
        yield f"farm_ripe_{tier + 1}", plot(WOOD, things.root_vegetable(colour), 0.6)
    yield "farm00_empty", plot(WOOD)
    yield "farm_backdrop", picture(1280, 720, farmstead())
    yield "factory_empty", plot(STONE, boulder(STONE), 0.3)
    yield "farm_seeded", plot(WOOD, inked(oval(0, 20, 22, 15), PARCHMENT, 8), 0.25)
    yield "farm_sprout", plot(WOOD, things.sprout(), 0.35)
    yield "farm_growing", plot(WOOD, things.sprout(), 0.6)
    for number, (colour, emblem) in enumerate(RUNE_EFFECTS, 1):
        yield f"rune{number}", icon(rune_stone(colour, emblem), size=64)
    yield "rune_piece", icon(rune_stone(TIERS[4], glint(0, 0, 44)), size=ITEM_SIZE)
    for grade, metal in enumerate((BRONZE, SILVER, GOLD), 1):
        yield f"rune_frame{grade}", rune_frame(metal)
