"""The pictures that particles are made of. Each is drawn within 50 of its middle and points to the right."""

from typing import NamedTuple

import ornaments as orn
import svg
from palette import CREAM, GOLD, GREEN, INK, ORANGE, RED, SILVER, WHITE, WOOD, YELLOW, light
from pen import chip, finish, flat, fluff, form, gleam, group, line, put, rod
from shapes import disc, polar, star, twinkle


class Element(NamedTuple):
    deep: str
    bright: str
    mote: object  # what flies off it
    fall: int  # how far its motes sink; flames rise


_ROCK = "M-12 -4L-5 -12L7 -11L13 -1L8 10L-6 12L-13 5Z"
ELEMENTS = {
    "water": Element("#1f7ff0", "#7fe3ff", form("M0 -15C14 2 11 13 0 13C-11 13 -14 2 0 -15Z", "#58c4ff",
                                                gleam(3, 3, 2, 4)), 60),
    "fire": Element("#f03c1e", "#ffc53d", put(orn.flame(), 0, 14, 0.82), -40),
    "wind": Element("#19b56a", "#b4ffb0", put(orn.leaf(GREEN), 0, 14, 1.1), 0),
    "light": Element("#ffb01f", "#fff7a8", group(flat(twinkle(0, 0, 17), GOLD), flat(twinkle(0, 0, 11), WHITE)), -10),
    "dark": Element("#5a22b8", "#dc8cff", orn.crescent("#b06cf5"), -25),
    "earth": Element("#a8602a", "#ffd98a", form(_ROCK, "#c79560"), 80),
}


def _layered(data, element, x=0):
    """One shape three times over, shrinking towards (x, 0) from the deep colour to a white core."""
    return [svg.place(svg.fill(data, colour), x * (1 - size), 0, size)
            for colour, size in ((element.deep, 1), (element.bright, 0.78), (WHITE, 0.5))]


def _fading(colour, opacity=1):
    """Paint that fades out to the left, as a trail does."""
    return svg.horizontal((0, colour, 0), (0.7, colour, opacity))


def _column(half):
    foot = f"{44 + half / 7:.1f}"
    return f"M{-half} -50L{half} -50L{half} 44C{half} {foot} {-half} {foot} {-half} 44Z"


def _of_element(element):
    deep, bright = element.deep, element.bright
    arrow = group(rod("M-26 0L34 0", WOOD, 2.4), chip("M30 -6L47 0L30 6L33 0Z", SILVER),
                  chip("M-34 -7L-22 -7L-15 0L-22 7L-34 7L-28 0Z", deep))
    beam = [svg.fill(_column(half), svg.vertical((0, colour, 0), (0.45, colour, opacity)))
            for half, colour, opacity in ((48, deep, 0.45), (36, bright, 0.8), (18, WHITE, 0.95))]
    return {
        "mote": svg.place(finish(element.mote, weight=0.55), scale=2.8),
        "arrow": [svg.fill("M-50 0L36 -11Q56 0 36 11Z", _fading(bright, 0.85)), finish(arrow, weight=0.7)],
        "comet": _layered("M-50 -4L-18 -10L-34 -22L22 -24C56 -22 56 22 22 24L-30 20L-16 10Z", element, 28),
        "rock": svg.place(finish(form(_ROCK, light(deep, 0.2), line("M-6 -4L0 0L-1 7M0 0L7 -4", bright)), weight=0.7),
                          scale=3.2),
        "slash": [svg.fill(f"M-24 -48C68 -42 68 42 -24 48C{inner} 30 {inner} -30 -24 -48Z", colour)
                  for inner, colour in ((20, deep), (34, bright), (52, WHITE))],
        "impact": _layered(fluff(0, 0, 49, 49, 9, 0.12), element),
        "beam": beam,
        "whirl": [svg.line("M-42 -8C-60 44 58 46 44 -10C36 -40 -14 -40 -24 -18", colour, width)
                  for colour, width in ((deep, 11), (bright, 7), (WHITE, 2.5))],
    }


def _rays():
    wedges = "".join("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(*polar(0, 0, 50, turn - 7), *polar(0, 0, 50, turn + 7))
                     for turn in range(0, 360, 30))
    return svg.fill(wedges, svg.radial((0.2, WHITE, 1), (1, WHITE, 0)))


def all_sprites():
    """By name. The white ones are tinted by their emitters."""
    plain = {
        "glow": svg.glow(0, 0, 50, WHITE, 1),
        "ring": [svg.line(disc(0, 0, 43), WHITE, 11, 0.35), svg.line(disc(0, 0, 45), WHITE, 4)],
        "sigil": [svg.glow(0, 0, 50, WHITE, 0.5), svg.line(disc(0, 0, 47), WHITE, 3.5),
                  svg.line(disc(0, 0, 39) + star(0, 0, 39, 20, 8) + disc(0, 0, 13), WHITE, 2)],
        "spark": svg.fill(twinkle(0, 0, 50), WHITE),
        "streak": svg.fill("M-50 0L30 -40L50 0L30 40Z", _fading(WHITE)),
        "rays": _rays(),
        "puff": [svg.fill(fluff(0, 0, 40, 38, 7, 1.4), "#cfcbe6"), svg.fill(fluff(3, -5, 33, 31, 7, 1.4), WHITE)],
        "plus": svg.inked("M-13 -42H13V-13H42V13H13V42H-13V13H-42V-13H-13Z", "#6ff08a", 9, WHITE),
        "chevron": svg.inked("M0 -36L42 6V36L0 -4L-42 36V6Z", WHITE, 6, "#b8b0c8"),
        "bubble": [svg.fill(disc(0, 0, 48), svg.radial((0.6, WHITE, 0.05), (1, WHITE, 0.65))),
                   svg.line(disc(0, 0, 48), WHITE, 1.6),
                   svg.line("M12 -38Q30 -32 37 -15", WHITE, 4)],
        "star": svg.solid(star(0, 3, 45), YELLOW, width=7),
        "coin": svg.solid(disc(0, 0, 44), GOLD, svg.line(disc(0, 0, 30), ORANGE, 5), svg.fill(star(0, 1, 20), CREAM),
                          width=8),
        "shield": svg.solid("M0 -45Q18 -32 38 -35C42 8 26 34 0 46C-26 34 -42 8 -38 -35Q-18 -32 0 -45Z", "#6fc4ff",
                            svg.fill(twinkle(0, 0, 28), WHITE), width=5),
        "alert": [svg.solid("M0 -44L47 40H-47Z", RED, width=6), svg.line("M0 -14V12M0 27V27.5", WHITE, 10)],
        "cross": [svg.line("M-34 -34L34 34M34 -34L-34 34", colour, width) for colour, width in ((INK, 26), (RED, 17))],
    }
    return plain | {f"{shape}_{name}": drawing for name, element in ELEMENTS.items()
                    for shape, drawing in _of_element(element).items()}
