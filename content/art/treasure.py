"""Coins, gems and other valuables, drawn about the origin to fill an icon."""

from palette import BLUE, CREAM, GOLD, INK, RED, RUBY, SKY, WHITE, YELLOW, light, shade
from shapes import box, disc, gear, oval, polar, polygon, ring, star, twinkle
from svg import fill, glow, inked, join, line, mirrored, place, solid, tube, vertical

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


def jewel(x, y, radius, colour):
    return inked(disc(x, y, radius), vertical(shade(colour), light(colour)), 2.2) + fill(
        disc(x - radius * 0.3, y - radius * 0.35, radius * 0.3), WHITE)


def crown(metal=GOLD, stone=RUBY):
    return join(solid(CROWN, metal, width=4), solid(box(-37, 20, 74, 14, 6), metal, depth=3),
                jewel(-41, -21, 6, WHITE), jewel(41, -21, 6, WHITE), jewel(0, -34, 7, WHITE),
                jewel(0, 5, 9, stone), jewel(-22, 11, 4.5, SKY), jewel(22, 11, 4.5, SKY))


def crystals(colour, width=3.5):
    def spike(height):
        outline = f"M-9 0L-15 {20 - height}L0 {-height}L15 {20 - height}L9 0Z"
        return join(fill(outline, vertical(light(colour, 0.7), colour)),
                    fill(f"M0 {-height}L15 {20 - height}L9 0H1L3 {22 - height}Z", shade(colour, 0.3), 0.8),
                    line(outline, INK if width > 3 else shade(colour, 0.6), width))
    return join(place(spike(58), -12, 38, turn=-27), place(spike(52), 13, 39, turn=30), place(spike(86), 0, 42),
                glint(-6, -20))


def key(metal=GOLD):
    return place([solid("M-6 -8H6V20H21V29H14V35H22V45H-6Z", metal, depth=3),
                  solid(ring(0, -26, 23, 10), metal, depth=4)], turn=-40, scale=1.08)


def medal(metal=GOLD, ribbon=BLUE):
    band = solid("M-36 -45H-12L12 -4H-10Z", ribbon, line("M-24 -45L1 -4", WHITE, 5), depth=2)
    return join(mirrored(band), solid(gear(0, 15, 32, 28, 14), metal),
                inked(star(0, 16, 19), light(metal, 0.7), 2.5, shade(metal, 0.55)))


def trophy(metal=GOLD):
    return join(mirrored(tube("M-24 -30H-39C-41 -8 -28 -2 -16 0", metal, 6)), solid("M-6 6H6L10 32H-10Z", metal),
                solid("M-28 -41H28C30 -4 14 13 0 13S-30 -4 -28 -41Z", metal, depth=7),
                solid(box(-24, 29, 48, 16, 5), shade(RED)), inked(star(0, -17, 14), CREAM, 2, shade(metal, 0.5)))


def chest(wood, metal=GOLD, loot=None):
    """Shut, or open and heaped with `loot`."""
    straps = mirrored(inked(box(-35, -50, 11, 100), metal, 2.5))
    base = solid("M-43 0H43L40 39H-40Z", wood, line("M-42 22H42", shade(wood, 0.5), 2), straps)
    rim = solid(box(-46, -3, 92, 11, 4), metal, depth=2, width=3)
    lock = [solid("M-10 -7H10V10L0 19L-10 10Z", metal, depth=2, width=3),
            fill(disc(0, 3, 3.5) + box(-1.5, 4, 3, 8), INK)]
    if loot:
        heap = [place(loot, x, y, 0.36, x) for x, y in ((-12, -22), (13, -24), (-27, -7), (27, -8), (0, -9))]
        return join(solid("M-40 0L-45 -32Q-44 -44 -32 -44H32Q44 -44 45 -32L40 0Z", shade(wood, 0.35), straps),
                    glow(0, -12, 42, YELLOW, 1), heap, base, rim, lock)
    lid = solid("M-43 0V-12Q-43 -35 -22 -35H22Q43 -35 43 -12V0Z", wood, line("M-42 -18H42", shade(wood, 0.4), 2),
                straps)
    return join(base, lid, rim, lock)


def sack(colour, emblem):
    return join(solid("M-12 -20L-23 -41Q-10 -36 0 -43Q10 -36 23 -41L12 -20Z", colour, depth=3),
                solid("M-13 -21C-48 0 -50 44 0 44S48 0 13 -21Z", colour, depth=8), tube("M-15 -21H15", RED, 6),
                place(emblem, 0, 14, 0.46))


def heap(piece, count):
    spots = {1: [(0, 0, 0.8)], 2: [(16, -12, 0.62), (-15, 14, 0.66)],
             3: [(0, -20, 0.54), (-22, 16, 0.56), (22, 19, 0.56)]}
    return join(place(piece, x, y, scale, x / 2) for x, y, scale in spots[count])


def gift(paper=RED, band=GOLD):
    stripe = inked(box(-8, -30, 16, 90), band, 2.5)
    return join(mirrored(solid("M0 -18C-12 -52 -42 -40 -27 -20Z", band, depth=3)),
                solid(box(-34, -6, 68, 49, 5), paper, stripe), solid(box(-40, -20, 80, 20, 5), paper, stripe, depth=3))


def feather(colour):
    vane = "M0 36C-22 24 -24 6 -21 -4L-12 2L-20 -15C-16 -34 -6 -46 4 -54C20 -34 24 -14 20 2L11 8L18 11C14 26 8 32 0 36Z"
    sheen = fill(oval(0, -44, 30, 30), light(colour, 0.7), 0.6)
    return join(place([solid(vane, colour, sheen), tube("M0 51Q-3 10 2 -24", CREAM, 3, 1.6)], turn=35), glint(-26, -22))
