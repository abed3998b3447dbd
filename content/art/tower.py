"""The tower of trials: the foot of the tower under the night sky, and the crest of a finished climb."""

import random

from buildings import brazier, courses
from crests import crest, laurel
from landscape import WIDTH, hills, starfield
from nature import cloud
from palette import GOLD, INK, NAVY, NIGHT, ORANGE, PURPLE, SKY, STONE, YELLOW, light, shade
from shapes import arch, box, disc, star
from svg import fill, glow, inked, join, line, mirrored, picture, place, scaled, soft, vertical
from treasure import glint

TOWER_STONE = "#8f89b4"


def storey(width, height, stone, lit):
    """One floor of the tower, standing on y 0: a band of stone with a ledge and its windows."""
    half = width / 2
    panes = "".join(arch(x, -height * 0.25, width * 0.12, height * 0.5) for x in (-width * 0.26, 0, width * 0.26))
    return join(soft(box(-half, -height, width, height), stone, courses(-half, -height, width, height, stone, 18),
                     depth=10),
                inked(panes, vertical(shade(YELLOW, 0.25), YELLOW) if lit else shade(stone, 0.55), 2.5,
                      shade(stone, 0.5)),
                soft(box(-half - 8, -height - 6, width + 16, 14, 4), light(stone, 0.1)))


def spire():
    """The tower from its foot to its crown, about 470 wide at the base and 760 high."""
    storeys, y, drawings = [(470, 130), (420, 112), (372, 98), (326, 86), (284, 76), (246, 68), (212, 60)], 0, []
    for number, (width, height) in enumerate(storeys):
        drawings.append(place(storey(width, height, TOWER_STONE, number % 3 != 1), 0, y))
        y -= height + 6
    cap = soft(f"M-120 {y}L0 {y - 150}L120 {y}Z", PURPLE, line(f"M0 {y - 150}V{y}", shade(PURPLE, 0.35), 3),
               depth=14)
    beacon = join(glow(0, y - 170, 120, GOLD, 0.7), fill(star(0, y - 172, 26, 11), GOLD),
                  line(star(0, y - 172, 26, 11), INK, 3))
    door = inked(arch(0, 0, 120, 104), vertical("#1a1030", shade(ORANGE, 0.2)), 7, shade(TOWER_STONE, 0.4))
    return join(drawings, cap, beacon, door)


def tower_hall():
    chance = random.Random(13)
    sky = fill(box(0, 0, WIDTH, 720), vertical((0, shade(NIGHT, 0.45)), (0.6, NAVY), (1, light(NAVY, 0.2))))
    moon = join(glow(1080, 120, 160, SKY, 0.4), fill(disc(1080, 120, 54), "#fff2cf"), fill(disc(1102, 108, 46), NAVY))
    clouds = [place(cloud("#5b63a8", "#3f4688"), x, y, scale) for x, y, scale in
              ((200, 170, 1.1), (470, 90, 0.8), (880, 250, 1.2), (1180, 330, 0.9))]
    ground = join(hills(520, 26, 0.6, shade(NAVY, 0.35), 720), hills(600, 20, 2.1, shade(NIGHT, 0.2), 720))
    steps = [soft(box(640 - half, y, 2 * half, 24, 8), STONE) for half, y in ((250, 684), (215, 664), (180, 644))]
    return join(sky, place(starfield(chance), 0, 200), moon, clouds, ground, place(spire(), 640, 640, 0.72), steps,
                [place(brazier(ORANGE), x, 640, 1.6) for x in (300, 980)],
                glow(300, 560, 120, ORANGE, 0.35), glow(980, 560, 120, ORANGE, 0.35))


def tower_crest():
    small = place(scaled(spire(), 0.21), 0, 92)
    return crest(laurel(), small, glint(-120, -30, 14), glint(124, -10, 18), glint(0, -96, 12))


def sprites():
    yield "scene_tower", picture(640, 360, tower_hall(), view=(0, 0, WIDTH, 720))
    yield "crest_tower", tower_crest()
