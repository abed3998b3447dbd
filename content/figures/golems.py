"""Heavy things on two legs: rock golems, robots, the snowman and the yeti."""

import faces
import ornaments as orn
from palette import BARK, GOLD, INK, IRON, ORANGE, RED, STEEL, WHITE, light, shade
from pen import chip, egg, flat, fluff, form, gleam, glow, group, line, put, rod, slab
from rig import Figure, part


def _brute(body, head, arm, leg):
    """The head is drawn about its middle, the near arm about its shoulder, and a leg about its sole."""
    return Figure("brute", [
        part("arm_far", (28, -66), put(arm, 28, -66, 0.92, -8, True)),
        leg and part("leg_far", (14, -26), put(leg, 15)), leg and part("leg_near", (-14, -26), put(leg, -14)),
        part("body", (0, -24), body), part("head", (6, -70), put(head, 8, -86)),
        part("arm_near", (-28, -66), put(arm, -28, -66)),
    ], face=(6, -82, 41), brow=(7, -104), girth=42)


def golem(colour, light_colour, growth=None, heart=None, moss=None):
    """`growth` stands on its shoulders, and `light_colour` shines from its eyes and cracks."""
    def rock(data, *details):
        return form(data, colour, *details, depth=5)

    def cracks(data):
        return line(data, light_colour, 5, 0.3), line(data, light_colour, 1.8)

    def mossy(x, y):
        return moss and flat(fluff(x, y, 17, 8, 8), moss)

    body = group(growth and orn.fan_of(growth, (-44, -14), -16, -72, 1.25),
                 rock("M-32 -68L-16 -82L22 -82L36 -64L27 -34L18 -20L-18 -20L-27 -36Z",
                      cracks("M-16 -58L-6 -50L-10 -38L-2 -28M28 -56L18 -48L21 -36"),
                      line("M-26 -34L-8 -30L24 -33", shade(colour, 0.5))),
                 heart and (glow(7, -50, 17, heart), orn.gem(7, -50, 8, heart)))
    head = group(rock("M-22 -8L-13 -21L14 -22L24 -10L23 12L12 19L-14 18L-23 9Z", mossy(-8, -21),
                      flat(slab(-15, -8, 23, 7, 5), shade(colour, 0.8)), line("M-4 13L2 11L8 13L14 11")),
                 put(faces.embers(light_colour, 9), 4, -1))
    arm = group(growth and put(growth, -7, -6, 0.85, -32), rock("M-14 6L4 8L2 28L-16 26Z"),
                rock("M-17 -6L-6 -15L9 -10L11 6L-2 14L-16 9Z", mossy(-5, -14)),
                rock("M-22 26L-10 19L6 23L10 40L0 51L-17 49L-24 40Z", cracks("M-14 28L-7 33L-10 40"),
                     line("M-2 42L-3 50M5 38L4 47")))
    return _brute(body, head, arm, rock("M-10 -28L10 -28L11 -12L16 -7L15 0L-13 0L-13 -12Z"))


def robot(colour, trim, eyes, chest=None, top=None, marks=None):
    rivets = [flat(egg(x, y, 1.6), light(trim, 0.6)) for x in range(-24, 30, 10) for y in (-31,)]
    body = group(rod("M-18 -70L-24 -98", IRON, 9), chip(slab(-32, -104, -17, -97, 2), trim),
                 form("M-26 -78L28 -78C42 -56 36 -30 24 -20L-22 -20C-36 -30 -40 -56 -26 -78Z", colour, marks,
                      line("M-40 -31L40 -31M-40 -70L40 -70", trim, 6), rivets, gleam(27, -56, 2.4, 8), depth=6),
                 put(chest or group(chip(egg(0, 0, 11), trim), glow(0, 0, 16, eyes), orn.orb(0, 0, 7, eyes)), 6, -50))
    head = group(top, form("M-23 16C-32 -32 32 -32 25 16Z", colour, gleam(12, -15, 6, 2.4, 25),
                           chip(slab(-14, -7, 26, 9, 7), "#251c3d")),
                 put(faces.embers(eyes, 9), 6, 0.5), chip(egg(-22, 3, 5.5), trim))
    arm = group(rod("M-3 4L-8 28", IRON, 9), form(egg(-3, -1, 14, 13), colour, line("M-18 6L12 6", trim, 5)),
                form(slab(-21, 22, 7, 48, 9), colour, line("M-22 27L8 27", trim, 6),
                     line("M-11 40L-11 48M-2 40L-2 48")))
    leg = group(rod("M0 -26L0 -12", IRON, 10), form("M-12 0C-14 -22 16 -22 17 0Z", colour,
                                                    line("M-14 -2L18 -2", trim, 5)))
    return _brute(body, head, arm, leg)


def snowman(colour=WHITE):
    body = group(form(egg(0, -34, 35, 33), colour, [flat(egg(13, y, 2.8), INK) for y in (-44, -32, -20)], depth=6),
                 form("M-20 -68L30 -68L29 -57L-4 -56L-8 -36L-20 -38L-17 -58Z", RED))
    head = group(form(egg(0, 0, 27, 23), colour, depth=4), put(faces.features("#3d8bf0", "keen", None), 4, -1, 0.85),
                 form("M6 4L34 10L6 13Z", ORANGE, depth=1.5),
                 put(form("M-20 0L-15 -24L15 -24L20 0Z", STEEL, line("M-22 -4L22 -4", IRON, 3)), -5, -15, turn=-14))
    return _brute(body, head, rod("M4 8L-20 26M-12 20L-24 16M-14 22L-15 34", BARK, 3.4), None)


def yeti(fur, skin):
    def shaggy(x, y, rx, ry, *details):
        return form(fluff(x, y, rx, ry, 13, 0.8, 0.3), fur, *details, depth=5)

    head = group([put(orn.horn("#8fdcff"), x, -14, flip=x < 0) for x in (-18, 18)],
                 shaggy(0, 0, 31, 29, flat(slab(-15, -13, 25, 19, 13), skin)),
                 put(faces.features(GOLD, "cross", None, blush=False), 5, -3, 0.8), put(faces.maw(10), 6, 7))
    arm = group(form(egg(-9, 44, 14, 12), skin, line("M-12 47L-12 56M-4 47L-4 56")), shaggy(-7, 15, 19, 31))
    leg = group(form(slab(-12, -11, 17, 0, 5), skin, line("M5 -5L5 0M11 -5L11 0")), shaggy(0, -20, 15, 15))
    return _brute(shaggy(0, -52, 41, 38, flat(egg(8, -44, 19, 18), light(skin, 0.55))), head, arm, leg)


def tombstone():
    """The grave stone that stands where a beaten player was: a rounded slab with a cross, on a plinth."""
    stone = group(form(slab(-42, -10, 42, 0, 3), shade(STEEL, 0.3), depth=4),
                  form("M-30 -8L-30 -72Q-30 -102 0 -102Q30 -102 30 -72L30 -8Z", STEEL,
                       line("M0 -88V-46M-15 -74H15", shade(STEEL, 0.55), 7), gleam(18, -80, 2.4, 10), depth=6))
    return Figure("brute", [part("body", (0, -24), stone)], face=(0, -56, 40), girth=46)
