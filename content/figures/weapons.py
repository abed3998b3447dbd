"""Weapons, each upright with its grip at the origin."""

from typing import NamedTuple

import ornaments as orn
from palette import BARK, CREAM, GOLD, INK, IRON, RUBY, SILVER, WHITE, WOOD, light
from pen import Art, chip, egg, flat, form, gleam, glow, group, line, pair, put, rod, slab


class Weapon(NamedTuple):
    art: Art
    turn: float = 24  # how far it leans forward in the hand


def _hilt(guard, jewel, width):
    return group(rod("M0 8L0 -6", BARK, 4), chip(egg(0, 10, 3.4), guard),
                 chip(f"M{-width} -14Q0 -9 {width} -14L{width - 2} -7Q0 -4 {2 - width} -7Z", guard),
                 jewel and orn.gem(0, -9, 3.4, jewel))


def sword(blade=SILVER, guard=GOLD, jewel=None, length=60, width=6, burning=False):
    outline = f"M{1 - width} -9L{-width} {12 - length}L0 {-length}L{width} {12 - length}L{width - 1} -9Z"
    fire = burning and [put(orn.flame(), x, y, 0.8, x * 3) for x, y in ((5, -46), (-6, -32), (6, -18))]
    return Weapon(group(fire, form(outline, blade, flat(f"M0 -9L0 {-length}L12 {-length}L12 -9Z", WHITE, 0.45),
                                   depth=1.5),
                        _hilt(guard, jewel, width + 7)), 30)


def sabre(blade=SILVER, guard=GOLD, width=9):
    outline = f"M-3 -9Q0 -42 -10 -70Q{width + 6} -46 4 -9Z"
    return Weapon(group(form(outline, blade, line(f"M-9 -70Q{width + 5} -46 4 -9", WHITE, 4), depth=1.5),
                        _hilt(guard, None, 9)), 36)


def axe(blade=SILVER, double=False):
    bit = form("M1 -52Q12 -52 18 -62C30 -50 30 -34 18 -24Q12 -36 1 -36Z", blade,
               line("M18 -62C30 -50 30 -34 18 -24", WHITE, 7, 0.8), depth=2)
    return Weapon(group(rod("M0 14L0 -58", WOOD, 4.4), pair(bit) if double else bit, chip(slab(-4, -53, 4, -35, 2),
            GOLD)), 32)


def hammer(head=IRON, band=GOLD):
    return Weapon(group(rod("M0 14L0 -44", WOOD, 4.4),
                        form(slab(-17, -60, 19, -37, 4), head, line("M-10 -62L-10 -35M12 -62L12 -35", band, 3.4),
                             gleam(2, -55, 6, 1.6))), 36)


def spear(blade=SILVER, shaft=WOOD, width=10):
    point = form(f"M0 -58Q{-width * 1.7:g} -68 0 -94Q{width * 1.7:g} -68 0 -58Z", blade, line("M1 -60L1 -90", WHITE, 2),
                 depth=2)
    return Weapon(group(rod("M0 28L0 -60", shaft, 3.8), point, chip(slab(-5, -60, 5, -55, 2), GOLD)))


def lance(colour=SILVER, band=GOLD):
    cone = form("M-9 -14L0 -92L9 -14Z", colour, line("M-10 -26L10 -34M-10 -44L10 -52M-10 -62L10 -70", band, 3.4),
                depth=2)
    return Weapon(group(rod("M0 18L0 -10", BARK), cone, chip("M-13 -15L13 -15L5 -6L-5 -6Z", band)), 30)


def scythe(blade=SILVER):
    return Weapon(group(rod("M0 30L0 -76", "#4b4266"), form("M-4 -78C20 -90 48 -76 54 -48C38 -66 18 -68 -4 -64Z",
                                                            blade),
                        put(orn.skull(), 0, -72, 0.75)), 14)


def bow(colour=WOOD, reach=34, tips=None, jewel=None):
    """`tips` is an ornament for both ends."""
    limb = rod(f"M8 0Q12 {-reach * 0.6:g} -6 {-reach * 0.88:g}Q-9 {-reach * 0.95:g} -6 {-reach - 3}", colour, 4.6)
    string = f"M-6 {-reach * 0.9:g}L-6 {reach * 0.9:g}"
    half = group(tips and put(tips, 5, -reach * 0.5, turn=38), limb)
    return Weapon(group(line(string, INK, 2.4), line(string, CREAM, 1), half, put(half, turn=180, flip=True),
                        chip(slab(3, -7, 12, 7, 2), GOLD if jewel else BARK), jewel and orn.gem(13, 0, 4.4, jewel)), 8)


def crossbow(stock=WOOD, steel=IRON):
    return Weapon(group(line("M17 -26L0 -6L17 14", INK, 1.4), rod("M17 -26Q34 -6 17 14", steel, 4),
                        form("M-12 -9L30 -9L30 -2L4 -1L-10 6Z", stock, depth=2), rod("M2 -10L34 -10", CREAM, 1.4),
                        chip("M33 -14L42 -10L33 -6Z", SILVER)), 0)


def staff(top, shaft=WOOD, aura=None, length=58):
    """`top` is drawn about the middle of the staff's head."""
    y = -length - 9
    return Weapon(group(aura and glow(0, y, 25, aura), rod(f"M0 {length / 2:g}L0 {-length}", shaft, 3.8),
                        put(top, 0, y),
                        chip(slab(-4.5, 2 - length, 4.5, 7 - length, 2), GOLD)), 21)


def wand(top, shaft=WOOD, aura=None):
    return staff(put(top, 0, 1, 0.8), shaft, aura, 30)._replace(turn=32)


def upright(ornament, size=1):
    """An ornament that stands on its origin, as the head of a staff."""
    return put(ornament, 0, 11, size)


def cradled(colour, metal=GOLD):
    return group(orn.orb(0, -2, 10, colour), pair(chip("M0 12Q19 8 13 -12Q13 4 0 6Z", metal)))


def prongs(colour=GOLD):
    return group(rod("M-11 -10Q-13 8 0 8Q13 8 11 -10M0 10L0 -14", colour, 3.2),
                 [chip(f"M{x - 4} {y}L{x} {y - 10}L{x + 4} {y}Z", light(colour))
                  for x, y in ((-11, -8), (0, -13), (11, -8))])


def bell(colour=GOLD):
    return group(chip(egg(0, 8, 3.4), BARK), form("M-12 7Q-8 2 -8 -4C-8 -17 8 -17 8 -4Q8 2 12 7Z", colour, depth=2),
                 put(orn.ribbon(RUBY), 0, -13, 0.5))


def harp(colour=GOLD):
    return group(line("M-4 -12L-4 8M0 -12L0 9M4 -12L4 8", WHITE, 1.1),
                 rod("M-12 -16Q-6 -12 -10 -2Q-11 10 0 10Q11 10 10 -2Q6 -12 12 -16M-9 -11L9 -11", colour, 3))


def crook(colour=WOOD):
    return rod("M0 10C-16 2 -10 -16 3 -14C16 -11 11 4 3 1Q-1 -2 3 -5", colour, 4.6)


def candle():
    return group(put(orn.flame("#b784ff", WHITE), 0, -7, 0.55), form(slab(-5, -7, 5, 9, 2), CREAM),
                 chip(slab(-10, 7, 10, 11, 2), GOLD))
