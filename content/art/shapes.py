"""Outlines as SVG path data. They can be joined with `+` and painted by the functions of `svg`."""

import math


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    if not r:
        return f"M{x:g} {y:g}h{width:g}v{height:g}h{-width:g}Z"
    w, h, arc = width - 2 * r, height - 2 * r, f"a{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}h{w:g}{arc} {r:g} {r:g}v{h:g}{arc} {-r:g} {r:g}"
            f"h{-w:g}{arc} {-r:g} {-r:g}v{-h:g}{arc} {r:g} {-r:g}Z")


def oval(x, y, rx, ry):
    arc = f"a{rx:.1f} {ry:.1f} 0 1 1"
    span = 2 * round(rx, 1)
    return f"M{x - rx:.1f} {y:.1f}{arc} {span:.1f} 0{arc} {-span:.1f} 0Z"


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def ring(x, y, outer, inner):
    arc = f"a{inner:g} {inner:g} 0 1 0"
    return disc(x, y, outer) + f"M{x - inner:g} {y:g}{arc} {2 * inner:g} 0{arc} {-2 * inner:g} 0Z"


def arch(x, bottom, width, height):
    """A round-topped doorway centred on x."""
    r = width / 2
    return f"M{x - r:g} {bottom:g}v{r - height:g}a{r:g} {r:g} 0 0 1 {width:g} 0v{height - r:g}Z"


def ngon(x, y, radius, sides, turn=0):
    return polygon(polar(x, y, radius, turn + 360 * i / sides) for i in range(sides))


def star(x, y, outer, inner=None, points=5, turn=0):
    radii = (outer, inner or outer * 0.52)
    return polygon(polar(x, y, radii[i % 2], turn + 180 * i / points) for i in range(2 * points))


def twinkle(x, y, r):
    """A four-pointed glint."""
    pull = f"Q{x:.1f} {y:.1f}"
    return (f"M{x:.1f} {y - r:.1f}{pull} {x + r:.1f} {y:.1f}{pull} {x:.1f} {y + r:.1f}"
            f"{pull} {x - r:.1f} {y:.1f}{pull} {x:.1f} {y - r:.1f}Z")


def gear(x, y, outer, inner, teeth=8):
    step = 360 / teeth
    profile = ((inner, -0.3), (outer, -0.18), (outer, 0.18), (inner, 0.3))
    return polygon(polar(x, y, r, (i + at) * step) for i in range(teeth) for r, at in profile)


def puff(x, y, rx, ry, lobes=9, turn=10):
    """A scalloped oval: foliage, smoke, wool."""
    corners = [polar(0, 0, 1, turn + 360 * i / lobes + 7 * math.sin(i * 2.4)) for i in range(lobes)]
    points = [(x + px * rx, y + py * ry) for px, py in corners]
    data = f"M{points[-1][0]:.1f} {points[-1][1]:.1f}"
    for before, point in zip(points[-1:] + points, points):
        r = math.dist(before, point) * 0.6
        data += f"A{r:.1f} {r:.1f} 0 0 1 {point[0]:.1f} {point[1]:.1f}"
    return data + "Z"


def curve(points, closed=False):
    """A smooth line through every point."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    data = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        data += (f"C{b[0] + (c[0] - a[0]) / 6:.1f} {b[1] + (c[1] - a[1]) / 6:.1f} "
                 f"{c[0] - (d[0] - b[0]) / 6:.1f} {c[1] - (d[1] - b[1]) / 6:.1f} {c[0]:.1f} {c[1]:.1f}")
    return data + ("Z" if closed else "")
