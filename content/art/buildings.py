"""Houses, towers, ruins and street furniture. Each stands on the origin."""

from nature import SNOW
from palette import (BARK, BLUE, BRONZE, CREAM, GOLD, GREEN, IRON, NIGHT, ORANGE, PINK, RED, SKY, STONE, WHITE, WOOD,
                     YELLOW, light, shade)
from shapes import arch, box, disc, gear, oval, puff
from svg import fill, glow, inked, join, line, mirrored, place, soft, vertical
from symbols import FLAME
from treasure import CROWN

CASTLE_STONE = "#f0e6df"


def courses(x, y, width, height, colour, step=22):
    """Staggered joints of masonry or tiles over a rectangle."""
    joints = ""
    for row, top in enumerate(range(int(y), int(y + height), step)):
        joints += f"M{x:g} {top}h{width:g}"
        joints += "".join(f"M{left} {top}v{step}" for left in range(int(x) + row % 2 * step, int(x + width), 2 * step))
    return line(joints, shade(colour, 0.3), 1.6, 0.45)


def window(x, y, size=26, pane=YELLOW):
    return inked(arch(x, y, size, size * 1.35), vertical(light(pane, 0.6), pane), 3.5, BARK) + line(
        f"M{x} {y}v{-size * 1.3:g}M{x - size / 2:g} {y - size * 0.6:g}h{size}", BARK, 2)


def door(x, width=44, height=68):
    return inked(arch(x, 0, width + 12, height + 6), STONE, 2, shade(STONE, 0.5)) + soft(
        arch(x, 0, width, height), WOOD, line(f"M{x - 8} 0v-90M{x + 8} 0v-90", BARK, 1.6),
        fill(disc(x + width * 0.3, -height * 0.4, 3), GOLD), depth=4)


def planter(x, y):
    return fill(puff(x, y - 2, 19, 6, 8), GREEN) + fill(disc(x - 11, y - 5, 3.5) + disc(x, y - 7, 3.5) + disc(
        x + 11, y - 4, 3.5), PINK) + inked(box(x - 19, y, 38, 9, 2), WOOD, 2, BARK)


def signboard(x, y, emblem):
    return soft(disc(x, y, 29), WOOD, depth=3) + fill(disc(x, y, 24), CREAM) + place(emblem, x, y, 0.42)


def gabled_house(roof, wall=CREAM, emblem=None, snowy=False):
    """Two timbered storeys with the gable to the street."""
    beams = line("M-90 -176H90M-28 -176V-96M28 -176V-96M-84 -176V-96M84 -176V-96", BARK, 6)
    eaves = "M0 -278Q50 -214 112 -176L100 -156Q44 -192 0 -244Q-44 -192 -100 -156L-112 -176Q-50 -214 0 -278Z"
    return join(soft(box(44, -262, 26, 70), "#c4786a", courses(44, -262, 26, 70, RED, 12), depth=5),
                soft(box(-78, -98, 156, 98), light(STONE, 0.4), courses(-78, -98, 156, 98, STONE, 16)),
                soft("M-88 -96V-176L0 -256L88 -176V-96Z", wall, beams),
                inked(box(-92, -102, 184, 11, 3), WOOD, 2, BARK),
                soft(eaves, roof, depth=6),
                line("M-108 -180Q-50 -216 0 -276Q50 -216 108 -180", SNOW, 11) if snowy else "",
                door(-32), window(38, -32, 32), planter(38, -32), window(-56, -118), window(56, -118),
                window(0, -188, 22),
                signboard(0, -134, emblem) if emblem else window(0, -118))


def long_house(roof, wall=CREAM, emblem=None, snowy=False):
    """One storey under a deep tiled roof."""
    tiles = "".join(f"M{-150 + row % 2 * 12} {-192 + row * 20}" + "q12 16 24 0" * 13 for row in range(5))
    snow = fill(puff(0, -204, 150, 42, 16), SNOW) if snowy else ""
    return join(soft(box(-78, -232, 28, 50), STONE, depth=5),
                soft(box(-116, -108, 232, 108), wall, line("M-112 0V-108M112 0V-108M-38 0V-108M38 0V-108", BARK, 7),
                     fill(box(-116, -18, 232, 18), STONE), fill(box(-116, -108, 232, 22), NIGHT, 0.18)),
                soft("M-96 -204H96Q108 -140 138 -100H-138Q-108 -140 -96 -204Z", roof, line(tiles, shade(roof, 0.3), 2),
                     snow), door(0), [window(x, -38, 30) + planter(x, -38) for x in (-75, 75)],
                signboard(0, -122, emblem) if emblem else "")


def tower(height=190, roof=BLUE, stone=CASTLE_STONE, pane=YELLOW, pitch=86):
    top = -height - pitch
    return join(soft(box(-31, -height, 62, height), stone, courses(-31, -height, 62, height, stone), depth=13),
                soft(box(-38, -height - 4, 76, 22, 4), stone), line(f"M0 {top}v-26", BARK, 2.5),
                fill(f"M1 {top - 27}q14 0 30 8q-16 2 -30 9Z", RED),
                soft(f"M0 {top}Q16 {-height - 30} 46 {-height}Q0 {8 - height} -46 {-height}"
                     f"Q-16 {-height - 30} 0 {top}Z",
                     roof, depth=11), inked(arch(0, 62 - height, 17, 30), pane, 2.5, shade(stone, 0.55)))


def rampart(width, height, stone):
    merlons = "h16v12h12v-12" * (width // 28)
    return soft(f"M{-width / 2} 0v{-height}{merlons}H{width / 2}V0Z", stone,
                courses(-width / 2, 14 - height, width, height, stone))


def castle(roof=BLUE, stone=CASTLE_STONE, pane=YELLOW, pitch=86):
    """About 340 wide and 380 high."""
    def turret(x, height, scale):
        return place(tower(height, roof, stone, pane, pitch), x, 0, scale)

    return join(turret(-68, 240, 0.8), turret(70, 215, 0.8), turret(0, 245, 1.08), rampart(156, 156, stone),
                rampart(268, 96, stone), turret(-138, 150, 0.85), turret(138, 150, 0.85),
                inked(arch(0, 0, 58, 74), vertical(shade(pane, 0.5), pane), 6, shade(stone, 0.35)),
                place(inked(CROWN, GOLD, 5, BARK), 0, -118, 0.45))


def windmill():
    sail = soft(box(2, -104, 26, 82), CREAM, line("M0 -84H30M0 -63H30M0 -42H30", WOOD, 2), depth=2) + line(
        "M0 0V-106", BARK, 5)
    return join(soft("M-46 0L-28 -140H28L46 0Z", CASTLE_STONE, depth=14), soft("M-38 -136Q0 -210 38 -136Z", RED),
                door(0, 24, 38), [place(sail, 0, -140, turn=turn) for turn in range(35, 395, 90)],
                soft(disc(0, -140, 8), WOOD, depth=2))


def lighthouse():
    return join(glow(0, -196, 80, YELLOW), inked(box(-17, -214, 34, 36), YELLOW, 3, IRON),
                soft("M-38 0L-22 -176H22L38 0Z", WHITE, fill(box(-40, -150, 80, 34) + box(-40, -80, 80, 34), RED, 0.9),
                     depth=12), soft(box(-31, -184, 62, 11, 3) + "M-26 -212L0 -242L26 -212Z", RED, depth=3),
                door(0, 18, 28))


def ship():
    return join(line("M0 -20V-132", BARK, 5), soft("M6 -124Q66 -80 56 -36H6Z", CREAM),
                soft("M-6 -108L-50 -36H-6Z", RED),
                soft("M-66 -28H72Q58 2 40 2H-42Q-62 -6 -66 -28Z", WOOD))


def pyramid(colour):
    return soft("M-170 0L0 -190L170 0Z", colour, courses(-170, -190, 340, 190, colour),
                fill("M0 -190L50 0H170Z", shade(colour, 0.5), 0.4), fill("M0 -192L40 -150H-40Z", GOLD), depth=0)


def column(stone, height=170, whole=True):
    top = f"V{-height}h40" if whole else f"V{-height}l12 10l10 -16l18 24"
    return join(soft(f"M-20 0{top}V0Z", stone, line(f"M-9 0v{-height}M3 0v{-height}", shade(stone, 0.25), 3), depth=9),
                soft(box(-29, -14, 58, 16, 3) + (box(-29, -height - 12, 58, 16, 4) if whole else ""), stone, depth=4),
                line("M-20 -20Q20 -34 18 -56Q-16 -60 -18 -84", "#4c9a4c", 6, dash="1 9"))


def temple(stone):
    return join([place(column(stone), x) for x in (-90, 0, 90)],
                soft("M-128 -180V-206L-6 -262L40 -240L30 -222L70 -214L82 -198L122 -200V-180Z", stone,
                     line("M-128 -204H80", shade(stone, 0.35), 3), fill(disc(-8, -228, 11), GOLD)),
                fill(puff(-96, -204, 32, 13) + puff(96, -196, 24, 10), "#5cab52"))


def grave(stone):
    return soft(arch(0, 2, 44, 62), stone, line("M0 -46V-18M-10 -36H10", shade(stone, 0.45), 4), depth=6)


def fence(colour=WOOD, spiked=False):
    posts = "".join(f"M{x - 5} 2V-38l5 {-16 if spiked else -6}l5 {16 if spiked else 6}V2Z" for x in range(-48, 49, 24))
    return line("M-58 -28H58M-58 -12H58", shade(colour, 0.3), 5) + inked(posts, colour, 2, shade(colour, 0.6))


def lamp(flame=YELLOW):
    return join(glow(0, -122, 48, flame, 0.7), line("M0 0V-108M-8 0H8", shade(IRON, 0.4), 6),
                inked("M-8 -108L-13 -134H13L8 -108Z", light(flame), 3, shade(IRON, 0.4)),
                fill("M-18 -133L0 -150L18 -133Z", shade(IRON, 0.4)))


def brazier(flame=ORANGE):
    return join(glow(0, -78, 60, flame, 0.65), place(fill(FLAME, vertical(flame, light(flame, 0.8))), 0, -78, 0.5),
                soft("M-24 -62H24Q20 -44 7 -42V-10L18 2H-18L-7 -10V-42Q-20 -44 -24 -62Z", IRON, depth=5))


def cogwheel(colour=BRONZE, radius=70):
    holes = [place(fill(disc(0, -radius * 0.48, radius * 0.15), shade(colour, 0.55)), turn=a)
             for a in range(0, 360, 60)]
    return place([soft(gear(0, 0, radius, radius * 0.82, 12), colour), holes, soft(disc(0, 0, radius * 0.2), GOLD)],
                 0, -radius * 0.6)


def clock_tower(wall=BRONZE):
    return join(soft(box(-40, -200, 80, 200), wall, courses(-40, -200, 80, 200, wall), depth=12),
                soft("M-52 -250Q-44 -296 0 -304Q44 -296 52 -250Z", "#4fb3a5"), line("M0 -304V-326", GOLD, 4),
                soft(box(-50, -254, 100, 92, 8), light(wall, 0.2)), inked(disc(0, -208, 34), CREAM, 6, GOLD),
                line("M0 -232V-208L15 -198", NIGHT, 4), window(0, -90), door(0, 32, 50))


def workshop(wall):
    return join(fill(puff(56, -236, 22, 15, 7) + puff(84, -268, 30, 19, 7), WHITE, 0.6),
                soft(box(36, -210, 26, 100), IRON, line("M30 -196H70M30 -160H70", GOLD, 5)),
                soft(box(-84, -124, 168, 124), wall, courses(-84, -124, 168, 124, wall)),
                soft("M-94 -120L-70 -166H22L46 -136H84L94 -120Z", "#4fb3a5"), [window(x, -52) for x in (-48, 0, 48)],
                line("M-96 0V-26H96V0", BARK, 13), line("M-96 0V-26H96V0", GOLD, 8))


def stall(cloth, goods):
    stripes = fill("".join(box(x, -140, 22, 60) for x in (-44, 0, 44)), WHITE, 0.9)
    wares = "".join(disc(x, -46 - x % 3 * 3, 9) for x in range(-44, 45, 14))
    return join(line("M-56 0V-100M56 0V-100", BARK, 6), inked(wares, goods, 2, shade(goods, 0.5)),
                soft(box(-62, -42, 124, 42), WOOD, courses(-62, -42, 124, 42, WOOD, 14)),
                soft("M-52 -130H52L66 -96" + "a11 11 0 0 1 -22 0" * 6 + "Z", cloth, stripes, depth=4))


def barrel():
    return soft("M-19 0Q-29 -27 -19 -54H19Q29 -27 19 0Z", WOOD,
                line("M-8 0Q-12 -27 -8 -54M8 0Q12 -27 8 -54", BARK, 1.6),
                line("M-30 -13H30M-30 -41H30", IRON, 5))


def fountain():
    return join(mirrored(line("M0 -112Q26 -160 44 -92M40 -82Q66 -80 70 -34", light(SKY, 0.4), 6, 0.85)),
                soft("M-10 -30V-64Q-42 -68 -46 -86H-6V-112H6V-86H46Q42 -68 10 -64V-30Z", CASTLE_STONE),
                place(inked(CROWN, GOLD, 6, BARK), 0, -122, 0.45), fill(oval(0, -34, 88, 9), SKY),
                soft(box(-96, -32, 192, 34, 8), CASTLE_STONE, courses(-96, -20, 192, 22, CASTLE_STONE)))


def bunting(width):
    """A string of pennants sagging to the right of the origin."""
    pennants = [fill(f"M{width * t - 9:.0f} {100 * t * (1 - t):.0f}h18l-9 22Z", (RED, GOLD, BLUE, WHITE, GREEN)[i % 5])
                for i, t in ((i, i / 10) for i in range(1, 10))]
    return join(line(f"M0 0q{width / 2} 50 {width} 0", BARK, 2), pennants)
