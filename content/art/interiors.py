"""The inn's common room, the hall of the summon portal, the rune forge, the armoury and the library."""

import random

import armoury
import things
from buildings import barrel, brazier, column, courses, window
from landscape import WIDTH, row, starfield
from nature import crystal
from palette import (BARK, BLUE, CREAM, GOLD, GREEN, INK, NIGHT, ORANGE, PINK, PURPLE, RED, SKY, STONE, TEAL, WHITE,
                     WOOD, YELLOW, light, shade)
from shapes import arch, box, disc, oval, polar, polygon, ring, twinkle
from svg import clip, fill, glow, inked, join, line, picture, place, radial, soft, tinted, vertical
from symbols import ELEMENT_SIGNS, FLAME
from treasure import crown

FLOOR = 470


def floor(colour, boards, rungs=()):
    """Boards or flagstones that run away from the viewer."""
    seams = "".join(f"M{640 + i * boards} {FLOOR}L{640 + i * boards * 1.9} 720" for i in range(-16, 17))
    seams += "".join(f"M0 {y}H{WIDTH}" for y in rungs)
    return join(fill(box(0, FLOOR, WIDTH, 250), vertical(shade(colour, 0.2), colour)),
                line(seams, shade(colour, 0.5), 2, 0.6),
                fill(box(0, FLOOR, WIDTH, 40), vertical((0, INK, 0.4), (1, INK, 0))))


def hearth():
    fire = [place(fill(FLAME, vertical(RED, ORANGE, YELLOW)), x, -24 - 38 * scale, scale)
            for x, scale in ((-30, 0.7), (32, 0.75), (0, 1.1))]
    return join(soft(box(-92, -480, 184, 300), STONE, courses(-92, -480, 184, 300, STONE, 28), depth=16),
                soft(box(-126, -190, 252, 196), STONE, courses(-126, -190, 252, 196, STONE, 28), depth=16),
                inked(arch(0, 0, 160, 150), vertical("#24141c", "#8a3420"), 9, shade(STONE, 0.35)), fire,
                line("M-52 -10L46 -24M-44 -24L54 -10", BARK, 16), soft(box(-144, -210, 288, 26, 6), WOOD),
                glow(0, -60, 230, ORANGE, 0.4),
                place(armoury.crossed(armoury.sword(1), armoury.sword(1)), 0, -300, 1.5),
                place(armoury.shield(2, RED), 0, -294, 0.9))


def mug():
    return line("M10 -24q16 0 12 12q-2 6 -12 6", BARK, 5) + soft(box(-13, -30, 26, 30, 4), GOLD, depth=5) + fill(
        box(-15, -37, 30, 12, 6), WHITE)


def counter():
    colours = (RED, GREEN, BLUE, GOLD, PURPLE, TEAL, PINK)
    shelves = [[[place(things.potion(colours[(i + shelf * 3) % 7], (i + shelf) % 2 == 0), -120 + i * 48, y - 22, 0.48)
                 for i in range(6)], soft(box(-156, y, 312, 13, 3), WOOD, depth=4)]
               for shelf, y in enumerate((-290, -205))]
    panels = line("".join(box(x, -84, 92, 66, 6) for x in (-156, -46, 64)), BARK, 3)
    return join(shelves, soft(box(-176, -104, 352, 106), WOOD, panels),
                soft(box(-192, -122, 384, 22, 8), light(WOOD, 0.2)),
                place(mug(), -110, -121), place(mug(), 70, -121), place(things.bell(), -20, -138, 0.4))


def table():
    return join(soft("M-14 -70H14V-14L46 2H-46L-14 -14Z", BARK), soft(oval(0, -72, 104, 24), light(WOOD, 0.15)),
                place(mug(), -44, -70), place(things.drumstick(), 30, -88, 0.55, 30))


def lantern():
    return join(line("M0 0V70", INK, 3), glow(0, 96, 110, YELLOW, 0.55),
                inked(box(-15, 74, 30, 42, 8), light(YELLOW), 4, BARK))


def inn():
    posts = [soft(box(x - 15, -10, 30, FLOOR + 14), light(BARK, 0.1)) for x in (14, 430, 850, 1266)]
    planks = line("".join(f"M{x} 350V{FLOOR}" for x in range(20, WIDTH, 44)), BARK, 2)
    return join(fill(box(0, 0, WIDTH, FLOOR), vertical("#c9965e", "#f6dca6", "#eec88c")),
                fill(box(0, 350, WIDTH, 120), WOOD), planks, soft(box(-10, 338, 1300, 16), light(WOOD, 0.15), depth=4),
                floor("#c98a4c", 48), posts, soft(box(-10, 24, 1300, 36), light(BARK, 0.1)),
                [place(window(0, 0, 40, SKY), x, 310, 2.5) for x in (530, 750)], place(things.banner(), 640, 128, 1.3),
                place(hearth(), 222, FLOOR + 8), place(counter(), 1060, FLOOR + 26),
                inked(oval(640, 604, 350, 72), vertical(shade(RED, 0.3), shade(RED, 0.1)), 4, shade(RED, 0.6)),
                line(oval(640, 604, 322, 61), GOLD, 4), line(oval(640, 604, 290, 50), CREAM, 3, 0.6, "3 14"),
                [place(lantern(), x, 58) for x in (430, 850)], place(barrel(), 836, 500, 1.5),
                place(table(), 130, 690, 1.15), place(table(), 1170, 700, 1.15))


def vortex():
    """The swirl inside the portal, 100 in radius."""
    arm = fill("M0 0C30 -20 20 -72 -34 -94C36 -92 62 -20 0 0Z", WHITE, 0.3)
    return join(fill(disc(0, 0, 100), radial(WHITE, SKY, "#7a5cf0", "#3a2490")),
                [place(arm, turn=turn) for turn in range(0, 360, 60)], glow(0, 0, 52, WHITE, 1))


def portal():
    """A ring of stone set with the six elements, about its centre."""
    stone = "#a89cd8"
    joints = "".join(polygon([polar(0, 0, 160, turn), polar(0, 0, 208, turn)]) for turn in range(0, 360, 20))
    signs = [place([inked(disc(0, 0, 56), NIGHT, 9, GOLD), place(sign(), scale=0.85)], *polar(0, 0, 184, turn), 0.5)
             for sign, turn in zip(ELEMENT_SIGNS.values(), (-125, -80, -35, 35, 80, 125))]
    return join(place(vortex(), scale=1.64), soft(ring(0, 0, 208, 160), stone, line(joints, shade(stone, 0.4), 2.5)),
                line(disc(0, 0, 161), GOLD, 6), signs, place(crown(), 0, -206, 0.95))


def portal_hall():
    chance, wall = random.Random(5), "#3c3680"
    openings = "".join(arch(x, 420, 150, 330) for x in (90, 320, 960, 1190))
    steps = [soft(box(640 - half, y, 2 * half, 26, 8), "#8c80c8") for half, y in ((270, 506), (220, 484), (170, 462))]
    return join(fill(box(0, 0, WIDTH, FLOOR), vertical(shade(wall, 0.5), wall)), courses(0, 0, WIDTH, FLOOR, NIGHT, 40),
                inked(openings, vertical("#10143c", "#4a58b8"), 10, "#5c54a8"),
                clip(openings, place(starfield(chance), 0, 130)),
                floor("#5a50a0", 80, (500, 544, 604, 684)),
                [place(tinted(column("#a89cd8", 250), wall, 0.35), x, FLOOR + 10, 1.7) for x in (205, 1075)],
                glow(640, 300, 420, SKY, 0.55), line(oval(640, 618, 380, 66) + oval(640, 618, 330, 53), SKY, 3, 0.7),
                line(oval(640, 618, 355, 59.5), light(SKY), 6, 0.7, "2 26"), place(portal(), 640, 276), steps,
                [place(brazier(SKY), x, 540, 1.5) for x in (330, 950)],
                [place(crystal(colour), x, y, scale) for colour, x, y, scale in (
                    (PINK, 60, 700, 2), (SKY, 160, 716, 1.2), (TEAL, 1220, 700, 2), (PURPLE, 1120, 716, 1.2))],
                row(chance, [fill(twinkle(0, 0, 8), light(SKY, 0.6))], 24, (80, 600), (0.4, 1.2)))


def rune_circle():
    """The forge's circle on the floor, with a mark on each of its eight points."""
    marks = [place(fill(twinkle(0, 0, 14), light(TEAL, 0.5)), *polar(0, 0, 300, turn), 1) for turn in range(0, 360, 45)]
    spokes = "".join(polygon([polar(0, 0, 120, turn), polar(0, 0, 290, turn)]) for turn in range(0, 360, 45))
    return join(fill(oval(0, 0, 330, 64), (0, TEAL, 0.18)), line(spokes, TEAL, 2, 0.35),
                line(oval(0, 0, 330, 64) + oval(0, 0, 260, 50), light(TEAL), 4, 0.8),
                line(oval(0, 0, 295, 57), GOLD, 5, 0.7, "3 22"), [place(mark, 0, 0, 1) for mark in marks])


def rune_workshop():
    chance, wall = random.Random(11), "#2f3a66"
    openings = "".join(arch(x, 400, 140, 300) for x in (180, 1100))
    shelves = [soft(box(x - 110, y, 220, 14, 3), WOOD, depth=4) for x in (420, 860) for y in (230, 320)]
    stones = [place(crystal(colour), x, y, 0.9) for colour, x, y in (
        (TEAL, 360, 228), (PURPLE, 420, 228), (SKY, 480, 228), (PINK, 800, 318), (GOLD, 860, 318), (TEAL, 920, 318))]
    return join(fill(box(0, 0, WIDTH, FLOOR), vertical(shade(wall, 0.55), wall)), courses(0, 0, WIDTH, FLOOR, NIGHT, 40),
                inked(openings, vertical("#0c1030", "#3a4c9c"), 10, "#56609c"),
                clip(openings, place(starfield(chance), 0, 110)), shelves, stones,
                floor("#3c4a78", 72, (500, 548, 610, 690)),
                [place(tinted(column("#9aa6d8", 250), wall, 0.3), x, FLOOR + 10, 1.6) for x in (60, 1220)],
                glow(640, 600, 380, TEAL, 0.35), place(rune_circle(), 640, 610),
                [place(brazier(TEAL), x, 560, 1.4) for x in (300, 980)],
                row(chance, [fill(twinkle(0, 0, 7), light(TEAL, 0.6))], 20, (60, 560), (0.4, 1.1)))


def anvil():
    return join(soft(box(-70, -40, 140, 26, 8), STONE, depth=6), soft(box(-34, -14, 68, 40, 4), shade(STONE, 0.2), depth=4),
                soft(box(-60, 26, 120, 20, 4), shade(STONE, 0.3), depth=4))


def armoury_hall():
    """A forge hall with the pieces of each class hung on its walls."""
    chance, wall = random.Random(23), "#5a3a2c"
    racks = [soft(box(x - 150, 150, 300, 16, 4), WOOD, depth=5) for x in (300, 980)]
    pieces = [place(drawing, x, 230, 1.3) for drawing, x in (
        (armoury.sword(3), 200), (armoury.shield(2), 300), (armoury.bow(3), 400),
        (armoury.staff(4), 880), (armoury.helmet(3), 980), (armoury.wand(2), 1080))]
    return join(fill(box(0, 0, WIDTH, FLOOR), vertical(shade(wall, 0.5), wall)), courses(0, 0, WIDTH, FLOOR, INK, 46),
                racks, pieces, inked(arch(640, 420, 220, 300), vertical("#2a1208", "#8a3a12"), 10, "#3a2418"),
                glow(640, 360, 200, ORANGE, 0.55), place(brazier(ORANGE), 640, 400, 2.2),
                floor("#6a4a36", 80, (520, 580, 660)), place(anvil(), 640, 600, 1.2),
                [place(tinted(column("#c8a27a", 250), wall, 0.3), x, FLOOR + 10, 1.6) for x in (60, 1220)],
                row(chance, [fill(twinkle(0, 0, 6), light(ORANGE, 0.6))], 14, (200, 420), (0.4, 1.0)))


def bookcase(chance, x, width):
    """Shelves of books from the floor to the vaults."""
    colours = (RED, BLUE, GREEN, PURPLE, ORANGE, TEAL, GOLD)
    books = []
    for shelf_y in range(110, FLOOR - 40, 90):
        left = x + 12
        while left < x + width - 30:
            wide, tall = chance.randint(14, 26), chance.randint(52, 72)
            books.append(soft(box(left, shelf_y + 80 - tall, wide, tall, 2), chance.choice(colours), depth=2))
            left += wide + 2
    boards = [soft(box(x, y + 80, width, 12, 2), WOOD, depth=3) for y in range(110, FLOOR - 40, 90)]
    return join(soft(box(x - 10, 80, width + 20, FLOOR - 70, 6), shade(WOOD, 0.35), depth=8), books, boards)


def library_hall():
    """The hall where the collection is kept: bookcases on both sides of a tall window."""
    chance, wall = random.Random(31), "#3e3560"
    cases = [bookcase(chance, x, 360) for x in (40, 880)]
    return join(fill(box(0, 0, WIDTH, FLOOR), vertical(shade(wall, 0.5), wall)), courses(0, 0, WIDTH, FLOOR, NIGHT, 44),
                inked(arch(640, 420, 260, 340), vertical("#101840", "#4a5ca8"), 10, "#2a2448"),
                clip(arch(640, 420, 260, 340), place(starfield(chance), 0, 60)), cases,
                floor("#5a4636", 76, (520, 580, 660)), glow(640, 300, 260, GOLD, 0.3),
                row(chance, [fill(twinkle(0, 0, 6), light(GOLD, 0.6))], 12, (160, 420), (0.4, 1.0)))


def cushion(colour):
    return join(soft(oval(0, 0, 96, 30), colour, depth=8), fill(oval(0, -8, 70, 16), light(colour, 0.3)))


def pet_room():
    """A warm nursery for the pets: cushions on the rug, bowls, and a round window on the garden."""
    chance, wall = random.Random(41), "#6a4a7a"
    stripes = "".join(f"M{x} 0V{FLOOR}" for x in range(0, WIDTH + 1, 64))
    return join(fill(box(0, 0, WIDTH, FLOOR), vertical(shade(wall, 0.4), wall)), line(stripes, light(wall, 0.15), 14, 0.5),
                inked(disc(640, 210, 130), vertical("#7fd0ff", "#c8f0ff"), 12, shade(WOOD, 0.4)),
                fill(box(510, 250, 260, 90), GREEN, 0.7), line("M510 210H770M640 80V340", shade(WOOD, 0.4), 10),
                floor("#8a5a3a", 80, (520, 580, 660)), fill(oval(640, 620, 520, 80), PINK, 0.45),
                [place(cushion(colour), x, y) for colour, x, y in ((ORANGE, 220, 560), (TEAL, 1060, 560), (PINK, 640, 660))],
                [soft(box(x - 30, 600, 60, 22, 10), BLUE, depth=4) for x in (380, 900)],
                glow(640, 210, 220, YELLOW, 0.25),
                row(chance, [fill(twinkle(0, 0, 6), light(YELLOW, 0.6))], 10, (120, 420), (0.4, 1.0)))


def sprites():
    yield "pet_backdrop", picture(WIDTH, 720, pet_room())
    yield "collection_backdrop", picture(WIDTH, 720, library_hall())
    yield "inn_background", picture(WIDTH, 720, inn())
    yield "summon_background", picture(WIDTH, 720, portal_hall())
    yield "rune_backdrop", picture(WIDTH, 720, rune_workshop())
    yield "equip_backdrop", picture(WIDTH, 720, armoury_hall())
    yield "summon_vortex", picture(320, 320, vortex(), view=(-100, -100, 200, 200))
    yield "summon_portal", picture(320, 340, portal(), view=(-224, -254, 448, 476))
