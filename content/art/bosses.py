"""The shared bosses: a scene for each of their windows, where the boss stands before the players who fight it."""

from challenges import scene, sparkles
from palette import GOLD, ORANGE, RED, light
from shapes import disc, ring
from svg import fill, glow, join, place, solid
from symbols import blast


def ember_ring():
    """A ring of fire on the ground, seen from the side, where the boss stands; about 300 wide."""
    flat = join(solid(ring(0, 0, 150, 128), light(RED, 0.2), width=4), fill(disc(0, 0, 120), light(ORANGE, 0.1)))
    return join(glow(0, -40, 260, ORANGE, 0.55), f'<g transform="scale(1 0.3)">{flat}</g>')


def sprites():
    yield "scene_worldboss", scene(9, place(ember_ring(), 600, 560, 1.4, 0), place(blast(RED), 980, 200, 1.2),
                                   sparkles(light(GOLD, 0.4), [(300, 160, 10), (820, 110, 12), (1080, 420, 8),
                                                               (200, 380, 7), (700, 80, 9)]),
                                   shade_opacity=0.5)

    yield "scene_clanboss", scene(13, place(ember_ring(), 640, 600, 1.6, 0), shade_opacity=0.6)
    yield "scene_raid", scene(11, place(ember_ring(), 900, 580, 1.3, 0), place(blast(ORANGE), 300, 180, 0.9),
                              sparkles(light(GOLD, 0.35), [(520, 120, 9), (1120, 300, 8), (160, 460, 7)]),
                              shade_opacity=0.55)
    yield "scene_rubymine", scene(5, sparkles(light(RED, 0.5), [(300, 200, 14), (900, 160, 12), (640, 420, 10),
                                                                (1040, 480, 9), (200, 520, 8)]), shade_opacity=0.55)
