"""Hats, helmets and what else goes on a head, drawn about its middle like the hair."""

from typing import NamedTuple

import ornaments as orn
from palette import BARK, CREAM, GOLD, INK, PINK, RED, RUBY, SKY, WHITE, YELLOW, light, shade
from pen import Art, chip, egg, flat, fluff, form, gleam, group, line, pair, put, rod, slab
from shapes import star, twinkle


class Gear(NamedTuple):
    front: Art = Art()
    behind: Art = Art()


def _band(colour, width=6):
    return line("M-42 -13Q2 -25 42 -15", colour, width)


def wizard_hat(colour, band=GOLD, brim=50, charm=None):
    cone = "M-27 -24Q-20 -44 -17 -54Q-28 -56 -40 -46Q-34 -74 -8 -72C10 -68 18 -44 27 -26Q0 -16 -27 -24Z"
    stars = [flat(twinkle(x, y, 4.5), YELLOW) for x, y in ((-6, -58), (8, -44), (-12, -42))] if charm == "stars" else ()
    return Gear(group(
        form(f"M{-brim} -10Q-30 -34 0 -33Q32 -34 {brim} -18Q34 -12 4 -17Q-24 -17 {-brim} -10Z", colour),
        form(cone, colour, line("M-28 -28Q0 -20 28 -30", band, 8), stars, depth=5), orn.gem(9, -26, 4.2, light(band)),
        charm and chip(star(-42, -41, 7), YELLOW)))


def hood(colour, trim=None, ears=False):
    shell = "M-30 28C-48 20 -46 -8 -42 -22L-50 -38Q-30 -42 -16 -43C28 -50 50 -16 38 16Q34 28 22 30Z"
    rim = "M-30 28C-48 10 -46 -42 -2 -43C30 -46 46 -18 39 10C36 -12 26 -24 8 -26C-18 -24 -28 0 -20 27Z"
    edge = line("M39 10C36 -12 26 -24 8 -26C-18 -24 -28 0 -20 27", trim or light(colour, 0.3), 7)
    tips = ears and [put(orn.ear(colour, PINK), x, -36, turn=turn) for x, turn in ((-22, -24), (22, 24))]
    return Gear(form(rim, colour, edge), group(tips, form(shell, shade(colour, 0.15))))


def veil(colour, trim=GOLD):
    cloth = form("M-32 -26C-48 0 -46 30 -54 46Q-36 54 -20 40L-14 18L26 18L30 34Q46 32 42 22C42 0 40 -16 30 -28Z",
                 colour,
                 line("M-54 44Q-36 52 -20 38", trim, 5))
    cap = form("M-38 6C-48 -52 46 -56 38 -6Q28 -24 6 -24Q-26 -22 -38 6Z", colour,
               line("M38 -6Q28 -24 6 -24Q-26 -22 -38 6", trim, 8))
    return Gear(group(cap, orn.gem(8, -27, 4, light(trim))), cloth)


def helmet(colour, trim=GOLD, horns=None, wings=None, plume=None):
    dome = "M-37 16C-50 -56 48 -58 38 -8L12 -12L9 -5L5 -12L-19 -9L-20 16Q-28 22 -37 16Z"
    shell = form(dome, colour, line("M39 -10L12 -14L9 -8L5 -14L-21 -11L-22 18", trim, 5),
                 line("M9 -14Q8 -32 0 -42", trim, 4), gleam(21, -28, 7, 3, 38), depth=5)
    near = group(horns and put(orn.horn(horns), -27, -22, 1.15, flip=True),
                 wings and put(orn.feathered_wing(wings), -27, -6, 0.55, 22))
    far = group(horns and put(orn.horn(horns), 26, -25, 1.05), wings and put(orn.feathered_wing(wings), 28, -16, 0.45,
            -28, True),
                plume and form("M4 -38C6 -66 -34 -70 -50 -34Q-40 -42 -36 -40L-42 -24Q-26 -44 -8 -36Z", plume))
    return Gear(group(shell, near, chip(egg(-28, 3, 3.2), trim)), far)


def cap(colour, band=None, plume=None):
    top = form("M-38 -10C-52 -34 -20 -50 8 -46C30 -44 42 -30 36 -15Q0 -24 -38 -10Z", colour,
               _band(band or shade(colour, 0.3), 9), depth=4)
    peak = form("M6 -19Q34 -24 48 -13Q28 -9 6 -19Z", band or shade(colour, 0.2), depth=1.5)
    return Gear(group(top, peak, plume and put(orn.feather(plume), -20, -22, 1.1, -38)))


def fur_hat(colour, fur=CREAM):
    return Gear(group(chip(fluff(-8, -49, 7, 7, 7), fur), form("M-35 -18C-38 -56 34 -58 34 -22Z", colour),
                      put(form(fluff(0, 0, 39, 8, 14, 1.2), fur), 0, -21, turn=-4)))


def brimmed_hat(colour, band=RED, spots=None):
    dots = spots and [flat(egg(x, y, r, r * 0.7), spots) for x, y, r in ((-16, -38, 6), (8, -43, 5), (20, -32, 4))]
    return Gear(group(put(form(egg(0, 0, 53, 11), colour), 0, -24, turn=-6),
                      form("M-29 -23C-32 -56 26 -60 28 -29Q0 -20 -29 -23Z", colour, dots,
                           line("M-30 -25Q0 -22 29 -31", band, 7))))


def tricorn(colour, trim=GOLD):
    outline = "M-52 -14Q-44 -36 -28 -36Q-14 -58 6 -56Q24 -56 32 -39Q48 -40 53 -22Q30 -14 8 -20Q-20 -20 -52 -14Z"
    return Gear(group(form(outline, colour, line(outline, trim, 5)), put(orn.skull(), 6, -37, 0.72)))


def bandana(colour, covers=True):
    knot = orn.fan_of(orn.leaf(colour), (-80, -130), -35, -8, 0.85)
    cloth = ("M-37 -2C-46 -52 44 -54 37 -10" if covers else "M-37 -2L-36 -13Q0 -30 35 -19L37 -10") + "Q0 -22 -37 -2Z"
    return Gear(form(cloth, colour, [flat(egg(x, y, 2), WHITE, 0.7) for x, y in ((-16, -26), (2, -31), (18, -26))]),
                knot)


def turban(colour, jewel=SKY):
    folds = line("M-38 -14Q-6 -22 14 -48M-38 -28Q-14 -32 -2 -50M10 -20Q24 -34 34 -34", shade(colour, 0.4), 1.3)
    return Gear(group(form("M-37 2C-58 -62 54 -68 38 -8Q24 -20 10 -17Q-14 -18 -37 2Z", colour, folds, depth=4),
                      put(orn.feather(WHITE), 11, -26, 0.85, 8), orn.gem(11, -24, 5.5, jewel)))


def chef_hat(colour=WHITE):
    return Gear(group(form(fluff(-2, -49, 32, 14, 7, 1.45), colour),
                      form("M-27 -20L-26 -40Q0 -46 25 -42L27 -23Q0 -27 -27 -20Z", colour)))


def mitre(colour=WHITE, trim=GOLD):
    return Gear(group(form("M-29 -17Q-36 -50 0 -72Q36 -52 30 -20Q0 -26 -29 -17Z", colour,
                           line("M-32 -20Q0 -29 32 -23M4 -26L1 -72", trim, 7)), put(orn.sun(), 3, -44, 0.55)))


def shako(colour, trim=GOLD):
    return Gear(group(put(orn.feather(WHITE), 12, -52, 0.6), form(slab(-29, -58, 29, -16, 8), colour, _band(trim, 8)),
                      put(orn.sun(), 9, -38, 0.55), chip("M-4 -18Q30 -24 42 -11Q20 -8 -4 -18Z", INK)))


def crown(colour=GOLD, jewel=RUBY, size=1):
    return Gear(put(orn.crown(colour, jewel), 0, -31, size, -5))


def tiara(colour=GOLD, jewel=RUBY, crest=None):
    band = chip("M-22 -25L-18 -35L-8 -32L4 -45L14 -33L24 -36L26 -26Q2 -32 -22 -25Z", colour)
    return Gear(group(crest and put(crest, 4, -44), band, orn.gem(4, -34, 3.8, jewel)))


def circlet(colour=GOLD, jewel=RUBY):
    return Gear(group(rod("M-35 -10Q-10 -22 9 -15Q24 -22 35 -15", colour, 2.4), orn.gem(9, -15, 4.4, jewel)))


def spikes(drawing, colour=GOLD, jewel=SKY):
    """A crown of upright things: crystals, feathers, fins."""
    points = [put(drawing, x, y, size, x * 1.5) for x, y, size in ((-24, -24, 0.65), (26, -25, 0.6), (-12, -28, 0.8),
                                                                  (15, -28, 0.8), (2, -29, 1))]
    return Gear(group(points, rod("M-29 -21Q2 -34 30 -23", colour, 4), orn.gem(3, -28, 4, jewel)))


def wreath(leaves, blossoms=None):
    places = ((-33, -13), (-24, -23), (-10, -29), (6, -30), (21, -27), (32, -19))
    return Gear(group([put(orn.leaf(leaves), x, y, 0.62, x - 55) for x, y in places],
                      blossoms and [orn.flower(x, y, 7.5, blossoms) for x, y in places[1::2]]))


def pin(drawing):
    return Gear(put(drawing, -23, -26, turn=-28))


def sprouting(drawing, spread=22, turn=0):
    """A pair of ears, horns or antlers."""
    return Gear(behind=pair(put(drawing, spread, -28, turn=turn)))


def goggles(glass=SKY):
    return Gear(group(rod("M-36 -12Q0 -30 35 -20", BARK, 5),
                      [(chip(egg(x, -25, 10), GOLD), orn.orb(x, -25, 6.5, glass)) for x in (-3, 19)]))


def halo():
    return Gear(put(orn.halo(), 0, -50, turn=-6))


GLASSES = Gear(group([(flat(egg(x, 7, 10), WHITE, 0.22), line(egg(x, 7, 10), BARK, 1.8)) for x in (-4, 20)],
                     line("M-14 5L-26 2", BARK, 1.8)))
EYE_PATCH = Gear(group(line("M-26 -8L32 8", INK, 2), flat(egg(20, 7, 8, 9), INK)))
MASK = Gear(form("M-24 12Q6 18 32 13Q28 29 4 29Q-16 28 -24 12Z", "#4b4266"))
