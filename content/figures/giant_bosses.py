"""The bosses of stone, crystal and metal. A head is drawn about its middle, and a limb about its root."""

import ornaments as orn
from faces import embers
from heroes import BLACK, ICE, JADE
from palette import BARK, CREAM, GOLD, GREEN, INK, IRON, ORANGE, PINK, RED, RUBY, STEEL, TEAL, WHITE, YELLOW, shade
from pen import chip, egg, flat, fluff, form, gleam, glow, group, line, pair, put, rod, slab
from rig import Figure, part
from shapes import gear, star, twinkle


def _giant(body, head, arm, leg, *, head_at, shoulder, stance, far_arm=None, back=None):
    """`shoulder` is the far one; an arm is drawn as the near one, and a leg about its sole."""
    (x, y), (head_x, head_y) = shoulder, head_at
    return Figure("brute", [
        part("back", (0, y), back), part("arm_far", (x, y), put(far_arm or arm, x, y, 0.94, -4, True)),
        part("leg_far", (stance, -28), put(leg, stance)), part("leg_near", (-stance, -28), put(leg, -stance)),
        part("body", (0, -28), body), part("head", (head_x, head_y + 16), put(head, head_x, head_y)),
        part("arm_near", (-x, y), put(arm, -x, y)),
    ], face=(head_x, head_y, 38), girth=x + 14)


def prism_colossus():
    """A cut gem on legs, with spires for shoulders and shards that float for arms."""
    blue = "#8fb4ff"
    body = group(form("M-38 -84L-22 -100L22 -100L38 -84L10 -34L-10 -34Z", blue,
                      flat("M14 -84L38 -84L4 -34Z", WHITE, 0.45), flat("M-38 -84L-16 -84L-4 -34L-12 -34Z", PINK, 0.7),
                      line("M-38 -84L38 -84M-16 -84L-3 -34M14 -84L3 -34", WHITE)),
                 form("M-19 -42L19 -42L0 -24Z", PINK), glow(2, -68, 20, WHITE), orn.gem(2, -68, 9, PINK))
    head = group(orn.fan_of(orn.crystal(PINK), (-32, 32), 0, -6, 0.8),
                 form("M0 -34L18 -8L15 10L2 20L-15 10L-18 -8Z", ICE, flat("M0 -34L18 -8L3 -10Z", WHITE, 0.8),
                      flat("M-14 -7L2 -3L18 -8L14 6L2 10L-12 6Z", "#3a3478")), put(embers(PINK, 9), 2, 1, 0.85))
    arm = group(put(orn.crystal(blue), -6, 0, 1, -62), put(orn.crystal(PINK), -2, 0, 1.55, -22),
                form("M-14 -6L2 -12L12 0L2 14L-12 10Z", blue), orn.gem(-8, 21, 5, PINK),
                form("M-10 28L4 40L0 60L-12 78L-24 58L-24 38Z", blue, flat("M-10 28L4 40L0 60L-12 78Z", WHITE, 0.45),
                     flat("M-26 56L-11 62L2 56L-12 80Z", PINK, 0.85)), flat(twinkle(-2, 38, 8), WHITE))
    leg = form("M0 -38L9 -26L8 -12L16 0L-13 0L-8 -14L-9 -26Z", blue, flat("M0 -38L9 -26L16 0L2 0Z", WHITE, 0.4))
    return _giant(body, head, arm, leg, head_at=(4, -106), shoulder=(37, -86), stance=15)


def warden():
    """A stepped temple that has stood up: its mask is the gate, and its arms are pillars."""
    stone, rune = "#b9a37e", "#5ff0d8"

    def block(left, top, right, bottom, *details):
        return form(slab(left, top, right, bottom, 2), stone, *details, depth=4)

    fret = "".join(f"M{x} -29L{x} -38L{x + 10} -38L{x + 10} -33L{x + 5} -33" for x in range(-34, 30, 14))
    body = group(block(-32, -88, 32, -42), block(-40, -44, 40, -22, line(fret, rune, 5, 0.3), line(fret, rune, 1.8)),
                 form("M-10 -26L14 -26L12 -10L2 -5L-8 -10Z", TEAL, line("M-10 -14L14 -14", GOLD, 3)))
    roof = group(glow(0, -58, 16, rune), put(orn.flame(rune, WHITE), 0, -51, 0.6), block(-12, -53, 12, -42),
                 block(-25, -44, 25, -33, flat(fluff(16, -45, 12, 5, 8), GREEN)),
                 block(-39, -35, 39, -22, flat(fluff(-26, -35, 17, 8, 8), GREEN),
                       [flat(slab(x, -31, x + 5, -26, 1), shade(stone, 0.6)) for x in (-4, 8, 20)]))
    mask = form("M-25 -23L29 -23L27 16L16 29L-12 29L-23 16Z", GOLD, line("M-25 -16L29 -16", JADE, 4),
                [flat(slab(x, -10, x + 18, 4), INK) for x in (-19, 6)], chip("M3 -6L-3 10L9 10Z", shade(GOLD, 0.15)),
                chip(slab(-11, 14, 17, 23, 2), CREAM), line("M-4 14L-4 23M3 14L3 23M10 14L10 23"))
    head = group(pair(orn.orb(29, 10, 6, JADE), 2), mask, roof, put(embers(rune, 12), 2, -3))
    arm = group(block(-21, 0, -1, 44, line("M-15 6L-15 42M-8 6L-8 42", shade(stone, 0.4))),
                block(-26, -9, 4, 4, line("M-26 -2L4 -2", GOLD, 4)),
                block(-27, 40, 5, 62, line("M-17 53L-17 62M-6 53L-6 62"), line("M-27 45L5 45", GOLD, 4)),
                line("M-22 3Q-14 14 -21 24", GREEN, 2.6), put(orn.leaf(), -21, 22, 0.4, -160))
    figure = _giant(body, head, arm, block(-14, -26, 15, 0, line("M-14 -8L15 -8", GOLD, 4)), head_at=(2, -74),
                    shoulder=(39, -74), stance=20)
    figure.face = (4, -82, 42)
    return figure


def titan():
    """A clock tower, with its dial for a face, a pendulum for a heart and bells for fists."""
    brass = "#d9a441"
    case = form("M-22 -76L22 -76L28 -24L-28 -24Z", brass, line("M-30 -27L30 -27", BARK, 6),
                chip("M-11 -33L-11 -56Q3 -74 17 -56L17 -33Z", "#3a2a3c"), line("M3 -64L7 -44", GOLD, 2.4),
                orn.orb(7, -43, 6.5, ORANGE), depth=5)
    hours = orn.fan_of(line("M0 -21L0 -18", BARK, 2), range(0, 360, 30))
    head = group(rod("M0 -48L0 -60", GOLD, 2), chip("M0 -62L14 -58L0 -54Z", RED),
                 form(slab(-29, -27, 29, 27), brass),
                 form("M-36 -24Q-12 -32 0 -52Q12 -32 36 -24Z", TEAL,
                      line("M-22 -31L22 -31M-12 -39L12 -39", shade(TEAL))),
                 chip(egg(2, 1, 25), BARK), put([chip(egg(0, 0, 22.5), CREAM), hours], 2, 1),
                 [flat(egg(x, -5, 7.5), INK) for x in (-7, 12)], put(embers(ORANGE, 11), 2.5, -5.5, 0.85),
                 pair(flat("M2 5L15 9L16 6L21 15L11 16L13 12Z", INK), 2), chip(egg(2, 6, 3), RED))
    upper = group(rod("M0 0L-14 16L-12 30", IRON, 7), chip(egg(-14, 16, 5), brass),
                  form(gear(-3, 0, 15, 11), STEEL, chip(egg(-3, 0, 4.5), brass)))
    bell = group(chip(egg(-12, 57, 5), IRON), form("M-30 55Q-24 48 -24 38C-22 22 -2 22 0 38Q0 48 6 55Z", GOLD,
                                                   line("M-30 49L6 49", BARK, 2), gleam(-6, 37, 2, 5)))
    leg = group(rod("M0 -28L0 -10", IRON, 8), line("M-6 -21L6 -19M-6 -16L6 -14", STEEL, 2),
                form("M-11 0C-13 -18 18 -18 19 0Z", brass))
    return _giant(group(form(gear(-24, -42, 17, 13), BARK), case), head, group(upper, bell), leg, head_at=(1, -98),
                  shoulder=(32, -64), stance=14)


def gold_golem():
    """A heap of treasure with a chest for a head, and stacks of coins for limbs."""
    def coins(places, width):
        return [form(slab(x - width, y - 4, x + width, y + 4), GOLD, line(f"M{x + 2} {y - 1}L{x + 8} {y - 1}", WHITE),
                     depth=2) for x, y in places]

    body = form(fluff(0, -48, 40, 29, 16, 1.12), GOLD,
                [chip(egg(x, y, 6, 4.5), YELLOW) for x, y in ((-20, -36), (-12, -28), (22, -32), (28, -46))],
                glow(5, -44, 18, RUBY), orn.gem(5, -44, 10), depth=6)
    head = group(chip(slab(-25, -12, 27, 10), "#3a1a30"), put(embers(RUBY, 11), 4, -2),
                 form("M-28 8L30 8L26 26L-24 26Z", RUBY, line("M-28 10L30 10M-18 8L-16 26M21 8L19 26", GOLD, 5)),
                 put([form("M0 0C-2 -30 60 -30 58 0Z", RUBY, line("M0 -2L58 -2M11 0L13 -24M48 0L46 -24", GOLD, 5)),
                      chip(slab(26, -9, 36, 2), GOLD)], -29, -7, turn=-9))
    arm = group(coins(((-10, 26), (-7, 18), (-9, 10)), 10), put(orn.crystal(RUBY), -8, -4, 0.75, -35),
                orn.orb(-4, -2, 13, GOLD), form("M-23 30L3 30L9 54L-29 54Z", GOLD, orn.gem(-10, 42, 5), depth=5))
    return _giant(body, head, arm, coins(((0, -4), (2, -12), (-1, -20), (0, -28)), 13), head_at=(4, -88),
                  shoulder=(39, -64), stance=18)


def blaze_calamity():
    """A volcano that walks on its knuckles."""
    rock, lava = "#4f3c52", "#ff7a2a"

    def cracks(data):
        return line(data, lava, 6, 0.4), line(data, YELLOW, 1.8)

    body = form("M-16 -104L16 -104Q26 -72 44 -44L26 -20L-26 -20L-44 -44Q-26 -72 -16 -104Z", rock,
                flat("M-24 -106L24 -106L22 -86Q16 -78 12 -92Q4 -84 0 -94Q-4 -76 -11 -82Q-12 -96 -22 -88Z", lava),
                cracks("M-24 -54L-16 -40L-22 -26M30 -48L22 -34"), depth=6)
    eruption = group(glow(0, -116, 34, lava), orn.fan_of(put(orn.flame(RED, ORANGE), 0, -4), (-48, 48), 0, -98),
                     put(orn.flame(), 0, -98, 1.35))
    horn = form("M12 -2Q36 0 34 -32Q28 -14 10 -14Z", lava, depth=2)
    head = group(pair(horn), form("M-21 -10L0 -16L22 -10L24 14L12 26L-10 26L-22 14Z", BLACK,
                                  chip("M-15 9L-8 14L-3 9L3 14L8 9L17 8L11 22L4 18L-2 22L-10 20Z", YELLOW)),
                 put(embers(ORANGE, 10), 2, -2))
    arm = group(rod("M0 0L-14 30", lava, 13), form(star(-5, 0, 19, 14, 7), rock),
                form("M-30 30L-16 20L2 26L8 50L0 62L-28 62L-35 48Z", rock, cracks("M-18 26L-12 38L-20 48M-12 38L0 42"),
                     line("M-18 54L-18 62M-8 54L-8 62", lava, 2), depth=5))
    leg = form("M-10 -26L10 -26L16 0L-14 0Z", rock, cracks("M0 -14L4 -6L1 0"))
    return _giant(group(eruption, body), head, arm, leg, head_at=(6, -60), shoulder=(38, -66), stance=15)
