"""The great bosses that are dragons and beasts. A head is drawn about its middle, and a limb about its root."""

import ornaments as orn
from animals import flame_mane
from faces import embers, features
from heroes import BLACK, GREY, ICE, LAVENDER, SNOW, VIOLET
from palette import BLUE, CREAM, GOLD, INK, NAVY, ORANGE, PURPLE, RED, RUBY, SKY, STEEL, WHITE, YELLOW, shade
from pen import chip, egg, flat, fluff, form, glow, group, line, put, rod, slab
from rig import Figure, part


def _long_head(colour, jaw, eyes):
    """Open jaws with a row of teeth."""
    teeth = [chip(f"M{x - 2.6} 8L{x} 15L{x + 2.6} 8Z", WHITE) for x in (15, 24, 33)]
    return group(chip("M0 4L34 6L30 19L0 16Z", "#8c2440"), form("M-10 8L8 15L34 17Q30 26 16 25Q-6 24 -10 8Z", jaw),
                 teeth, form("M-19 0C-20 -24 14 -25 22 -9L40 -4Q44 4 38 9L8 9Q-14 20 -19 0Z", colour,
                             flat(egg(35, 0, 2, 1.3), INK)), put(eyes, 5, -5, 0.8))


def _glare(colour):
    return features(colour, "cross", None, blush=False, gap=11)


def night_dragon():
    """A lean wyvern that hangs on starry wings, with the moon on its tail."""
    witchfire = orn.flame(PURPLE, WHITE)
    stars = [flat(egg(x, y, 1.3), YELLOW) for x, y in ((-50, -28), (-36, -16), (-20, -18), (-43, -36), (-14, -8))]
    wing = group(orn.bat_wing(VIOLET, BLACK), stars)
    talon = group(rod("M0 0L6 10L2 17", BLACK, 6), [chip(f"M{x} 16L{x + 4} 24L{x + 5} 15Z", GREY) for x in (-3, 2)])
    body = form("M4 -90L22 -84C10 -70 34 -54 16 -36Q2 -24 -16 -32C-20 -54 -8 -66 4 -90Z", BLACK,
                line("M22 -84C10 -70 34 -54 16 -36Q2 -24 -16 -28", LAVENDER, 13), depth=4)
    tail = group(put(orn.crescent(), -52, -24, turn=40),
                 form("M-14 -42C-34 -24 -18 -8 -46 -16C-14 6 -16 -20 2 -32Z", BLACK))
    horn = form("M4 2Q-14 0 -12 -32Q-4 -14 8 -8Z", GREY, depth=2)
    head = group(orn.fan_of(witchfire, (-120, -80), -10, 2, 0.8), put(horn, 8, -14, 0.9, 14), put(horn, -8, -12),
                 _long_head(BLACK, LAVENDER, embers("#d08bff", 11)), glow(42, 13, 14, PURPLE),
                 put(witchfire, 34, 13, 0.5, 90))
    return Figure("flyer", [
        part("wing_far", (16, -56), put(wing, 16, -50, 1.05, -4, True)), part("back", (-8, -36), tail),
        part("wing_near", (-6, -58), put(wing, -6, -58, 1.15, 10)),
        part("body", (0, -52), put(talon, 14, -38), body, put(talon, -3, -36)),
        part("head", (12, -84), put(head, 14, -97)),
    ], face=(23, -98, 40), girth=38)


def ashfang():
    """A two-headed hound, all chest and shoulders, on a broken chain."""
    def head(colour):
        ear = put(orn.ear(colour, ORANGE), scale=0.9)
        studs = [chip(f"M{x - 3} {y}L{x - 3} {y + 9}L{x + 4} {y + 1}Z", STEEL) for x, y in ((-17, 15), (-7, 21))]
        return group(put(flame_mane(), scale=0.72), put(ear, 9, -16, turn=10), put(ear, -10, -14, turn=-20),
                     rod("M-20 8Q-14 22 2 24", RED, 6), studs, _long_head(colour, GREY, _glare(ORANGE)))

    def legs(colour, x):
        paw = flat(slab(-60, -7, 50, 2), ORANGE)
        return put([form("M-46 -48L-26 -44Q-26 -28 -36 -18L-35 -8Q-27 -7 -28 0L-44 0L-47 -20Z", colour, paw),
                    form("M-6 -50Q6 -62 17 -50L12 -10Q22 -8 21 0L0 0Z", colour, paw)], x)

    cracks = "M-32 -54L-26 -46L-30 -38M-18 -62L-12 -52L-16 -42"
    body = group(form("M-48 -42C-48 -62 -26 -56 -12 -74C20 -92 44 -52 24 -30Q4 -20 -18 -34Q-44 -26 -48 -42Z", BLACK,
                      line(cracks, ORANGE, 5, 0.4), line(cracks, YELLOW), depth=5))
    chain = [rod(egg(x, y, 2.6, 3.6), STEEL, 1.6) for x, y in ((28, -35), (29, -28), (31, -21))]
    return Figure("beast", [
        part("back", (-44, -48), put(orn.flame(RED, ORANGE), -44, -46, 1.2, -32)),
        part("leg_far", (0, -40), legs(shade(BLACK, 0.25), 14)), part("body", (-8, -40), body, chain),
        part("leg_near", (0, -40), legs(BLACK, -2)),
        part("arm_far", (-8, -80), put(head("#655c86"), -6, -100, 0.9, -24)),
        part("head", (18, -56), put(head(BLACK), 34, -58, 0.9)),
    ], face=(38, -64, 38), girth=48)


def hive_queen():
    """A wasp-waisted queen with a great striped train and a honey dipper for a sceptre."""
    dark = "#4a3140"
    train = group(chip("M-6 -18L22 -8L4 -28Z", CREAM),
                  form("M-2 -58C-46 -76 -58 -14 -14 -13Q4 -14 10 -22C-6 -32 6 -44 -2 -58Z", GOLD,
                       line("M-30 -64Q-16 -48 4 -48M-46 -42Q-24 -30 2 -36M-30 -14Q-16 -26 0 -24", dark, 6.5), depth=5))
    feelers = [(rod(f"M{9 * side} -14Q{16 * side} -38 {28 * side} -30", dark, 1.6), orn.orb(28 * side, -29, 3.6, RUBY))
               for side in (-1, 1)]
    head = group(feelers, form("M-22 -2C-24 -26 24 -26 23 -2Q20 16 3 20Q-18 16 -22 -2Z", GOLD,
                               flat("M-24 4L-24 -24L24 -24L24 -2Q14 -16 3 -8Q-14 -18 -24 4Z", dark)),
                 put(features(RUBY, "keen", "smirk", True), 3, 2, 0.8), put(orn.crown(), 0, -17, 0.7))
    dipper = group(rod("M0 20L0 -24", CREAM, 2.6), chip("M7 -26Q13 -14 8 -13Q3 -14 7 -26Z", ORANGE),
                   [form(egg(0, y, r, 3.6), ORANGE, depth=1.5) for y, r in ((-25, 7), (-31, 10), (-37, 9), (-42, 5))])
    body = group(form("M-6 -78L20 -78Q20 -58 6 -50L-2 -52Z", dark), form(fluff(7, -76, 20, 7, 10), WHITE),
                 orn.gem(9, -67, 4))
    return Figure("flyer", [
        part("wing_far", (14, -72), put(orn.clear_wing(), 14, -72, 0.9, -14, True)), part("back", (0, -54), train),
        part("wing_near", (-4, -70), put(orn.clear_wing(), -4, -72, 1.15, 16)),
        part("arm_far", (16, -66), put(dipper, 40, -56, turn=14), rod("M16 -66L27 -55L40 -58", dark, 3.6)),
        part("body", (4, -60), body), part("head", (7, -80), put(head, 8, -97)),
    ], face=(9, -100, 36), girth=32)


def tide_calamity():
    """A sea dragon that carries an iceberg, and swims on a wave of its own."""
    berg = [put(orn.crystal(colour), x, y, size, turn) for colour, x, y, size, turn in (
        (BLUE, -40, -44, 1.1, -42), (BLUE, -2, -52, 1.4, 8), (SKY, -30, -50, 1.6, -22), (ICE, -16, -52, 2.1, -6))]
    plates = line("M-36 -58L-30 -42L-38 -26M-30 -42L-8 -42L-2 -58M-8 -42L-2 -26", SKY, 2)
    body = group(form(egg(-14, -20, 42, 14), SNOW),
                 form("M4 -44Q20 -48 20 -72L42 -68Q46 -26 14 -16Z", SNOW, line("M42 -68Q46 -26 14 -16", BLUE, 12)),
                 berg, form("M-54 -24C-52 -72 20 -72 22 -24Z", NAVY, plates, depth=5),
                 form(slab(-58, -29, 26, -19, 5), ICE))
    breaker = form("M-20 0Q-12 -8 -8 -18C0 -34 22 -28 20 -15Q12 -22 8 -14Q8 -4 22 0Z", BLUE,
                   flat(fluff(6, -27, 18, 8, 10), WHITE))
    wave = [put(breaker, x, 0, size) for x, size in ((40, 0.95), (14, 0.8), (-10, 0.9), (-34, 0.85), (-54, 1.1))]
    flipper = form("M6 -6Q14 12 -22 22Q-12 10 -8 -4Z", SNOW, line("M-22 22Q-2 16 6 8", SKY, 6))
    head = group(orn.fan_of(orn.crystal(SKY), (-100, -62, -22), -4, -8), _long_head(SNOW, BLUE, _glare(BLUE)))
    return Figure("beast", [
        part("body", (0, -20), body), part("leg_near", (0, -10), wave),
        part("arm_near", (14, -22), put(flipper, 14, -22)),
        part("head", (30, -66), put(head, 32, -78, 0.95)),
    ], face=(36, -80, 40), girth=58)


def storm_calamity():
    """A wingless dragon that winds through its own thunderclouds."""
    scales, coil = "#2fb57c", "M14 -92C-16 -84 34 -52 18 -32C2 -14 -14 -34 -20 -54C-28 -78 -56 -66 -48 -40"
    crest = [put(orn.leaf(YELLOW), x, y, 0.65, turn) for x, y, turn in (
        (2, -74, -100), (-20, -64, 35), (-34, -72, 0), (-48, -66, -45), (-55, -52, -80))]

    def thunderhead(x, y, width):
        return form(fluff(x, y, width, 9, 9, 1.35), "#929ab8", depth=4)

    body = group(crest, rod(coil, scales, 19), put(line(coil, CREAM, 4), 4, 3), thunderhead(4, -20, 30))
    orb = group(rod("M20 -52L34 -46L42 -50", scales, 6), glow(48, -56, 20, YELLOW), orn.orb(48, -56, 8, YELLOW))
    head = group(form(fluff(-8, 2, 22, 24, 10, 0.7, 0.3), YELLOW), put(orn.bolt(), 8, -14, turn=8),
                 put(orn.bolt(), -8, -14, 1.1, -28), _long_head(scales, CREAM, _glare(YELLOW)),
                 line("M38 0C54 -4 44 -20 58 -20", YELLOW, 2))
    return Figure("ghost", [
        part("arm_far", (20, -52), orb), part("body", (0, -50), body),
        part("back", (-48, -42), put(orn.bolt(), -48, -34, 0.9, 180), thunderhead(-48, -38, 17)),
        part("head", (10, -86), put(head, 14, -98)),
    ], face=(22, -101, 41), girth=42)
