"""The stand-in video's picture: an open chest of rubies on a little stage between curtains, with confetti."""

from palette import GOLD, NIGHT, PINK, PURPLE, RED, RUBY, SKY, WOOD, YELLOW, light, shade
from shapes import box, star
from svg import fill, glow, inked, join, line, picture, place, solid, vertical
from treasure import chest, coin, gem, gift

WIDTH, HEIGHT = 640, 360
FLOOR = 292


def curtains():
    left = "M0 0H150C130 90 120 200 96 320H0Z"
    right = f"M{WIDTH} 0H{WIDTH - 150}C{WIDTH - 130} 90 {WIDTH - 120} 200 {WIDTH - 96} 320H{WIDTH}Z"
    folds = [line(f"M{x} 0C{x - 6} 120 {x - 14} 220 {x - 24} 316", shade(RED, 0.35), 4) for x in (40, 90)]
    folds += [line(f"M{WIDTH - x} 0C{WIDTH - x + 6} 120 {WIDTH - x + 14} 220 {WIDTH - x + 24} 316", shade(RED, 0.35), 4)
              for x in (40, 90)]
    valance = solid(box(-10, -6, WIDTH + 20, 44, 10), shade(RED, 0.1), depth=4)
    return join(inked(left, vertical(light(RED, 0.15), shade(RED, 0.2)), 4),
                inked(right, vertical(light(RED, 0.15), shade(RED, 0.2)), 4), folds, valance,
                [fill(star(x, 18, 9), GOLD) for x in range(40, WIDTH, 80)])


def stage():
    plank = line(f"M70 {FLOOR + 18}H{WIDTH - 70}", shade(WOOD, 0.4), 3)
    boards = solid(box(60, FLOOR, WIDTH - 120, 40, 6), WOOD, plank)
    return join(boards, fill(box(60, FLOOR + 40, WIDTH - 120, 28), shade(WOOD, 0.45)))


def confetti():
    colours = (YELLOW, SKY, PINK, GOLD, PURPLE)
    spots = ((190, 80), (250, 60), (330, 92), (410, 64), (460, 110), (220, 140), (430, 160), (300, 54))
    return [fill(box(x, y, 12, 7, 2), colours[i % len(colours)]) for i, (x, y) in enumerate(spots)]


def scene():
    backdrop = fill(box(0, 0, WIDTH, HEIGHT), vertical(light(NIGHT, 0.25), NIGHT))
    return join(backdrop, glow(WIDTH / 2, 190, 190, YELLOW, 0.55), stage(), confetti(),
                place(chest(WOOD, GOLD, loot=gem(RUBY)), WIDTH / 2, FLOOR - 36, 1.9),
                place(gift(), 200, FLOOR - 40, 0.9), place(coin(), 446, FLOOR - 34, 0.7),
                place(gem(RUBY), 500, FLOOR - 30, 0.55), curtains())


def sprites():
    yield "ad_video", picture(WIDTH, HEIGHT, scene())
