"""The mode hub's scene: a crossroads in the highlands at dusk, where a signpost points the way to every battle."""

import things
from challenges import scene, sparkles
from palette import BARK, BLUE, CREAM, GOLD, GREEN, NIGHT, PURPLE, RED, TEAL, WOOD, light, shade
from landscape import WIDTH
from shapes import box
from svg import fill, inked, join, line, place, solid

# The colours of the flags along the road, one for each kind of battle.
FLAGS = [RED, BLUE, GOLD, GREEN, PURPLE, TEAL]


def board(y, length, pointing):
    """An arrow board nailed to the post at height y, pointing right (1) or left (-1)."""
    tip, end = pointing * (length + 22), pointing * length
    outline = f"M0 {y - 16}H{end}L{tip} {y}L{end} {y + 16}H0Z"
    return join(solid(outline, light(WOOD, 0.25), width=4), line(f"M{pointing * 12} {y}H{end - pointing * 12}",
                                                                 shade(WOOD, 0.2), 3, 0.6))


def signpost():
    """A tall post with boards pointing every way, about 330 high, its foot on the origin."""
    boards = [board(-300 + 44 * n, 92 + 18 * (n % 3), 1 if n % 2 == 0 else -1) for n in range(6)]
    return join(inked("M-10 0V-330H10V0Z", WOOD, 4, BARK), boards, solid("M-22 -336H22L0 -356Z", GOLD, width=3),
                solid("M-34 4H34V-10H-34Z", shade(WOOD, 0.3), width=3))


def sprites():
    # Three down each side of the road, clear of the post.
    spots = [(70, 640), (250, 614), (430, 640), (850, 614), (1030, 640), (1210, 614)]
    flags = [place(things.flag(colour), x, y, 1.3) for (x, y), colour in zip(spots, FLAGS)]
    banners = [place(things.banner(colour), x, 96, 1.1) for x, colour in ((180, RED), (1100, BLUE))]
    yield "scene_modes", scene(8, place(signpost(), 640, 660, 1.5), flags, banners,
                               sparkles(light(CREAM, 0.5), [(300, 120, 8), (980, 160, 10), (520, 60, 6),
                                                            (820, 90, 7)]),
                               # Dusk over all of it, so that the scene stays quiet behind the buttons.
                               fill(box(0, 0, WIDTH, 720), NIGHT, 0.45), shade_opacity=0.6)
