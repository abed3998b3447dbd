"""Eyes and mouths, each in every mood: its usual one, blinking, fierce in an attack, and knocked out."""

from functools import cache

import svg
from palette import INK, WHITE, light, shade
from pen import by_mood, egg, flat, glow, group, inside, line, put

MOUTH = "#8c2440"
TONGUE = "#ff8a96"
# How far the upper lid comes down at the outer and the inner corner of the eye.
LIDS = {"round": (-7, -7), "keen": (-7.5, -3), "calm": (-2.5, -4), "cross": (-8, -1)}


def _shut(mood, colour=INK):
    return line("M-6 2Q0 6 6 2" if mood == "blink" else "M-5 -4L5 1L-5 6", colour, 2.4)


def _eye(mood, colour, style, lashes):
    """The eye on the left of the picture; its inner corner is on the right."""
    if mood in ("blink", "out") or (style == "shut" and not mood):
        return _shut(mood or "blink")
    outer, inner = LIDS["cross" if mood == "fierce" else style]
    slanted = f"M-7 {outer + 3}Q-1 {min(outer, inner) - 2} 6.5 {inner + 2.5}"
    lid = "M-7 -1.5C-6.5 -10 3 -10.5 5.8 -5.5" if outer == inner else slanted
    white = lid + "Q7.5 8.5 0 8.5Q-7.5 8.5 -7 0Z"
    iris = flat(egg(0.4, 0.2, 5.6, 8.4), svg.vertical(shade(colour, 0.75), colour, light(colour, 0.5)))
    return group(flat(white, WHITE),
                 inside(white, iris, flat(egg(0.5, 0.2, 2.6, 4), INK), flat(egg(-1.8, inner / 2 + 0.6, 2.2), WHITE),
                        flat(egg(2.8, 4.6, 1.1), WHITE, 0.9)),
                 line(lid, INK, 2.6), lashes and flat(f"M-5 {outer + 0.5}L-10.5 {outer + 2.5}L-7 {outer + 6.5}Z", INK))


def _mouth(mood, style):
    if mood == "out":
        return flat(egg(0, 1, 2.4, 2.8), MOUTH)
    if mood == "fierce" or style == "open":
        shape = "M-4.5 -1.5Q0 -0.5 4.5 -2Q4 5 0 5Q-4 5 -4.5 -1.5Z"
        return group(flat(shape, MOUTH), inside(shape, flat(egg(0, 5, 3.6, 3), TONGUE)), line(shape, INK, 1))
    if style == "fangs":
        return group(flat("M-4 0L-2.6 4.5L-1 1ZM1.5 1L3 4.5L4.4 0Z", WHITE), line("M-5 -0.5Q0 2 5 -0.8"))
    return line({"smile": "M-3.6 0Q0 3.4 3.8 -0.4", "firm": "M-3 1.2Q0 0.2 3 1",
                 "smirk": "M-3 1Q2 2.4 4.6 -1.4"}[style])


@cache
def features(colour, style="round", mouth="smile", lashes=False, gap=12, blush=True):
    """Two eyes about the origin, turned a little to the right, and a mouth below them."""
    def draw(mood):
        eye = _eye(mood, colour, style, lashes)
        return put(eye, -gap), put(eye, gap, 0, 0.92, flip=True), mouth and put(_mouth(mood, mouth), 1.5, 12.5)
    cheeks = [flat(egg(x, 10.5, r, 2.6), "#ff6f7d", 0.4) for x, r in ((-gap - 6, 5), (gap + 5, 3.6))]
    return group(blush and cheeks, by_mood(draw))


@cache
def embers(colour, gap=10):
    """Eyes that are only lights in the dark."""
    def draw(mood):
        shape = "M-6 -5L6 0Q4 6 -1 5Q-7 3 -6 -5Z" if mood == "fierce" else "M-5 -4L5 -2Q6 5 0 5Q-6 5 -5 -4Z"
        eye = _shut(mood, colour) if mood == "out" else group(
            glow(0, 0, 11, colour, 0.6), flat(shape, colour), flat(egg(0.5, 1, 2.2), WHITE, 0.9))
        return put(eye, -gap), put(eye, gap, 0, 0.92, flip=True)
    return by_mood(draw)


def maw(width, teeth=WHITE):
    """A fanged mouth about the origin, which gapes in an attack."""
    def draw(mood):
        drop = width * (1.5 if mood == "fierce" else 0.8)
        shape = f"M{-width} 0Q0 3 {width} -1Q{width * 0.7:g} {drop:g} 0 {drop:g}Q{-width * 0.7:g} {drop:g} {-width} 0Z"
        fangs = [flat(f"M{x - width / 4:g} -2L{x:g} {width * 0.6:g}L{x + width / 4:g} -2Z", teeth)
                 for x in (-width * 0.5, width * 0.5)]
        return flat(shape, MOUTH), inside(shape, flat(egg(0, drop, width / 2, drop / 3), TONGUE), fangs), line(shape)
    return by_mood(draw)
