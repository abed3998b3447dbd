"""What floats over the units of a battle."""

from palette import INK, ORANGE, RED, WHITE
from shapes import box, star
from svg import fill, inked, picture, radial, vertical


def sprites():
    # Both halves of a hit point bar are white, to be tinted.
    yield "unit_bar", picture(24, 13, inked(box(1, 1, 22, 11, 4), vertical("#9a9a9a", WHITE), 2), slices=(6, 5, 6, 5))
    yield "unit_bar_fill", picture(20, 9, fill(box(0, 0, 20, 9, 3), vertical(WHITE, WHITE, "#bdbdbd")),
                                   slices=(3, 3, 3, 3))
    burst = inked(star(0, 0, 46, 29, points=10, turn=9), radial(ORANGE, ORANGE, RED), 3, INK)
    yield "critical_burst", picture(84, 56, f'<g transform="scale(1 0.66)">{burst}</g>', view=(-50, -33, 100, 66))
