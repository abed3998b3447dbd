"""Friend and letter controls, and the quiet pictures of empty friend lists."""

import things
from palette import GREEN, RED, SKY, WHITE
from shapes import disc
from svg import icon, line, place, solid, tube
from symbols import badged
from treasure import gift


def answer(colour, mark):
    return [solid(disc(0, 0, 42), colour, width=5), tube(mark, WHITE, 16, 5)]


def plane():
    """A paper dart in flight, its fold shaded."""
    return place([solid("M-44 2L44 -36L8 40L-4 12Z", WHITE), solid("M-4 12L44 -36L4 22Z", SKY, depth=2),
                  line("M-44 2L-4 12L44 -36", SKY, 3)], turn=-6)


def share():
    """Three linked dots, the sign of passing a thing on."""
    dots = ((-28, 0), (26, -28), (26, 28))
    links = line("M-28 0L26 -28M-28 0L26 28", WHITE, 9)
    return [line("M-28 0L26 -28M-28 0L26 28", "#2b1d2e", 15), links,
            *(solid(disc(x, y, 15), SKY, width=4) for x, y in dots)]


def controls():
    accept = answer(GREEN, "M-22 2L-6 18L22 -16")
    refuse = answer(RED, "M-17 -17L17 17M17 -17L-17 17")
    return {
        "friend_accept": badged(things.bust(), accept),
        "friend_refuse": badged(things.bust(), refuse),
        "friend_remove": badged(things.bust(), answer(RED, "M-20 0H20")),
        "friend_add": badged(things.bust(), answer(GREEN, "M-19 0H19M0 -19V19")),
        "send": plane(),
        "share": share(),
    }


def sprites():
    for name, drawing in controls().items():
        yield f"icon_{name}", icon(drawing, size=48)
    yield "ui_letter_gift", icon(place(things.envelope(), -8, -6, 0.92), place(gift(), 26, 24, 0.5), size=80)
    yield "friends_empty", icon(things.friends(), size=120)
    yield "requests_empty", icon(place(things.envelope(), -6, -10, 0.9), place(things.bust(), 28, 26, 0.46), size=120)
    yield "search_empty", icon(place(things.friends(), -8, -6, 0.9), place(things.lens(), 26, 24, 0.56), size=120)
