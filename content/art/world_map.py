"""The world map, its area markers, and the strongholds that the clan and server wars are fought over."""

import math
import random

from buildings import (castle, clock_tower, cogwheel, column, grave, lighthouse, long_house, pyramid,
                       ship, temple, tower, windmill, workshop)
from nature import (SNOW, cactus, cloud, crystal, dead_tree, great_tree, island, mesa, mountain, mushroom, palm, pine,
                    rock, stalagmite, tree, volcano)
from palette import (BARK, BLUE, CREAM, GOLD, GREEN, INK, IRON, ORANGE, PINK, PURPLE, RED, SKY, STEEL, STONE, TEAL,
                     WHITE, light, shade)
from regions import BASALT, CAVE_ROCK, MARBLE, SANDSTONE, dread_castle
from shapes import box, curve, disc, oval, polar, puff, star
from svg import clip, fill, inked, join, line, picture, place, scaled, tinted
from treasure import crystals

MAP_WIDTH, MAP_HEIGHT = 1920, 1080
# Where each area's marker stands, from the map's top left corner.
AREAS = ((290, 800), (540, 700), (760, 880), (1040, 800), (1330, 870), (1620, 760), (1370, 590), (1040, 530),
         (700, 470), (340, 470), (560, 260), (930, 250), (1270, 300), (1620, 310))
COAST = ((130, 800), (170, 660), (260, 610), (160, 520), (170, 370), (310, 290), (380, 170), (560, 110), (730, 160),
         (790, 300), (930, 370), (1070, 310), (1130, 170), (1290, 140), (1420, 190), (1560, 120), (1750, 150),
         (1820, 300), (1730, 450), (1610, 520), (1760, 610), (1810, 770), (1700, 900), (1530, 920), (1380, 995),
         (1190, 970), (1050, 925), (900, 970), (740, 965), (620, 880), (500, 890), (370, 955), (210, 925))
SKY_REGION = 11
SEA = "#2f8fd8"


def bush_tree(leaves):
    """A tree with few strokes, for the hundreds on the map."""
    crown = puff(0, -92, 58, 50, 7)
    return join(line("M0 0V-50", BARK, 20), inked(crown, shade(leaves, 0.15), 7, shade(leaves, 0.6)),
                fill(puff(-10, -104, 38, 30, 6), light(leaves, 0.2)))


def fir(needles):
    return join(inked("M0 -170L44 -84H26L62 -10H-62L-26 -84H-44Z", needles, 7, shade(needles, 0.6)),
                fill("M0 -166L41 -87H22L57 -14H8Z", shade(needles, 0.5), 0.35))


def looks():
    """For each region: its ground colour, its landmark (about 240 high), and what grows there."""
    def peak(colour, cap=None):
        return scaled(mountain(colour, cap), 0.72)

    return (("#8fd858", scaled(windmill(), 1.05),
             [bush_tree(GREEN), bush_tree("#9adc50"), bush_tree(PINK), scaled(long_house(RED), 0.7)]),
            ("#3f9e50", scaled(great_tree("#48b050"), 0.76), [fir("#2f8f58"), bush_tree("#3a9e55")]),
            ("#f7e6ac", lighthouse(), [palm(), rock("#b9a79c")]),
            ("#f2c066", [place(palm(), 40, -8), place(pyramid("#f0b858"), -12, 8, 0.62)],
             [cactus(), scaled(mesa(SANDSTONE), 0.75), cactus()]),
            ("#4f9484", scaled(mushroom("#f0587a"), 1.35), [mushroom(PURPLE), mushroom(TEAL), mushroom(ORANGE)]),
            ("#7468b4", [place(crystal(PINK), 62, 4, 1.1), place(crystals(SKY, 2), -10, -92, 2.4)],
             [stalagmite(CAVE_ROCK), scaled(crystal(PINK), 1.5)]),
            ("#eef6ff", [place(pine("#2f8078", SNOW), -10, 0, 1.25), place(pine("#3a7090", SNOW), 58, 10, 0.75)],
             [peak("#86a0d8", WHITE), fir("#8fc4c8"), fir("#5aa0a0")]),
            ("#a8c870", scaled(temple(MARBLE), 0.88), [column(MARBLE), bush_tree("#5cab52")]),
            ("#e0aa4c", [place(tower(140, RED, STONE), -36), place(tree(ORANGE), 50, 6, 0.85)],
             [bush_tree(ORANGE), bush_tree("#e8563c"), bush_tree(GOLD)]),
            ("#8a5450", place(volcano(BASALT, 124), 0, 0, 0.9),
             [peak("#4a3040"), scaled(volcano("#4a3040"), 0.75), scaled(crystal(ORANGE), 0.9)]),
            ("#6a8490", [place(dead_tree("#4a3c5c"), 24, 0, 1.15), place(grave(STEEL), -46, 10, 1.7)],
             [dead_tree("#3c3454"), scaled(grave(STEEL), 1.6)]),
            ("#f4f4ff", place(island(scaled(castle(GOLD), 0.42)), 0, -84), [scaled(cloud(), 1.5)]),
            ("#b8946c", [place(cogwheel(GOLD), 52), place(clock_tower(), -20, 0, 0.78)],
             [scaled(workshop("#c07858"), 0.8), cogwheel(), scaled(clock_tower(), 0.7)]),
            ("#624896", scaled(dread_castle(), 0.62), [peak("#3c2c60"), scaled(crystal(PURPLE), 1.6)]))


def ragged(points, chance):
    """The closed outline with a bay or a cape put between each two points."""
    for (x, y), (next_x, next_y) in zip(points, points[1:] + points[:1]):
        yield x, y
        yield (x + next_x) / 2 + chance.uniform(-17, 17), (y + next_y) / 2 + chance.uniform(-17, 17)


def is_ashore(x, y, coast=COAST):
    edges = zip(coast, coast[1:] + coast[:1])
    return sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges) % 2


def region_at(x, y, areas=AREAS, skipped=SKY_REGION):
    """The nearest area on the ground."""
    return min((i for i in range(len(areas)) if i != skipped), key=lambda i: math.dist((x, y), areas[i]))


def territory(index, chance, areas=AREAS, skipped=SKY_REGION):
    """The land nearest to an area, with a wavering border that overlaps its neighbours a little."""
    def border(turn):
        def outside(reach):
            return region_at(*polar(*areas[index], reach, turn), areas, skipped) != index
        reach = next((r for r in range(60, 420, 8) if outside(r)), 420)
        return polar(*areas[index], reach + chance.uniform(8, 26), turn)
    return curve(map(border, range(0, 360, 10)), closed=True)


def terrain(index, colour, chance, areas=AREAS, skipped=SKY_REGION):
    """A region's ground: a lighter clearing round the marker, and tufts."""
    x, y = areas[index]
    outline = territory(index, chance, areas, skipped)
    spots = [(x + chance.uniform(-260, 260), y + chance.uniform(-200, 200)) for _ in range(70)]
    tufts = "".join(f"M{px:.0f} {py:.0f}l3 -5l3 5l3 -5l3 5" for px, py in spots
                    if region_at(px, py, areas, skipped) == index)
    return join(line(outline, colour, 20, 0.4), fill(outline, colour),
                fill(puff(x, y, 104, 62, 11), light(colour, 0.16)),
                line(tufts, shade(colour, 0.18), 2))


def winding(areas):
    """The road's points: each area, and a bend to alternate sides between two of them."""
    for index, ((ax, ay), (bx, by)) in enumerate(zip(areas, areas[1:])):
        side = 0.11 if index % 2 else -0.11
        yield from ((ax, ay), ((ax + bx) / 2 - (by - ay) * side, (ay + by) / 2 + (bx - ax) * side))
    yield areas[-1]


def vegetation(chance, regions):
    """Scatters each region's props, clear of the shore, the road, the markers and their captions."""
    bends = list(winding(AREAS))
    road = [(ax + (bx - ax) * t / 5, ay + (by - ay) * t / 5) for (ax, ay), (bx, by) in zip(bends, bends[1:])
            for t in range(5)]
    spots = []
    for _ in range(3000):
        x, y = chance.uniform(100, MAP_WIDTH - 100), chance.uniform(100, MAP_HEIGHT - 80)
        if (all(math.dist((x, y), spot) > 45 for spot in spots) and all(math.dist((x, y), area) > 92 for area in AREAS)
                and all(math.dist((x, y - 22), point) > 44 for point in road)
                and all(is_ashore(x + dx, y + dy) for dx, dy in ((-46, 0), (46, 0), (0, 24), (0, -24)))):
            spots.append((x, y))
    return [place(chance.choice(regions[region_at(x, y)][2]), x, y, chance.uniform(0.27, 0.35))
            for x, y in sorted(spots, key=lambda spot: spot[1])]


def compass():
    return join(line(disc(0, 0, 46), CREAM, 3, 0.8), inked(star(0, 0, 44, 10, 4, 45), CREAM, 2, BARK),
                inked(star(0, 0, 70, 15, 4), GOLD, 2.5, BARK), inked(disc(0, 0, 7), RED, 2, BARK))


def world(regions):
    chance = random.Random(14)
    coast = curve(ragged(COAST, chance), closed=True)
    waves = "".join(f"M{chance.randrange(MAP_WIDTH)} {chance.randrange(MAP_HEIGHT)}q8 8 16 0q8 8 16 0"
                    for _ in range(190))
    grounds = [terrain(index, look[0], chance) for index, look in enumerate(regions) if index != SKY_REGION]
    road, (sky_x, sky_y) = curve(winding(AREAS)), AREAS[SKY_REGION]
    return join(fill(box(0, 0, MAP_WIDTH, MAP_HEIGHT), SEA), line(waves, light(SKY), 2.5, 0.45),
                place([line(coast, "#4ab4e8", 96), line(coast, "#7cd8f0", 46), line(coast, WHITE, 14),
                       inked(coast, "#a8744c", 4, BARK)], 0, 18),
                fill(coast, "#86c860"), clip(coast, grounds, line(coast, CREAM, 16, 0.45)), line(coast, BARK, 3.5),
                [place(cloud(), sky_x + dx, sky_y + dy, 0.7)
                 for dx, dy in ((-70, -50), (80, -70), (60, 40), (-50, 50))],
                line(road, BARK, 24, 0.75), line(road, "#fbe7b4", 18), line(road, "#c9803d", 5, dash="2 16"),
                vegetation(chance, regions), place(ship(), 560, 1010, 0.55), place(ship(), 1810, 540, 0.5, flip=True),
                place(compass(), 170, 190),
                [place(cloud(), x, y, 0.9) for x, y in ((130, 1040), (1780, 1030), (1790, 80))])


def marker(ground, landmark):
    """A landmark on a gold-rimmed plinth whose centre is 28 above the picture's bottom."""
    plinth = [inked("M-58 0v7a58 19 0 0 0 116 0v-7Z", shade(GOLD, 0.35), 3),
              inked(oval(0, 0, 58, 19), light(GOLD, 0.3), 3),
              fill(oval(0, 0, 51, 15), ground)]
    return picture(140, 140, place([plinth, place(landmark, 0, 5, 0.44)], 70, 112))


def sprites():
    regions = looks()
    # The open sea shows wherever the screen reaches past the map.
    for name, width, height, painting in (("world_map", MAP_WIDTH, MAP_HEIGHT, world(regions)),
                                          ("world_sea", 16, 9, fill(box(-1, -1, 18, 11), SEA))):
        yield name, picture(width, height, painting)
        yield f"{name}_elite", picture(width, height, tinted(painting, "#4a1040", 0.45))
    plate = box(1.5, 1.5, 45, 25, 12)
    yield "map_plate", picture(48, 28, fill(plate, INK, 0.88), line(plate, GOLD, 2, 0.9), slices=(14, 13, 14, 13))
    for index, (ground, landmark, _) in enumerate(regions):
        yield f"area_{index}", marker(ground, landmark)
    for server, roof in enumerate((RED, BLUE, GREEN, GOLD, PURPLE, TEAL)):
        yield f"server{server}", marker(GREEN, scaled(castle(roof), 0.62))
    yield "serverempty", marker(STONE, scaled(castle(STONE, STONE, IRON), 0.62))
    yield "ui_GuildBossTown0", marker(BASALT, scaled(dread_castle(), 0.6))
    yield "ui_GuildBossTown_off", marker(STONE, tinted(scaled(dread_castle(), 0.6), STONE, 0.6))
