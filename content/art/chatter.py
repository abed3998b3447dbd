"""The chat channels, the report and like buttons of lines and posts, and the pictures of empty talk and boards."""

import symbols
import things
from clans import FIELDS, crest_shield
from palette import CREAM, GOLD, GREEN, ORANGE, PINK, RED, SKY, WHITE, shade
from shapes import box, disc
from svg import fill, icon, join, line, place, solid
from symbols import badged
from treasure import crown, feather, glint


def bubble(colour=WHITE, dots=SKY):
    """A speech bubble of that colour, with three dots of talk."""
    outline = "M-24 -36H24Q44 -36 44 -16V4Q44 24 24 24H-4L-26 42L-22 24Q-44 24 -44 4V-16Q-44 -36 -24 -36Z"
    return solid(outline, colour, fill("".join(disc(x, -6, 6.5) for x in (-20, 0, 20)), dots), width=4)


def like():
    return join(symbols.heart(PINK), glint(-30, -30, 12), glint(32, 26, 9))


def report():
    sign = "M0 -42L44 36H-44Z"
    return join(solid(sign, ORANGE, width=5), line("M0 -14V10M0 22V23", shade(RED, 0.3), 10))


def channels():
    return {
        "normal": bubble(),
        "clan": badged(bubble(CREAM, GREEN), crest_shield(FIELDS[1], crown())),
        "server": badged(bubble(WHITE, ORANGE), things.globe()),
    }


def empty_talk():
    """Two quiet bubbles, for a channel without lines."""
    return join(place(bubble(CREAM, shade(CREAM, 0.25)), -12, -8, 0.8), place(bubble(WHITE, shade(WHITE, 0.2)), 20, 18, 0.55))


def empty_board():
    """A blank note pinned with a quill, for a board without posts."""
    note = box(-34, -40, 68, 80, 6)
    return join(solid(note, CREAM, line("M-20 -18H20M-20 -2H20M-20 14H6", shade(CREAM, 0.2), 4)),
                solid(disc(0, -40, 7), RED, depth=2), place(feather(GOLD), 24, 10, 0.6))


def sprites():
    yield "icon_like", icon(like(), size=48)
    yield "icon_report", icon(report(), size=48)
    for name, drawing in channels().items():
        yield f"chat_channel_{name}", icon(drawing, size=64)
    yield "chat_empty", icon(empty_talk(), size=120)
    yield "board_empty", icon(empty_board(), size=120)
