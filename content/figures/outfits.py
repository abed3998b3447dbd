"""Bodies, limbs and cloaks of people, drawn where they are on a figure whose feet are at the origin."""

import ornaments as orn
from palette import BARK, CREAM, GOLD, WHITE, light, shade
from pen import chip, egg, flat, form, gleam, group, line, put, rod, slab
from shapes import twinkle

NEAR_SHOULDER, FAR_SHOULDER = (-13, -49), (11, -49)
NEAR_HAND, FAR_HAND, BOW_HAND = (-21, -31), (32, -37), (40, -43)
_TORSO = "M-13 -58L13 -58Q18 -42 19 -19Q0 -13 -20 -19Q-19 -42 -13 -58Z"


def _belt(colour=BARK, y=-30):
    return group(line(f"M-22 {y}Q0 {y + 4} 22 {y}", colour, 5), chip(slab(1, y - 1.5, 8, y + 5, 1), GOLD))


def tunic(colour, trim):
    return form(_TORSO, colour, line("M-21 -20Q0 -14 20 -20", trim, 5), line("M-6 -55L4 -44L12 -55", trim, 3.5),
                line("M-12 -52L14 -30", BARK, 3), _belt())


def coat(colour, trim):
    outline = "M-13 -58L13 -58Q19 -40 23 -14L10 -14L4 -24L-3 -13L-26 -12Q-20 -40 -13 -58Z"
    return form(outline, colour, flat("M-2 -58L10 -58L9 -24L0 -24Z", CREAM),
                line("M-3 -56L-1 -26L-4 -14L-26 -13M11 -56L9 -26L11 -15L23 -15", trim, 2.6), _belt(y=-32))


def plate(colour, trim):
    skirt = form("M-17 -32L17 -32L22 -16Q0 -10 -23 -16Z", shade(colour, 0.1), line("M-10 -30L-13 -12M-22 -23L22 -23"))
    chest = form("M-14 -58L14 -58Q22 -44 16 -30Q0 -26 -17 -30Q-21 -44 -14 -58Z", colour, gleam(11, -45, 2.4, 5, -10),
                 line("M-16 -51Q4 -43 18 -52", trim, 3), _belt())
    return group(skirt, form("M-3 -28L12 -28L13 -14L5 -9L-3 -14Z", trim, depth=1.5), chest)


def robe(colour, trim):
    outline = "M-13 -58L13 -58Q17 -34 25 -9Q0 -2 -27 -9Q-19 -34 -13 -58Z"
    return form(outline, colour, flat("M2 -40L7 -40L14 -4L-3 -4Z", light(colour, 0.55)),
                line("M-28 -10Q0 -3 26 -10M-8 -56L3 -40L-3 -6M13 -55L6 -40L14 -6", trim, 3.4),
                line("M-19 -34Q0 -30 19 -34", shade(colour, 0.5), 5), line("M-12 -26L-16 -13", shade(colour), 1.2),
                depth=4)


def apron(colour, trim):
    bib = chip("M-4 -50L12 -50L13 -35L18 -16Q4 -11 -10 -15L-5 -35Z", trim)
    return form("M-13 -58L13 -58Q17 -36 24 -14Q0 -7 -25 -14Q-19 -36 -13 -58Z", colour, line("M-20 -34L20 -34", trim, 3),
                bib, line("M0 -28L9 -28L9 -21L0 -21Z", shade(trim, 0.4), 1.1))


def gown(colour, trim):
    skirt = form("M-12 -38L12 -38C26 -32 31 -18 32 -8Q0 0 -34 -8C-32 -20 -26 -32 -12 -38Z", colour,
                 chip("M4 -38Q14 -24 20 -2L-10 -2Q-4 -24 4 -38Z", trim),
                 line("M-14 -30Q-21 -20 -22 -8M-3 -17Q5 -12 13 -17", shade(colour, 0.3), 1.2), depth=4)
    bodice = form("M-12 -58L12 -58Q16 -46 12 -37L4 -33L-12 -37Q-16 -46 -12 -58Z", colour,
                  line("M-14 -51Q4 -44 16 -52M-13 -37L4 -33L13 -37", trim, 3.4))
    frill = [chip(egg(x, -5 - x * x / 330, 5.5, 4), WHITE) for x in (-29, 28, -20, 20, -10, 10, 0)]
    return group(frill, put(skirt, 0, -1.5), bodice)


def ribs(colour, trim):
    cage = line("M-12 -47Q3 -42 15 -47M-13 -40Q3 -35 15 -40M3 -54L3 -32", shade(colour, 0.7), 2)
    return group(form("M-13 -58L13 -58Q20 -42 11 -28L-11 -28Q-20 -42 -13 -58Z", colour, cage),
                 form("M-15 -31L15 -31L19 -17L10 -21L4 -13L-4 -20L-11 -14L-19 -18Z", trim))


def wrappings(colour, trim):
    return form(_TORSO, colour, line("M-20 -50L20 -42L-20 -38L20 -30L-22 -26L20 -18", shade(colour, 0.45), 1.2),
                _belt(trim))


def leg(x, trousers, boots):
    boot = f"M{x - 6} -13L{x + 6} -13L{x + 6} -8Q{x + 13} -7 {x + 12} -1L{x - 6} -1Z"
    return group(rod(f"M{x} -23L{x} -11", trousers, 9.5),
                 form(boot, boots, line(f"M{x - 7} -12L{x + 7} -12", light(boots, 0.35), 3.4), depth=2))


def arm(shoulder, hand, sleeve, skin, cuff=None, pauldron=None):
    (x, y), (hand_x, hand_y) = shoulder, hand
    wrist = (x + (hand_x - x) * 0.72, y + (hand_y - y) * 0.72)
    guard = pauldron and form(f"M{x - 11} {y + 6}C{x - 13} {y - 10} {x + 9} {y - 11} {x + 8} {y + 3}Z", pauldron,
                              line(f"M{x - 12} {y + 5}L{x + 9} {y + 2}", cuff, 4), depth=2)
    return group(rod(f"M{x} {y}L{wrist[0]:.1f} {wrist[1]:.1f}", sleeve, 9), cuff and chip(egg(*wrist, 6.4), cuff),
                 form(egg(hand_x, hand_y, 5.6), skin, depth=1.6), guard)


def cape(colour, trim=None):
    outline = "M10 -57L-14 -58C-28 -46 -38 -26 -50 -13Q-40 -5 -30 -10Q-18 -2 -6 -9L16 -14Z"
    return form(outline, colour, line("M-18 -46Q-26 -26 -30 -10", shade(colour, 0.45), 1.3),
                trim and line("M-50 -14Q-40 -6 -30 -11Q-18 -3 -6 -10", trim, 5), depth=5)


def scarf(colour):
    return form("M-8 -56Q-28 -60 -52 -50L-44 -46L-52 -38Q-28 -40 -8 -48Z", colour)


def wings(wing, size=1):
    return group(put(wing, 6, -46, size * 0.9, -4, flip=True), put(wing, -14, -44, size))


def wind_up_key():
    return group(rod("M-16 -40L-36 -40", GOLD, 4), [form(egg(-40, y, 7), GOLD, chip(egg(-40, y, 2.4), BARK))
                                                    for y in (-46, -34)])


def finery(grade, jewel):
    """What a hero's grade adds to the chest: a clasp, then a jewel, then a gold collar."""
    return group(grade >= 6 and chip("M-14 -55Q2 -48 15 -55L14 -48L4 -40L-13 -48Z", GOLD),
                 grade >= 3 and chip(egg(4, -45, 3 + grade / 3), GOLD), grade >= 4 and orn.gem(4, -45, 3.4, jewel),
                 grade >= 7 and [flat(twinkle(x, y, 3.4), WHITE) for x, y in ((-10, -22), (14, -20))])


def shield(face, rim=GOLD, round_=False):
    outline = egg(0, 0, 14, 15) if round_ else "M0 -18Q7 -13 14 -14C16 4 10 14 0 20C-10 14 -16 4 -14 -14Q-7 -13 0 -18Z"
    emblem = orn.orb(1, 0, 4, rim) if round_ else chip(twinkle(0, 0, 10), rim)
    return put(form(outline, face, line(outline, rim, 5.5), emblem), NEAR_HAND[0] + 1, NEAR_HAND[1] - 1, turn=6)


def quiver():
    return put(group(orn.fan_of(orn.feather(WHITE), (-16, 12), 0, -12, 0.5),
                     form(slab(-6, -15, 6, 15), BARK, line("M-7 -10L7 -10", GOLD, 3))), -25, -42, turn=-48)
