"""Emblems shared by marks, skills, runes and buttons, drawn about the origin to fill an icon."""

from palette import CREAM, ELEMENTS, GOLD, GREEN, INK, ORANGE, RED, SKY, WHITE, WOOD, YELLOW, light, shade
from shapes import box, disc, star
from svg import fill, join, line, mirrored, place, solid, tube
from treasure import bevelled_star, glint

HEART = "M0 41C-64 0 -38 -56 0 -22C38 -56 64 0 0 41Z"
FLAME = "M2 -46C8 -26 22 -22 22 -8Q29 -12 30 -21C48 8 34 44 0 44S-46 10 -26 -16Q-24 -6 -17 -3C-22 -22 -10 -38 2 -46Z"


def drop(colour=ELEMENTS["water"]):
    return solid("M0 -45C14 -20 33 -4 33 14C33 54 -33 54 -33 14C-33 -4 -14 -20 0 -45Z", colour,
                 line("M-20 10Q-22 24 -10 31", WHITE, 6, 0.8), depth=8, width=4.5)


def flame(colour=ELEMENTS["fire"]):
    return solid(FLAME, colour, place(fill(FLAME, YELLOW), 0, 19, 0.52), width=4.5)


def gust(colour=ELEMENTS["wind"]):
    return tube("M-38 -12H6C28 -12 26 -40 6 -36M-30 6H26C46 6 44 -18 30 -16M-38 23H6C24 23 22 42 6 38", colour, 10, 4)


def sun(colour=ELEMENTS["light"]):
    return solid(star(0, 0, 47, 28, 8), ORANGE, depth=2, width=4) + solid(disc(0, 0, 24), colour)


def moon(colour=ELEMENTS["dark"]):
    return solid("M6 -42A42 42 0 1 0 41 14A33 33 0 0 1 6 -42Z", colour, width=4.5, depth=7) + glint(25, -17, 16)


def boulder(colour=ELEMENTS["earth"]):
    return solid("M-42 20L-32 -16L-6 -38L26 -28L43 10L30 37H-24Z", colour,
                 fill("M-32 -16L-6 -38L26 -28L8 -4Z", light(colour, 0.5)),
                 fill("M8 -4L26 -28L43 10L30 37H4Z", shade(colour), 0.7), width=4.5)


ELEMENT_SIGNS = dict(zip(ELEMENTS, (drop, flame, gust, sun, moon, boulder)))


def heart(colour=RED):
    return solid(HEART, colour, line("M-29 -8Q-28 -21 -17 -20", WHITE, 6, 0.8), depth=8, width=4.5)


def cross(colour=GREEN):
    return solid("M-14 -40H14V-14H40V14H14V40H-14V14H-40V-14H-14Z", colour, width=4.5)


def lightning(colour=YELLOW):
    return solid("M-4 -45H26L10 -12H32L-16 46L-4 6H-28Z", colour, width=4.5)


def blast(colour=ORANGE):
    return solid(star(0, 0, 47, 25, 9, 8), colour, fill(star(0, 0, 27, 13, 9, 8), CREAM), width=4)


def wing(colour=WHITE):
    return solid("M-38 30C-46 -14 -4 -26 44 -40Q42 -18 22 -10L34 -8Q28 10 6 10L18 16Q0 38 -38 30Z", colour,
                 line("M-24 18Q-20 -2 4 -10", SKY, 4), width=4.5)


def winged_heart():
    return mirrored(place(wing(), 27, -10, 0.5)) + place(heart(), 0, 8, 0.68) + tube("M-13 -36Q0 -30 13 -36", GOLD, 4)


def hourglass(sand=GOLD):
    glass = "M-24 -36H24C24 -10 6 -8 6 0S24 10 24 36H-24C-24 10 -6 8 -6 0S-24 -10 -24 -36Z"
    return solid(glass, light(SKY, 0.6), fill("M-24 -20H24L0 4ZM-28 38L0 14L28 38Z", sand)) + tube(
        "M-28 -38H28M-28 38H28", WOOD, 8)


def target():
    return join(solid(disc(0, 0, 42), RED, width=4.5), fill(disc(0, 0, 30), CREAM), fill(disc(0, 0, 20), RED),
                fill(disc(0, 0, 9), CREAM))


def skull(colour=CREAM):
    return join(solid("M-20 42V26C-56 12 -42 -42 0 -42S56 12 20 26V42Z", colour, width=4.5, depth=7),
                mirrored(fill("M-29 -8L-6 0C-6 20 -34 16 -29 -8Z", INK), line("M-7 32V41", INK, 3.5)),
                fill("M0 13L6 23H-6Z", INK))


def horned_skull():
    return mirrored(solid("M-16 -18Q-44 -14 -43 -45Q-32 -28 -14 -32Z", RED, depth=3)) + place(skull(), 0, 7, 0.85)


def dizzy():
    return tube("M-38 6C-48 -22 40 -32 40 -4S-24 30 -22 8S20 -8 14 2", CREAM, 5) + join(
        place(bevelled_star(GOLD, 8), x, y, 0.42) for x, y in ((-26, -24), (28, -22), (6, 28)))


def chevrons(colour=SKY, turn=0):
    return place([solid(f"M{x} -32h19l24 32l-24 32h-19l24 -32Z", colour, width=4) for x in (-38, -3)], turn=turn)


def turning_arrows(colour=GREEN):
    half = [tube("M-31 -6A32 32 0 0 1 18 -26", colour, 11, 4), solid("M30 -42L38 -6L4 -14Z", colour, depth=2, width=4)]
    return join(half, place(half, turn=180))


def rising(colour=GREEN):
    return solid("M0 -42L36 0H16V40H-16V0H-36Z", colour, width=5)


def bars(widths, colour=WHITE):
    return join(solid(box(-38, y, width, 17, 7), colour, depth=3, width=4) for y, width in zip((-36, -8, 20), widths))


def badged(main, badge):
    """A picture with a smaller one over its lower right corner."""
    return join(place(main, -5, -4, 0.9), place(badge, 25, 24, 0.52))
