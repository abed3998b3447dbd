"""Coins, gems and other valuables, drawn about the origin to fill an icon."""

from palette import GOLD, INK, WHITE, light, shade
from shapes import disc, polar, polygon, star, twinkle
from svg import fill, inked, join, line, place, solid, vertical

CROWN = "M-34 24L-42 -20L-19 -2L0 -32L19 -2L42 -20L34 24Z"


def glint(x, y, size=11):
    return fill(twinkle(x, y, size), WHITE)


def coin(colour=GOLD, emblem=CROWN):
    stamp = [place(fill(emblem, light(colour, 0.8)), 0, 5), fill(emblem, shade(colour, 0.4))]
    return join(solid(disc(0, 0, 43), colour, width=4.5, depth=6),
                inked(disc(0, 0, 31), vertical(shade(colour, 0.12), light(colour, 0.25)), 2.5, shade(colour, 0.45)),
                place(stamp, 0, 0, 0.5), glint(-24, -26, 13))


def gem(colour):
    outline = "M-24 -34H24L44 -9L0 43L-44 -9Z"
    return join(fill(outline, colour), fill("M-24 -34L-17 -9H-44ZM0 -34L17 -9H-17Z", light(colour, 0.6)),
                fill("M-24 -34H0L-17 -9ZM24 -34L44 -9H17Z", light(colour, 0.28)),
                fill("M17 -9H44L0 43Z", shade(colour, 0.4)), fill("M-17 -9H-44L0 43Z", shade(colour, 0.14)),
                line(outline, INK, 4.5), glint(-20, -20, 13))


def ticket(colour, emblem=star(0, 0, 16)):
    slip = "M-42 -25H42V-9A9 9 0 0 0 42 9V25H-42V9A9 9 0 0 0 -42 -9Z"
    return place([solid(slip, colour, line("M-21 -22V22", shade(colour, 0.55), 2.5, dash="3 6"), width=4),
                  place(inked(emblem, WHITE, 2.5, shade(colour, 0.6)), 7)], turn=-18)


def bevelled_star(colour, width=5):
    facets = "".join(polygon([(0, 3), polar(0, 3, 45, turn), polar(0, 3, 24, turn + 36)]) for turn in range(0, 360, 72))
    outline = star(0, 3, 45, 24)
    return join(fill(outline, vertical(light(colour, 0.6), colour)), fill(facets, shade(colour, 0.3), 0.5),
                line(outline, INK, width))
