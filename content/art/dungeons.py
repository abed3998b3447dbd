"""The weekday dungeon's hall and gate: seven banners for the seven days, and a gate that opens on the day's guardian."""

import random

import things
from buildings import brazier, courses
from interiors import FLOOR, floor
from landscape import WIDTH, row
from nature import crystal, stalagmite
from palette import BLUE, GOLD, GREEN, INK, NIGHT, ORANGE, PURPLE, RED, SKY, STONE, TEAL, light, shade
from shapes import arch, box, disc, polar, twinkle
from svg import clip, fill, glow, inked, join, line, picture, place, radial, soft, vertical
from symbols import moon, sun
from treasure import jewel

# From Sunday, the colours of the days' lands: crystal cave, graveyard, volcano, coast, forest, clockwork, ruins.
DAY_COLOURS = [PURPLE, TEAL, RED, BLUE, GREEN, GOLD, ORANGE]
ROCK = "#5e5470"


def gateway(width, height, light_colour=SKY):
    """A stone arch on the origin, open on a glowing way down."""
    frame = arch(0, 0, width + 56, height + 28)
    opening = arch(0, 0, width, height)
    stones = "".join(f"M{x:.1f} {y:.1f}L{x2:.1f} {y2:.1f}" for x, y, x2, y2 in (
        (*polar(0, -height + width / 2, width / 2, turn), *polar(0, -height + width / 2, width / 2 + 28, turn))
        for turn in range(-90, 91, 30)))
    steps = [fill(box(-width / 2 + 14 * i, -18 - 16 * i, width - 28 * i, 16), shade(ROCK, 0.55 - 0.06 * i))
             for i in range(4)]
    return join(inked(frame, vertical(light(ROCK, 0.25), ROCK), 5, INK), line(stones, shade(ROCK, 0.5), 3),
                inked(opening, radial(light(light_colour, 0.7), light_colour, NIGHT, centre=(0.5, 0.35)), 4),
                clip(opening, steps, glow(0, -height * 0.55, width * 0.55, light_colour, 0.7)))


def day_gems(radius, top):
    """The seven days set round the top of an arch, Sunday on the left."""
    return [jewel(*polar(0, top, radius, turn), 13, colour) for turn, colour in zip(range(-90, 91, 30), DAY_COLOURS)]


def hall():
    chance = random.Random(8)
    wall = "#3a3450"
    banners = [place(things.banner(colour), 96 + 181 * i, 86, 1.15) for i, colour in enumerate(DAY_COLOURS) if i != 3]
    return join(fill(box(0, 0, WIDTH, FLOOR), vertical(shade(wall, 0.55), wall)), courses(0, 0, WIDTH, FLOOR, NIGHT, 40),
                floor("#54486a", 74, (506, 556, 626)), glow(640, 330, 460, SKY, 0.35),
                place(gateway(300, 330), 640, FLOOR), place(day_gems(176, FLOOR - 180), 640, 0),
                place(things.banner(DAY_COLOURS[3]), 640, 56, 0.9), banners,
                [place(brazier(colour), x, 560, 1.6) for x, colour in ((380, ORANGE), (900, ORANGE))],
                [place(stalagmite(shade(STONE, 0.3)), x, 720, scale) for x, scale in ((40, 1.4), (1240, 1.2))],
                [place(crystal(colour), x, y, scale) for colour, x, y, scale in (
                    (PURPLE, 150, 706, 1.6), (TEAL, 1130, 712, 1.5), (SKY, 250, 716, 1))],
                row(chance, [fill(twinkle(0, 0, 7), light(SKY, 0.6))], 20, (60, 420), (0.4, 1.1)))


def gate():
    """The day picture: a seal of the week on the gate, the sun and the moon at its heart and a gem for each day."""
    gems = [jewel(*polar(220, 150, 122, turn), 15, colour)
            for turn, colour in zip(range(-180, 1, 30), DAY_COLOURS)]
    heart = disc(220, 150, 96)
    return join(glow(220, 150, 200, SKY, 0.5),
                inked(disc(220, 150, 140), radial(light(ROCK, 0.35), ROCK, shade(ROCK, 0.3)), 6),
                line(disc(220, 150, 108), GOLD, 6),
                inked(heart, radial(light(SKY, 0.8), SKY, BLUE), 4),
                clip(heart, fill(box(220, 40, 120, 220), NIGHT, 0.85)),
                place(sun(), 178, 150, 0.8), place(moon(), 262, 150, 0.72), gems,
                place(crystal(PURPLE), 48, 298, 0.9), place(crystal(TEAL), 392, 298, 0.8))


def sprites():
    yield "day_dungeon_background", picture(WIDTH, 720, hall())
    yield "day_dungeon_gate", picture(440, 300, gate())
