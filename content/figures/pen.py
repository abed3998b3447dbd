"""Drawing for figures: the art toolkit's markup, together with the area that it covers and a bold outer contour.

As in SVG, y points down. Path data is absolute and uses only M, L, Q, C and Z, so that it can be measured.
"""

import math
import re
from functools import cache
from typing import NamedTuple

import svg
from palette import INK, WHITE, light, shade
from shapes import polar

MOODS = ("", "blink", "fierce", "out")


class Art(NamedTuple):
    markup: str = ""
    contour: str = ""  # drawn in bold ink under the whole part, so that only its outer edge shows
    points: tuple = ()  # enough of its outline to crop it by


@cache
def trace(data):
    """Points along a path."""
    points = []
    for numbers in re.findall(r"[MLQC]([^A-Z]+)", data):
        values = [float(number) for number in re.findall(r"-?[\d.]+", numbers)]
        controls = points[-1:] + list(zip(values[::2], values[1::2]))
        for t in (0.25, 0.5, 0.75) if len(controls) > 2 else ():
            row = controls
            while len(row) > 1:
                row = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(row, row[1:])]
            points.append(row[0])
        points.append(controls[-1])
    return tuple(points)


@cache
def egg(x, y, rx, ry=None):
    """An ellipse, or a circle."""
    ry = ry or rx
    kx, ky = rx * 0.552, ry * 0.552
    left, right, top, bottom = x - rx, x + rx, y - ry, y + ry
    return (f"M{left:g} {y:g}C{left:g} {y - ky:g} {x - kx:g} {top:g} {x:g} {top:g}"
            f"C{x + kx:g} {top:g} {right:g} {y - ky:g} {right:g} {y:g}"
            f"C{right:g} {y + ky:g} {x + kx:g} {bottom:g} {x:g} {bottom:g}"
            f"C{x - kx:g} {bottom:g} {left:g} {y + ky:g} {left:g} {y:g}Z")


def slab(left, top, right, bottom, r=3):
    """A box with round corners."""
    return (f"M{left + r:g} {top:g}L{right - r:g} {top:g}Q{right:g} {top:g} {right:g} {top + r:g}"
            f"L{right:g} {bottom - r:g}Q{right:g} {bottom:g} {right - r:g} {bottom:g}L{left + r:g} {bottom:g}"
            f"Q{left:g} {bottom:g} {left:g} {bottom - r:g}L{left:g} {top + r:g}Q{left:g} {top:g} {left + r:g} {top:g}Z")


@cache
def fluff(x, y, rx, ry, lobes=9, swell=1.3, sweep=0):
    """An oval with a scalloped edge. A `swell` below 1 makes tufts of the lobes, and `sweep` combs them to one side."""
    def at(step, radius):
        dx, dy = polar(0, 0, radius, 12 + 360 * step / lobes)
        return f"{x + dx * rx:.1f} {y + dy * ry:.1f}"
    return f"M{at(0, 1)}" + "".join(f"Q{at(i + 0.5 + sweep, swell)} {at(i + 1, 1)}" for i in range(lobes)) + "Z"


def group(*drawings):
    """Drawings, or lists of them, from back to front. Whatever is false is passed over."""
    arts = [each if isinstance(each, Art) else group(*each) for each in drawings if each]
    return Art("".join([art.markup for art in arts]), "".join([art.contour for art in arts]),
               tuple([point for art in arts for point in art.points]))


def put(drawing, x=0, y=0, scale=1, turn=0, flip=False):
    """Moves the drawing's origin to (x, y), scaled, turned clockwise and mirrored about that origin."""
    art = group(drawing)
    cos, sin = math.cos(math.radians(turn)) * scale, math.sin(math.radians(turn)) * scale
    side = -1 if flip else 1
    return Art(svg.place(art.markup, x, y, scale, turn, flip),
               art.contour and svg.place(art.contour, x, y, scale, turn, flip),
               tuple([(x + px * side * cos - py * sin, y + px * side * sin + py * cos) for px, py in art.points]))


def pair(drawing, x=0):
    """The drawing and its reflection about that x."""
    return group(put(drawing, 2 * x, flip=True), drawing)


@cache
def _tones(data, colour, depth):
    lit = svg.place(svg.fill(data, svg.vertical(light(colour, 0.16), colour)), depth * 0.6, -depth)
    return svg.fill(data, shade(colour, 0.26)), lit


def form(data, colour, *details, depth=3):
    """An outlined shape in two tones, lit from the upper right. Details stay inside it."""
    shadow, lit = _tones(data, colour, depth)
    inside = svg.clip(data, lit, group(details).markup if details else "")
    return Art(f'{shadow}{inside}<path d="{data}" fill="none" stroke="{INK}"/>', f'<path d="{data}"/>', trace(data))


def chip(data, colour):
    """An outlined shape too small for shading."""
    return Art(f'<path d="{data}" fill="{colour}" stroke="{INK}"/>', f'<path d="{data}"/>', trace(data))


def flat(data, colour, opacity=1):
    return Art(svg.fill(data, colour, opacity), "", trace(data))


def line(data, colour=INK, width=1.5, opacity=1):
    return Art(svg.line(data, colour, width, opacity), "", trace(data))


def inside(data, *drawings):
    return Art(svg.clip(data, group(drawings).markup))


def rod(data, colour, width=4):
    """A thick outlined stroke: a shaft, a limb, a vine."""
    r = width / 2
    markup = (svg.line(data, INK, width + 2.8) + svg.line(data, shade(colour, 0.26), width)
              + svg.place(svg.line(data, colour, width * 0.62), width * 0.12, -width * 0.13))
    points = tuple([(x + dx, y + dy) for x, y in trace(data) for dx, dy in ((r, r), (-r, r), (r, -r), (-r, -r))])
    return Art(markup, svg.line(data, INK, width + 4.2), points)


def glow(x, y, radius, colour, opacity=0.7):
    # The disc is wider than the light, because a gradient grows when its shape is turned and would show an edge.
    paint = svg.radial((0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0), radius=0.35)
    return Art(svg.fill(egg(x, y, radius * 1.35), paint), "", trace(egg(x, y, radius * 0.85)))


def gleam(x, y, rx, ry, turn=0, opacity=0.7):
    return put(flat(egg(0, 0, rx, ry), WHITE, opacity), x, y, turn=turn)


def by_mood(draw):
    """What `draw(mood)` gives, for whichever mood the picture is made in."""
    arts = [group(draw(mood)) for mood in MOODS]
    return Art("".join(f"[{mood}:{art.markup}]" for mood, art in zip(MOODS, arts)), "", arts[0].points)


def finish(art, mood="", weight=1):
    """Markup of a whole part. `weight` thins the ink of a figure that is drawn large."""
    markup = re.sub(r"\[(\w*):([^]]*)]", lambda found: found[2] if found[1] == mood else "", art.markup)
    return (f'<g fill="{INK}" stroke="{INK}" stroke-width="{4.4 * weight:.2f}">{art.contour}</g>'
            f'<g stroke-width="{1.5 * weight:.2f}">{markup}</g>')


def extent(art, margin=0):
    """Left, top, right and bottom."""
    xs, ys = zip(*art.points)
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin
