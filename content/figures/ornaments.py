"""Small things that heroes and creatures both wear. Each is drawn about the point that it stands on or hangs from."""

from palette import CREAM, GOLD, GREEN, ORANGE, RUBY, WHITE, YELLOW, light, shade
from pen import chip, egg, flat, fluff, form, gleam, glow, group, line, put, rod, slab
from shapes import polygon, star


def gem(x, y, r, colour=RUBY):
    return group(chip(polygon([(x, y - r * 1.2), (x + r, y), (x, y + r * 1.2), (x - r, y)]), colour),
                 flat(polygon([(x, y - r * 0.8), (x + r * 0.6, y), (x, y)]), WHITE, 0.75))


def orb(x, y, r, colour):
    return form(egg(x, y, r), colour, gleam(x + r * 0.3, y - r * 0.4, r * 0.36, r * 0.24, 35, 0.9), depth=r * 0.3)


def flame(colour=ORANGE, core=YELLOW):
    outline = "M0 0C-14 0 -14 -14 -9 -21Q-7 -16 -5 -16Q-7 -27 3 -35Q2 -26 8 -20Q10 -22 10 -25C17 -12 13 0 0 0Z"
    return form(outline, colour, flat("M0 -1C-9 -2 -6 -12 1 -20C2 -13 11 -3 0 -1Z", core), depth=1.5)


def leaf(colour=GREEN):
    return form("M0 0C-11 -7 -8 -19 0 -26C8 -19 11 -7 0 0Z", colour, line("M0 0L0 -18", shade(colour, 0.4), 1.1),
                depth=2)


def feather(colour):
    return form("M0 0C-9 -10 -10 -26 -3 -38C7 -28 8 -12 0 0Z", colour,
                line("M0 0Q1 -16 -2 -30M0 -12L5 -18M0 -18L-7 -22", shade(colour, 0.35), 1), depth=2)


def crystal(colour):
    return form("M-5 2L-8 -20L0 -32L8 -20L5 2Z", colour, flat("M0 -32L8 -20L5 2L1 2L2 -19Z", WHITE, 0.5), depth=2)


def flower(x, y, r, colour, heart=YELLOW):
    return group(chip(fluff(x, y, r * 0.6, r * 0.6, 5, 2.5), colour), flat(egg(x, y, r * 0.36), heart))


def horn(colour=CREAM):
    """Curves outwards to the right."""
    rings = line("M2 -9L12 -3M8 -14L17 -11", shade(colour, 0.4), 1.1)
    return form("M-4 -5Q11 -9 11 -30C24 -16 19 2 1 6Z", colour, rings, depth=2)


def antler(colour):
    return rod("M0 0Q12 -10 12 -30M9 -12Q19 -12 23 -21M11 -19Q4 -22 2 -28", colour, 3.6)


def ear(colour, lining):
    return form("M-10 4Q-10 -12 0 -22Q10 -12 10 4Z", colour, flat("M-5 4Q-5 -7 0 -14Q5 -7 5 4Z", lining), depth=2)


def bolt(colour=YELLOW):
    return form("M-3 2L-1 -13L-9 -13L1 -35L10 -35L4 -21L12 -21Z", colour, depth=1.5)


def crescent(colour=YELLOW):
    return form("M3 -13C-18 -13 -17 16 4 13Q11 11 13 4C1 11 -7 -5 3 -13Z", colour, depth=2)


def sun(colour=YELLOW):
    return group(chip(star(0, 0, 17, 10, 8), GOLD), orb(0, 0, 8, colour))


def skull(colour=CREAM):
    outline = "M-10 2C-15 -16 15 -16 10 2L6 4L6 9L-6 9L-6 4Z"
    return form(outline, colour, [flat(egg(x, -2, 2.9, 3.3), "#3a2550") for x in (-4, 5)], line("M-2 6L-2 9M2 6L2 9"),
                depth=2)


def lantern(colour=YELLOW):
    return group(glow(0, 0, 20, colour), chip(slab(-7, -8, 7, 8), light(colour, 0.5)), flat(egg(0, 1, 3, 5), ORANGE),
                 chip("M-9 -7L0 -15L9 -7Z", GOLD), chip(slab(-8, 7, 8, 11, 1), GOLD))


def ribbon(colour):
    loop = form("M0 0Q8 -13 15 -8Q18 0 15 7Q8 10 0 0Z", colour, depth=2)
    return group(loop, put(loop, flip=True), chip(egg(0, 0, 3.6), colour))


def crown(colour=GOLD, jewel=RUBY):
    outline = "M-17 0L-22 -22L-10 -13L0 -27L10 -13L22 -22L17 0Q0 5 -17 0Z"
    return group(form(outline, colour, line("M-19 -4Q0 1 19 -4", shade(colour, 0.35), 1.2)), gem(0, -9, 3.8, jewel),
                 [chip(egg(x, y, 2.6), light(colour, 0.5)) for x, y in ((-22, -23), (0, -28), (22, -23))])


def halo(colour=YELLOW):
    return group(line(egg(0, 0, 22, 5.5), colour, 8, 0.35), line(egg(0, 0, 22, 5.5), GOLD, 4.4),
                 line(egg(0, -0.5, 22, 5.5), light(colour, 0.7), 2))


def fan_of(drawing, turns, x=0, y=0, scale=1):
    """Copies that spread from one point."""
    return group([put(drawing, x, y, scale, turn) for turn in turns])


# Wings spread up and to the left of their root.

def feathered_wing(colour, tips=None):
    outline = ("M0 0C-6 -26 -30 -30 -56 -50Q-62 -36 -50 -27Q-56 -26 -60 -27Q-58 -13 -44 -11Q-48 -8 -52 -7"
               "Q-45 3 -32 0Q-33 4 -36 7Q-14 15 0 0Z")
    coverts = flat("M4 4L0 -30L-38 -38Q-42 -26 -31 -22Q-38 -12 -24 -10Q-27 1 -14 0Q-8 8 4 4Z", light(colour, 0.2))
    quills = line("M-50 -27L-37 -21M-44 -11L-31 -9M-32 0L-22 -2", shade(tips or colour, 0.45), 1.2)
    return form(outline, tips or colour, coverts, quills)


def bat_wing(colour, bone=None):
    outline = "M0 0Q-8 -30 -26 -46Q-52 -42 -66 -18Q-52 -24 -47 -6Q-35 -16 -28 3Q-15 -7 0 6Z"
    bone = bone or shade(colour, 0.45)
    return group(form(outline, colour, line("M-26 -46Q-42 -30 -47 -6M-26 -46Q-30 -20 -28 3", bone, 1.8)),
                 rod("M0 0Q-8 -30 -26 -46Q-50 -42 -64 -20", bone, 2.6), chip("M-29 -46L-25 -55L-22 -45Z", CREAM))


def clear_wing(colour="#d8f6ff"):
    return group(form("M0 0C-20 -6 -48 2 -40 14C-30 22 -10 12 0 0Z", colour, depth=2),
                 form("M0 0C-10 -30 -44 -52 -52 -36C-56 -18 -24 -2 0 0Z", colour,
                      line("M0 0Q-22 -20 -42 -32", WHITE, 1.6), flat(egg(-40, -30, 5), WHITE, 0.7), depth=2))
