"""The three towns behind the lobby, and the stands that the party is shown on."""

import random

import armoury
import things
from buildings import (CASTLE_STONE, barrel, bunting, castle, courses, fence, fountain, gabled_house, lamp, lighthouse,
                       long_house, ship, stall, tower, windmill)
from landscape import WIDTH, Landscape, paved, row, strip_pictures, wrapped
from nature import SNOW, bush, cloud, flower, moon, mountain, palm, pine, sun, tree, tuft
from palette import BLUE, CREAM, GOLD, GREEN, NIGHT, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, light, shade
from shapes import box, oval
from svg import fill, inked, join, line, picture, place, scaled, soft, vertical
from treasure import coin

STREET_WIDTH = 2 * WIDTH


def street(roofs, walls, plant, landmark, snowy=False):
    """Two screens of house fronts round a square with a fountain."""
    signs = (things.drumstick(), things.anvil(), things.potion(RED), things.book(), armoury.shield(), coin(), None)
    fronts = ((150, long_house), (385, gabled_house), (895, gabled_house), (1130, long_house), (1500, gabled_house),
              (1730, long_house), (2330, gabled_house))
    houses = [(x, draw(roofs[i % len(roofs)], walls[i % len(walls)], signs[i], snowy))
              for i, (x, draw) in enumerate(fronts)]
    behind = [(x, plant) for x in (0, 510, 775, 1320, 1900, 2180, 2470)]
    before = [(640, fountain()), (1335, stall(roofs[0], ORANGE)), (2050, landmark), (2480, stall(roofs[1], GREEN)),
              *((x, lamp()) for x in (284, 996, 1602, 2210)), *((x, barrel()) for x in (488, 1250, 1870))]
    return join([wrapped(prop, x, 451, reach=150, width=STREET_WIDTH) for x, prop in behind],
                place(bunting(340), 470, 268), place(bunting(200), 1225, 285),
                [place(prop, x, 453) for x, prop in houses + before])


def square(town, chance):
    """A wide pavement for the walkers, with a lawn before it."""
    return join(fill(box(0, 452, WIDTH, 250), vertical(light(town.road, 0.1), town.road)),
                paved(chance, town.road, 466, 12),
                fill(box(0, 452, WIDTH, 22), vertical((0, NIGHT, 0.22), (1, NIGHT, 0))),
                fill(box(0, 690, WIDTH, 230), vertical(town.land, shade(town.land, 0.4))),
                fill(box(0, 680, WIDTH, 14), CASTLE_STONE),
                line(f"M0 680H{WIDTH}M0 694H{WIDTH}", shade(town.road, 0.45), 2),
                line("".join(f"M{x} 680l-5 14" for x in range(20, WIDTH, 64)), shade(town.road, 0.4), 2),
                row(chance, town.scatter, 30, (722, 860), (0.8, 1.2), 40),
                row(chance, town.verge, 8, (730, 770), (0.9, 1.2), 70))


def towns():
    lawn = [tuft("#4aa444"), flower(WHITE), flower(PINK), flower(YELLOW)]
    yield (Landscape(("#3f9ff0", "#86d2ff", "#e2f7ff"), "#72c850", "#e2cca4",
                     [mountain("#6c9fd0", SNOW), mountain("#68b0a0"), scaled(castle(), 0.72)], [],
                     [bush(GREEN, PINK), bush("#4db85c", WHITE)], lawn, place(sun(), 1060, 170)),
           street((RED, BLUE, ORANGE, TEAL), (CREAM, "#ffe4cc"), tree(), scaled(windmill(), 1.25)))
    yield (Landscape(("#6a7ad8", "#ffb49c", "#ffe6b0"), "#8cc45c", "#e6bc98",
                     [ship(), scaled(mountain("#8a6ca0"), 0.6), scaled(ship(), 0.7)], [],
                     [bush("#43b55a", RED), barrel()],
                     lawn, place(sun("#ffe0a0"), 640, 310, 1.2), cloud("#fff0dc", "#f0a090"), water="#3f98d0"),
           street((BLUE, TEAL, "#e8705c"), (WHITE, "#ffe0e0", "#fff0b8"), palm(), scaled(lighthouse(), 1.25)))
    yield (Landscape(("#141a4c", "#2e3f8c", "#7c8cd0"), "#d4e2fa", "#98a4cc",
                     [mountain("#3c4c94", SNOW), mountain("#4a5aa4", SNOW), scaled(castle(PURPLE), 0.72)], [],
                     [bush(SNOW), fence()], [tuft("#a8c0ea")], place(moon(), 1000, 190, 0.8),
                     cloud("#56619f", "#2e3f8c"),
                     stars=True),
           street((PURPLE, RED, "#3a8f86"), ("#e8c8a0", "#dcd0e8"), scaled(pine("#2f7078", SNOW), 1.25),
                  scaled(tower(200, PURPLE), 1.05), snowy=True))


def stand(width, carpet):
    """A round stone step with a gold-edged carpet."""
    r, depth = width / 2 - 3, min(width * 0.14, 46)
    side = f"M{-r} 0v16a{r} {depth} 0 0 0 {2 * r} 0v-16Z"
    return picture(width, round(2 * depth + 24), place(
        [soft(side, shade(CASTLE_STONE, 0.15), courses(-r, -60, 2 * r, 140, CASTLE_STONE, 30), depth=0),
         soft(oval(0, 0, r, depth), CASTLE_STONE, depth=0),
         inked(oval(0, 0, r * 0.9, depth * 0.8), vertical(shade(carpet, 0.15), light(carpet, 0.15)), 3, GOLD)],
        width / 2, depth + 3))


def sprites():
    for index, (town, fronts) in enumerate(towns()):
        chance = random.Random(index)
        strips = [town.sky_strip(chance), town.distant_strip(chance), fronts, square(town, chance)]
        yield from strip_pictures(f"town_{index}", strips, (WIDTH, WIDTH, STREET_WIDTH, WIDTH))
        yield f"town_{index}", picture(WIDTH, 720, strips, view=(0, 70, WIDTH, 720))
    yield "lobby_ground", stand(760, RED)
    yield "pedestal", stand(180, BLUE)
