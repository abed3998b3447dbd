"""The PvP hall: a throne room of nine chairs under banners, an empty chair, and the crests of a duel's end."""

import things
from challenges import scene
from armoury import crossed, shield, sword
from buildings import brazier, courses
from crests import crest, laurel
from interiors import FLOOR, floor
from landscape import WIDTH
from palette import BRONZE, GOLD, INK, IRON, NIGHT, ORANGE, PURPLE, RED, RUBY, SKY, STEEL, light, shade
from shapes import box, star
from svg import fill, glow, join, line, mirrored, picture, place, solid, vertical
from treasure import glint

BANNERS = (RED, PURPLE, SKY, GOLD, RUBY, ORANGE, PURPLE, SKY, RED)


def chair(colour=RUBY, frame=BRONZE):
    """A high-backed seat with a cushion, its feet at the origin, about 90 wide and 150 high."""
    back = "M-34 -60L-40 -150Q0 -172 40 -150L34 -60Z"
    return join(solid(box(-44, -64, 88, 18, 6), shade(frame, 0.1)),
                solid("M-38 -46H38L32 0H22L20 -30H-20L-22 0H-32Z", shade(frame, 0.2)),
                solid(back, frame), solid("M-24 -70L-28 -138Q0 -152 28 -138L24 -70Z", colour),
                fill(star(0, -112, 12, 5), GOLD), solid(box(-40, -70, 80, 14, 7), light(colour, 0.2)))


def hall():
    wall = "#3b2f4d"
    seats = [place(chair(BANNERS[i]), 170 + 117.5 * i, 520 - (40 if i == 4 else 0), 1.1 if i == 4 else 0.9)
             for i in range(9)]
    banners = [place(things.banner(colour), 110 + 132.5 * i, 80, 0.9) for i, colour in enumerate(BANNERS)]
    carpet = fill("M560 720L600 420H680L720 720Z", shade(RED, 0.25))
    return join(fill(box(0, 0, WIDTH, FLOOR), vertical(shade(wall, 0.55), wall)), courses(0, 0, WIDTH, FLOOR, NIGHT, 40),
                floor("#4e425f", 74, (506, 556, 626)), glow(640, 360, 480, GOLD, 0.22), banners, carpet, seats,
                [place(brazier(ORANGE), x, 640, 1.5) for x in (70, 1210)])


def bridge():
    """A wooden bridge of five spans over a chasm, a post with a lantern at each span's end."""
    planks = "".join(f"M{x} 470h36v40h-36Z" for x in range(60, 1220, 44))
    posts = [solid(box(x - 9, 380, 18, 100, 4), shade(BRONZE, 0.2)) for x in range(100, 1200, 220)]
    lamps = [place(glow(0, 0, 40, GOLD, 0.6), x, 372) for x in range(100, 1200, 220)]
    rope = line("M100 392" + "".join(f"Q{x + 110} 440 {x + 220} 392" for x in range(100, 1000, 220)), INK, 4)
    return join(fill(box(0, 500, WIDTH, 220), vertical((0, NIGHT, 0.7), (1, NIGHT, 1))),
                solid(planks, BRONZE, width=3), posts, lamps, rope)


def sprites():
    yield "logbridge_scene", scene(3, bridge(), shade_opacity=0.45)
    yield "pvp_hall", picture(WIDTH, 720, hall())
    # A card of no grade, such as the player's own.
    yield "ui_star00", picture(120, 26, place(line(star(0, 0, 10, 4.5), STEEL, 2.5, 0.8), 60, 13))
    yield "chair_empty", picture(160, 180, place(chair(IRON), 80, 172, 1))
    yield "crest_pvp_victory", crest(laurel(), place(chair(RUBY), 0, 70, 0.8),
                                     place(crossed(sword(5), sword(5)), 0, 10, 1.5), glint(-130, 30, 14),
                                     glint(128, 44, 18), fill(star(0, -96, 20, 9), GOLD))
    yield "crest_pvp_defeat", crest(place(chair(shade(STEEL, 0.3)), 0, 74, 0.8),
                                    place(shield(1, shade(IRON, 0.2)), 0, 8, 1.2),
                                    mirrored(line("M60 -60L96 -90", INK, 6)))
