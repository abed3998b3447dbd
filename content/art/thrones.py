"""The server war's thrones and their ranks, the 5-win board, and the plaque for a siege battle's shared boss."""

import random

from armoury import crossed, shield, sword
from buildings import brazier, courses
from palette import (BLUE, BRONZE, GOLD, GREEN, INK, NAVY, NIGHT, PURPLE, RED, RUBY, SILVER, SKY, STONE, WHITE, WOOD,
                     YELLOW, light, mix, shade)
from shapes import box, disc, oval, polar, polygon, star
from sieges import BAR, HEIGHT, SERVER_COLOURS, WIDTH
from svg import fill, glow, icon, inked, join, line, mirrored, picture, place, scaled, solid, tube, vertical
from things import banner
from treasure import crown
from wars import chair
from world_map import bush_tree, marker

METALS, CUSHIONS = (BRONZE, SILVER, GOLD), (RED, BLUE, PURPLE)
# The 5-win board: six by six cells of this many units.
BOARD_SIDE, CELL = 6, 100


def dais(metal, stone=STONE):
    """Three steps of stone edged with the throne's metal, about 230 wide and 66 high, on the origin."""
    return join(solid(box(-50 - 25 * step, -22 * (3 - step), 100 + 50 * step, 24, 5), stone,
                      fill(box(-50 - 25 * step, -22 * (3 - step), 100 + 50 * step, 6), metal)) for step in range(3))


def throne(rank):
    """A high seat on a dais under its crown: bronze, silver or gold."""
    metal, cushion = METALS[rank], CUSHIONS[rank]
    rays = fill("".join(polygon((polar(0, -150, 150, turn - 7), (0, -150), polar(0, -150, 150, turn + 7)))
                        for turn in range(0, 360, 30)), light(metal, 0.4), 0.35)
    return join(glow(0, -150, 130 + 20 * rank, light(metal, 0.3), 0.7), rays if rank == 2 else "",
                mirrored(place(banner(cushion), 96, -120, 0.8), tube("M96 -160V-66", WOOD, 6)),
                dais(metal), place(chair(cushion, metal), 0, -66, 1.15),
                place(crown(metal, (RUBY, SKY, RUBY)[rank]), 0, -250, 0.7))


def rank_badge(rank):
    """The throne's rank: a roundel of its metal with a seat on it, over a ribbon of one to three stars."""
    metal = METALS[rank]
    stars = "".join(star(20 * (i - rank / 2), 30, 10, 4.5) for i in range(rank + 1))
    ribbon = "M-44 18H44L38 30L44 42H-44L-38 30Z"
    return icon(solid(disc(0, -8, 40), metal, fill(disc(0, -8, 30), shade(metal, 0.25))),
                place(chair(CUSHIONS[rank], light(metal, 0.3)), 0, 20, 0.4),
                solid(ribbon, shade(CUSHIONS[rank], 0.2)), inked(stars, YELLOW, 2, INK))


def cell_centre(cell):
    """A board cell's centre on the picture: cell 0 at the top left, six to a row."""
    row, column = divmod(cell, BOARD_SIDE)
    return 640 + (column - 2.5) * CELL, (HEIGHT + BAR) / 2 + (row - 2.5) * CELL


def board_cell(cell):
    x, y = cell_centre(cell)
    lawn = ("#7ccf52", "#66bb48")[(cell // BOARD_SIDE + cell) % 2]
    tile = box(x - CELL / 2 + 5, y - CELL / 2 + 5, CELL - 10, CELL - 10, 12)
    return join(solid(tile, lawn, fill(oval(x, y + 24, 34, 11), shade(lawn, 0.12)),
                      line(f"M{x - 30:g} {y - 26:g}l3 -5l3 5l3 -5l3 5M{x + 18:g} {y - 32:g}l3 -5l3 5l3 -5l3 5",
                           shade(lawn, 0.25), 2), depth=4, width=3))


def board():
    """The 5-win field: thirty-six lawns in a walled yard between the six servers' banners."""
    chance = random.Random(36)
    half = BOARD_SIDE * CELL / 2 + 22
    centre_x, centre_y = cell_centre(0)[0] + 2.5 * CELL, cell_centre(0)[1] + 2.5 * CELL
    yard = box(centre_x - half, centre_y - half, 2 * half, 2 * half, 18)
    banners = [place(join(tube("M0 -70V60", WOOD, 7), place(banner(colour), 0, -20, 1.1)), x, y)
               for (x, y), colour in zip(((250, 240), (250, 420), (250, 600), (1030, 240), (1030, 420), (1030, 600)),
                                         SERVER_COLOURS)]
    trees = [place(bush_tree(chance.choice((GREEN, "#4db85c", "#9adc50"))), x, y, chance.uniform(0.3, 0.38))
             for x, y in sorted(((chance.uniform(20, 1260), chance.uniform(110, 720)) for _ in range(140)),
                                key=lambda spot: spot[1]) if abs(x - 640) > half + 90 and abs(x - 250) > 60
             and abs(x - 1030) > 60]
    return join(fill(box(0, 0, WIDTH, HEIGHT), vertical("#5fb04a", "#4d9a40")),
                line("".join(f"M{chance.uniform(0, WIDTH):.0f} {chance.uniform(0, HEIGHT):.0f}l3 -5l3 5l3 -5l3 5"
                             for _ in range(260)), shade("#5fb04a", 0.2), 2),
                trees, banners, place(fill(yard, INK, 0.25), 0, 10),
                solid(yard, STONE, courses(centre_x - half, centre_y - half, 2 * half, 2 * half, STONE, 26), depth=8),
                solid(box(centre_x - half + 14, centre_y - half + 14, 2 * half - 28, 2 * half - 28, 10),
                      shade(WOOD, 0.3), depth=-4), [board_cell(cell) for cell in range(BOARD_SIDE ** 2)],
                [place(brazier(), x, y, 0.5) for x in (250, 1030) for y in (150, 690)])


def siege_panel():
    """A stretchable plaque for the shared boss's name and bar, held between two towers that bear the siege's arms."""
    width, height = 512, 112
    plaque = box(40, 26, width - 80, height - 34, 12)
    tower_ = "M4 108V14h12v-10h14v10h12v-10h14v10h12V108Z"
    end = join(solid(tower_, STONE, courses(4, 14, 64, 94, STONE, 16), depth=4, width=3),
               place(crossed(sword(3), sword(3)), 36, 60, 0.8), place(shield(3, RED), 36, 64, 0.5))
    return picture(width, height, place(fill(plaque, INK, 0.35), 0, 4),
                   inked(plaque, vertical(NAVY, mix(NAVY, NIGHT, 0.7)), 3),
                   line(box(47, 32, width - 94, height - 46, 8), GOLD, 2, 0.8),
                   fill(box(47, 32, width - 94, 14, 7), WHITE, 0.08),
                   end, place(end, width, 0, flip=True), slices=(88, 48, 88, 24))


def sprites():
    for rank in range(3):
        yield f"ui_throne_{rank}", marker(shade(CUSHIONS[rank], 0.15), scaled(throne(rank), 0.84))
        yield f"ui_throne_rank_{rank}", rank_badge(rank)
    yield "ui_siege_board", picture(WIDTH, HEIGHT, board())
    yield "ui_siege_panel", siege_panel()
