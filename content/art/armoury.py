"""Weapons and armour. Each takes a tier from 0 to 5: higher tiers have finer metal, jewels and ornaments."""

from palette import BARK, BRONZE, CREAM, GOLD, INK, SILVER, STEEL, TIERS, WHITE, WOOD, light, mix, shade
from shapes import box, disc, oval, star
from svg import fill, glow, join, line, mirrored, place, solid, tube
from treasure import CROWN, glint, jewel


def finery(tier):
    """The metal, the trim and the jewel colour of a tier."""
    colour = TIERS[tier]
    metal = (STEEL, SILVER, mix(SILVER, colour, 0.3))[tier] if tier < 3 else light(colour, 0.3)
    return metal, (BRONZE if tier < 2 else GOLD), colour


def _slanted(tier, *drawings):
    return join(place(drawings, scale=0.96, turn=45), glint(-24, -26) if tier >= 3 else "")


def sword(tier=2):
    metal, trim, colour = finery(tier)
    blade = ("M-9 20V-44L0 -60L9 -44V20Z", "M-9 20L-13 -40L0 -61L13 -40L9 20Z",
             "M-9 20L-15 6L-10 0L-14 -38L0 -62L14 -38L10 0L15 6L9 20Z")[tier // 2]
    guard = box(-22, 17, 44, 11, 5) if tier < 2 else "M0 16Q-14 21 -27 11Q-26 30 0 31Q26 30 27 11Q14 21 0 16Z"
    return _slanted(tier, solid(blade, metal, fill(box(0, -64, 20, 90), shade(metal), 0.45), depth=0),
                    tube("M0 30V47", BARK, 8), solid(guard, trim, depth=3), solid(disc(0, 52, 7), trim, depth=2),
                    jewel(0, 23, 5, colour))


def axe(tier=2):
    metal, trim, colour = finery(tier)
    head = solid("M0 -36Q-14 -36 -21 -49C-42 -36 -42 -10 -21 2Q-14 -14 0 -14Z", metal,
                 line("M-21 -47C-38 -34 -38 -12 -21 0", WHITE, 7, 0.7))
    return _slanted(tier, tube("M0 -46V54", WOOD, 8), mirrored(head) if tier >= 2 else head,
                    solid(box(-8, -39, 16, 28, 4), trim, depth=2), jewel(0, -25, 5, colour))


def spear(tier=2):
    metal, trim, colour = finery(tier)
    wings = mirrored(solid("M0 -6Q-24 -8 -24 -34Q-14 -20 0 -20Z", trim, depth=2)) if tier >= 2 else ""
    return _slanted(tier, tube("M0 -10V57", WOOD, 7), wings,
                    solid("M0 -63Q17 -36 12 -24L0 -10L-12 -24Q-17 -36 0 -63Z", metal,
                          fill(box(0, -64, 20, 60), shade(metal), 0.45), depth=0), jewel(0, -9, 7, colour))


def mace(tier=2):
    metal, trim, colour = finery(tier)
    return _slanted(tier, tube("M0 -10V53", WOOD, 8), solid(star(0, -27, 31, 17, 6 + tier // 2 * 2), trim, depth=2),
                    solid(disc(0, -27, 20), metal), jewel(0, -27, 7, colour), solid(disc(0, 52, 7), trim, depth=2))


def arrow(colour=TIERS[5], metal=SILVER):
    return join(tube("M0 -30V42", WOOD, 4, 2.5), mirrored(solid("M0 24L-10 32V47L0 40Z", colour, depth=1, width=2.5)),
                solid("M0 -52L11 -28L0 -32L-11 -28Z", metal, depth=2, width=3))


def bow(tier=2):
    metal, trim, colour = finery(tier)
    limbs = "M-52 10Q-42 12 -36 -2C-22 -30 22 -30 36 -2Q42 12 52 10"
    return _slanted(tier, line("M-43 10L0 20L43 10", INK, 5), line("M-43 10L0 20L43 10", CREAM, 2),
                    tube(limbs, WOOD if tier < 3 else metal, 9), mirrored(jewel(-27, -13, 6, colour)) if tier else "",
                    tube("M-7 -23H7", trim, 11), place(arrow(colour), 0, -8))


def staff(tier=2):
    _, trim, colour = finery(tier)
    claw = solid("M0 -6C-30 -12 -30 -40 -15 -55C-20 -34 -14 -20 0 -19Z", trim if tier else WOOD, depth=2, width=3)
    return _slanted(tier, glow(0, -36, 26, light(colour)), tube("M0 -10V56", WOOD if tier < 4 else shade(colour), 7),
                    mirrored(claw), solid(disc(0, -36, 15), colour), glint(-5, -40, 7), tube("M-7 -5H7", trim, 6))


def wand(tier=2):
    _, trim, colour = finery(tier)
    wings = mirrored(solid("M0 -8Q-30 -2 -36 -26Q-18 -24 0 -20Z", WHITE, depth=3, width=3)) if tier >= 2 else ""
    return _slanted(tier, tube("M0 -10V52", CREAM, 7), wings, solid(star(0, -28, 27, 15), trim),
                    jewel(0, -28, 8, colour), jewel(0, 52, 6, colour))


def helmet(tier=2):
    metal, trim, colour = finery(tier)
    plume = solid("M-6 -24C-14 -52 26 -54 40 -30C26 -36 16 -34 8 -22Z", colour, depth=3) if tier else ""
    return join(plume, solid("M-34 34V2C-34 -40 34 -40 34 2V34L10 45H-10L-34 34Z", metal, depth=8),
                fill("M-26 6H26V17L7 22V44H-7V22L-26 17Z", INK), tube("M-34 2H34M0 -28V10", trim, 7),
                jewel(0, 1, 6, colour))


def armor(tier=2):
    metal, trim, colour = finery(tier)
    plate = "M-14 -37Q0 -22 14 -37L31 -30L29 4L23 24L30 42H-30L-23 24L-29 4L-31 -30Z"
    return join(solid(plate, metal, line("M0 -26V22M-26 2Q0 16 26 2", shade(metal, 0.45), 2.5), depth=7),
                mirrored(solid("M-18 -36C-40 -42 -48 -24 -46 -9Q-24 -10 -18 -36Z", trim, depth=3)),
                tube("M-22 25H22", BARK, 7), jewel(0, -6, 8, colour), jewel(0, 25, 5, trim))


def boots(tier=2):
    _, trim, colour = finery(tier)
    boot = [solid("M-24 -28H8V6C34 10 38 22 36 34H-26Z", colour, line("M-30 32H40", BARK, 11)),
            solid(box(-29, -38, 42, 15, 5), trim, depth=3)]
    return join(place(boot, 12, -6, 0.9), place(boot, -10, 9))


def shield(tier=2, field=None):
    _, trim, colour = finery(tier)
    outline = "M0 -45Q18 -33 39 -35C42 10 26 34 0 46C-26 34 -42 10 -39 -35Q-18 -33 0 -45Z"
    return join(solid(outline, trim, width=4), place(solid(outline, field or colour, depth=9), scale=0.76),
                place(fill(CROWN, CREAM), 0, -1, 0.42))


def ring(tier=2):
    _, trim, colour = finery(tier)
    return join(tube(oval(0, 14, 27, 26), trim, 10), solid("M-20 -20H20L12 -4H-12Z", trim, depth=2),
                solid("M-13 -43H13L23 -28L11 -12H-11L-23 -28Z", colour), glint(-8, -32))


def amulet(tier=2):
    _, trim, colour = finery(tier)
    return join(tube("M0 0C-52 -30 -24 -43 0 -43S52 -30 0 0", trim, 4, 2.5),
                solid(star(0, 17, 31, 23, 8), trim, depth=3), jewel(0, 17, 16, colour))


def dress(tier=2):
    colour = light(TIERS[tier], 0.2)
    return join(solid("M-12 -6C-34 6 -42 26 -44 37Q0 52 44 37C42 26 34 6 12 -6Z", colour,
                      fill("M0 -6L-18 48H18Z", CREAM), line("M-44 35Q0 50 44 35", WHITE, 8)),
                mirrored(solid(disc(-23, -31, 10), CREAM, depth=3)),
                solid("M-18 -39Q0 -26 18 -39L12 -5H-12Z", colour), tube("M-12 -5H12", GOLD, 5), jewel(0, -22, 4, GOLD))


def crossed(first, second):
    return join(place(first, flip=True, scale=0.95), place(second, scale=0.95))


WEAPONS = (sword, axe, spear, mace, bow, staff, wand)
EQUIPMENT = (helmet, armor, boots, shield, ring, amulet, dress)
