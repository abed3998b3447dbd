"""The ranked challenges: a scene for each window and a crest for each result."""

from armoury import crossed, shield, sword
from crests import crest, laurel
from landscape import WIDTH
from palette import CREAM, GOLD, INK, NIGHT, ORANGE, PURPLE, RED, SKY, WHITE, YELLOW, light, shade
from regions import REGIONS
from shapes import box, disc, ring, star, twinkle
from svg import fill, glow, join, line, mirrored, picture, place, radial, scaled, solid, vertical
from symbols import blast, hourglass, lightning, target
from treasure import glint


def gate(colour):
    """A round door of light with a stone rim, about 100 across."""
    swirl = join(line(f"M0 0m-{r} 0a{r} {r} 0 1 1 {r * 2} 0", light(colour, 0.5), 4, 0.7) for r in (16, 30, 44))
    return join(glow(0, 0, 110, colour, 0.7), solid(ring(0, 0, 64, 50), shade(CREAM, 0.45), width=4),
                fill(disc(0, 0, 50), radial((0, WHITE, 1), (0.35, light(colour, 0.4), 1), (1, shade(colour, 0.5), 1))),
                swirl, mirrored(solid(box(-70, 40, 20, 34, 4), shade(CREAM, 0.35), width=3.5)))


def scene(region, *drawings, shade_colour=NIGHT, shade_opacity=0.35):
    """A region's landscape at half size, dimmed a little, with the mode's sign before it."""
    strips = REGIONS[region].strips(region)
    veil = fill(box(0, -200, WIDTH, 920), vertical((0, shade_colour, shade_opacity), (1, shade_colour, 0.05)))
    return picture(640, 360, strips, veil, drawings, view=(0, 0, WIDTH, 720))


def sparkles(colour, spots):
    return join(fill(twinkle(x, y, r), colour) for x, y, r in spots)


def dummy():
    """A straw training figure on a post."""
    return join(line("M0 20V120", shade("#b0703c", 0.2), 12), line("M-54 10H54", shade("#b0703c", 0.2), 10),
                solid("M-34 -6Q0 -20 34 -6L26 70Q0 80 -26 70Z", "#e6c46a", width=4),
                solid(disc(0, -44, 32), "#f0d890", width=4), place(target(), 0, 28, 0.5))


def sprites():
    yield "scene_infinity", scene(5, place(gate(PURPLE), 640, 330, 2.2),
                                  sparkles(light(PURPLE, 0.6), [(420, 180, 10), (860, 140, 14), (930, 380, 8),
                                                                (360, 420, 7), (700, 90, 9)]),
                                  shade_opacity=0.5)
    yield "scene_burst", scene(13, place(dummy(), 640, 420, 1.6), place(blast(ORANGE), 560, 300, 1.4),
                               place(lightning(YELLOW), 760, 280, 1.5))
    yield "scene_endurance", scene(8, place(dummy(), 520, 430, 1.4), place(dummy(), 790, 450, 1.2),
                                   place(hourglass(), 650, 250, 1.8))

    yield "crest_infinity", crest(laurel(), place(gate(PURPLE), 0, -4, 0.95),
                                  place(crossed(sword(4), sword(4)), 0, 24, 1.6), glint(-130, 30, 14),
                                  glint(126, 46, 18), fill(star(0, -86, 20, 9), GOLD))
    yield "crest_burst", crest(place(blast(RED), 0, -4, 1.9), laurel(), place(target(), 0, 0, 1.05),
                               place(lightning(YELLOW), 46, -10, 1.2), glint(-140, 40, 14), glint(140, 44, 16))
    yield "crest_endurance", crest(laurel(), place(shield(3, SKY), 0, 8, 1.4), place(hourglass(), 0, 4, 0.9),
                                   mirrored(place(lightning(YELLOW), 96, -40, 0.5, 20)), glint(-136, 36, 14),
                                   glint(136, 44, 16))
