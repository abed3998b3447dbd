"""Hair and beards, drawn about the middle of a head that is 62 wide and looks to the right."""

from palette import GOLD, light, shade
from pen import chip, egg, fluff, form, group, line, put

_DOME = "M-34 12C-47 -51 47 -53 36 6"
_SIDEBURN = "L-25 3Q-28 11 -34 12Z"
# The hair over the skull, by how it falls on the forehead.
FRINGES = {
    "messy": _DOME + "Q33 -4 29 -11Q27 -5 23 -3Q21 -11 16 -16Q14 -6 8 0Q6 -9 2 -16Q-3 -7 -11 -4L-11 -12Q-19 -4 -20 11"
    + _SIDEBURN,
    "parted": _DOME + "Q34 14 31 19Q31 -6 11 -22Q5 -7 -15 -3Q-18 8 -16 22Q-25 15 -26 4" + _SIDEBURN,
    "straight": _DOME + "L33 16Q32 2 29 -5L17 -5L15 -12L13 -5L-3 -5L-5 -12L-7 -5L-17 -4Q-18 8 -17 20Q-25 16 -26 4"
    + _SIDEBURN,
    "swept": _DOME + "Q30 -2 28 -8L27 -2Q16 -5 12 -12L12 -2Q-4 -6 -9 -18Q-17 -8 -19 12" + _SIDEBURN,
    "short": _DOME + "Q32 -8 27 -16Q14 -12 8 -19Q-2 -12 -14 -16Q-20 -6 -20 9" + _SIDEBURN,
}


def fringe(style, colour):
    shine = line("M-22 -21Q-17 -26 -11 -27M-4 -28L3 -28.5M10 -28Q18 -27 23 -23", light(colour, 0.55), 3.2, 0.85)
    strands = line("M2 -16Q0 -21 1 -24M-14 -12Q-15 -17 -13 -21M19 -14L17 -21", shade(colour, 0.35), 1.1)
    return form(FRINGES[style], colour, shine, strands, depth=3.5)


def _lock(data, colour, strands):
    return form(data, colour, line(strands, shade(colour, 0.4), 1.2), depth=4)


def _tail(colour):
    return group(_lock("M2 2C-4 -18 -30 -14 -27 12C-25 28 -26 38 -33 46Q-20 46 -15 38L-15 48C0 36 -6 16 2 2Z", colour,
                       "M-8 -2Q-20 6 -17 30"), chip(egg(-1, 0, 4, 5.5), GOLD))


def _braid(colour):
    return group(chip("M0 26Q-8 34 -2 43Q8 36 0 26Z", colour),
                 [form(egg(0, y, 7 - y / 14, 6.5), colour, depth=2) for y in (22, 12, 2)], chip(egg(0, 28, 4, 2), GOLD))


def tufts(style, colour):
    """What stands up from the skull, and so is hidden by most hats."""
    return {
        "spiky": lambda: form("M-32 10L-46 2L-37 -6L-51 -19L-35 -22L-42 -41L-22 -35L-18 -54L-4 -39L10 -55L15 -37"
                              "L34 -43L30 -27L44 -22L32 -8Z", colour),
        "tousled": lambda: form("M-32 8L-43 4L-36 -6L-45 -14L-30 -24L-12 -34Q-14 -44 -20 -47Q-5 -47 0 -37"
                                "Q4 -46 14 -46L10 -33Z", colour),
        "bun": lambda: form(egg(-27, -29, 15), colour, line("M-37 -30Q-30 -41 -19 -36", shade(colour, 0.4), 1.2)),
        "topknot": lambda: put(_tail(colour), -8, -39, 0.7, 55),
        "curls": lambda: form(fluff(-1, -6, 40, 33, 11), colour),
        "mane": lambda: form(fluff(-2, -3, 52, 47, 12, 0.62, 0.3), colour, depth=5),
    }.get(style, group)()


def fall(style, colour):
    """What hangs behind the body, and swings."""
    deep = shade(colour, 0.1)
    return {
        "long": lambda: _lock("M-32 -14C-46 10 -38 36 -50 56Q-40 58 -34 52L-33 62Q-22 60 -17 54L22 52L30 56"
                              "C38 36 40 10 33 -12Z", deep, "M-33 10Q-31 34 -34 52M-24 24L-22 50M30 20L27 46"),
        "wavy": lambda: _lock("M-32 -14C-48 4 -36 16 -45 28C-54 42 -44 48 -50 56Q-34 66 -22 56L24 54C42 54 40 40 36 32"
                              "C44 18 38 4 33 -12Z", deep, "M-33 14C-30 26 -44 36 -35 52M-24 28Q-30 42 -24 54"),
        "bob": lambda: _lock("M-33 -14C-46 6 -44 30 -26 31L26 30C42 28 42 4 34 -12Z", deep, "M-34 8Q-35 22 -28 29"),
        "ponytail": lambda: put(_tail(colour), -29, -21, 1.1, 8),
        "twintails": lambda: group(put(_tail(colour), -32, -14, 0.95), put(_tail(deep), 30, -15, 0.8, 8, flip=True)),
        "braids": lambda: group(put(_braid(colour), -29, 15, turn=18), put(_braid(deep), 27, 16, 0.9, -8)),
    }.get(style, group)()


def beard(style, colour):
    tip = {"short": 33, "full": 44, "long": 58}[style]
    outline = f"M-22 8Q-14 20 0 18Q10 13 19 18Q28 18 32 9C36 26 24 {tip - 8} 9 {tip}C-10 {tip - 4} -26 26 -22 8Z"
    whiskers = line(f"M0 28L3 {tip - 6}M17 28L14 {tip - 7}", shade(colour, 0.35), 1.1)
    return group(form(outline, colour, whiskers, line("M6 24Q10 27 14 24")),
                 chip("M10 16Q0 13 -5 23Q5 24 10 19Q15 24 24 22Q19 13 10 16Z", light(colour, 0.15)))
