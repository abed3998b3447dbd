"""The icons of the princess's dresses and of Rovoduvad's suits, each under the name of its figure."""

from palette import (BLUE, BRONZE, CREAM, GOLD, GREEN, INK, IRON, NAVY, ORANGE, PINK, PURPLE, RED, SILVER, SKY, STEEL,
                     TEAL, WHITE, WOOD, YELLOW, light, shade)
from shapes import box, disc, oval, star
from svg import fill, icon, join, line, mirrored, place, solid, tube
from treasure import jewel

# (figure, gown, trim, headpiece colour)
DRESSES = [("princess_travel", PINK, WOOD, RED), ("princess_clover", GREEN, WHITE, PINK),
           ("princess_forest", shade(GREEN, 0.35), BRONZE, GREEN), ("princess_pearl", TEAL, WHITE, SILVER),
           ("princess_amber", ORANGE, YELLOW, GOLD), ("princess_glowcap", PURPLE, TEAL, TEAL),
           ("princess_prism", PINK, SKY, SKY), ("princess_snow", WHITE, SKY, SILVER),
           ("princess_maple", RED, ORANGE, ORANGE), ("princess_flame", shade(RED, 0.2), INK, RED),
           ("princess_moon", NAVY, SILVER, YELLOW), ("princess_sky", SKY, WHITE, WHITE),
           ("princess_royal", BLUE, GOLD, GOLD), ("princess_coronation", WHITE, GOLD, RED)]

# (figure, body, trim)
SUITS = [("suit_oak", WOOD, shade(WOOD, 0.4)), ("suit_copper", BRONZE, light(BRONZE, 0.3)),
         ("suit_iron", STEEL, IRON), ("suit_silver", SILVER, BLUE), ("suit_gold", GOLD, ORANGE),
         ("suit_star", NAVY, YELLOW)]


def gown(colour, trim, crown):
    """A dress on its hanger, with the headpiece that goes with it."""
    skirt = solid("M-14 -4C-36 8 -44 28 -46 40Q0 54 46 40C44 28 36 8 14 -4Z", colour,
                  fill("M0 -4L-16 48H16Z", light(colour, 0.3)), line("M-46 38Q0 52 46 38", trim, 7))
    bodice = solid("M-18 -36Q0 -24 18 -36L13 -2H-13Z", colour)
    sleeves = mirrored(solid(disc(-22, -30, 9), light(colour, 0.2), depth=3))
    tiara = join(solid("M-16 -40L-12 -54L-5 -44L0 -58L5 -44L12 -54L16 -40Z", crown, depth=2), jewel(0, -47, 3, WHITE))
    return join(skirt, sleeves, bodice, tube("M-13 -3H13", trim, 5), jewel(0, -19, 4, trim), tiara)


def robot(body, trim):
    """Rovoduvad's head and shoulders in the metal of a suit."""
    shoulders = mirrored(solid(oval(-30, 30, 16, 13), shade(body, 0.15), depth=4))
    chest = solid(box(-26, 12, 52, 36, 10), body, depth=5)
    head = solid(box(-24, -36, 48, 44, 12), body, depth=5)
    visor = join(fill(box(-17, -24, 34, 16, 7), INK), mirrored(fill(disc(-8, -16, 4), light(SKY, 0.3))))
    antenna = join(tube("M0 -36V-48", trim, 4), solid(disc(0, -50, 6), trim, depth=2))
    return join(shoulders, chest, fill(disc(0, 30, 8), trim), head, visor, antenna, fill(star(0, 30, 5), YELLOW))


def sprites():
    for figure, colour, trim, crown in DRESSES:
        yield figure, icon(gown(colour, trim, crown), size=96)
    for figure, body, trim in SUITS:
        yield figure, icon(robot(body, trim), size=96)
