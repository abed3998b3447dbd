"""A small SVG toolkit. Drawings are strings of markup; lists of drawings are accepted wherever one is.

Filters, masks, group opacity and text are left out on purpose: the game rasterises these pictures while it runs.
"""

import re
import zlib

from palette import INK, WHITE, light, mix, shade

_REFERENCE = re.compile(r"url\(#(\w+)\)")
_COLOUR = re.compile(r'(?<=")#[0-9a-f]{6}')
_definitions = {}


def _define(tag, attributes, content):
    """Registers a gradient or clip path under an id made from its content, so that equal ones are shared."""
    name = f"d{zlib.crc32((attributes + content).encode()):08x}"
    _definitions[name] = tag, attributes, content
    return f"url(#{name})"


def _stops(stops):
    """Each stop is a colour, or (offset, colour), or (offset, colour, opacity)."""
    markup = ""
    for index, stop in enumerate(stops):
        offset, colour, opacity = (index / (len(stops) - 1), stop, 1) if isinstance(stop, str) else (*stop, 1)[:3]
        markup += f'<stop offset="{offset:g}" stop-color="{colour}" stop-opacity="{opacity:g}"/>'
    return markup


def vertical(*stops):
    return _define("linearGradient", 'x2="0" y2="1"', _stops(stops))


def horizontal(*stops):
    return _define("linearGradient", 'x2="1" y2="0"', _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


def join(*drawings):
    return "".join(part if isinstance(part, str) else join(*part) for part in drawings if part)


def fill(data, paint, opacity=1):
    return f'<path d="{data}" fill="{paint}"' + (f' fill-opacity="{opacity:g}"/>' if opacity < 1 else "/>")


def line(data, paint=INK, width=3, opacity=1, dash=None):
    extra = (f' stroke-opacity="{opacity:g}"' if opacity < 1 else "") + (f' stroke-dasharray="{dash}"' if dash else "")
    return f'<path d="{data}" fill="none" stroke="{paint}" stroke-width="{width:g}"{extra}/>'


def inked(data, paint, width=3, ink=INK):
    """A flat shape with an outline."""
    return f'<path d="{data}" fill="{paint}" stroke="{ink}" stroke-width="{width:g}"/>'


def place(drawing, x=0, y=0, scale=1, turn=0, flip=False):
    """Moves the drawing's origin to (x, y), scaled, turned clockwise and mirrored about that origin."""
    transform = f"translate({x:.1f} {y:.1f})" + (f" rotate({turn:g})" if turn else "")
    if scale != 1 or flip:
        transform += f" scale({-scale if flip else scale:.3f} {scale:.3f})"
    return f'<g transform="{transform}">{join(drawing)}</g>'


def scaled(drawing, scale):
    return place(drawing, scale=scale)


def mirrored(*drawings):
    """The drawing and its reflection about x = 0."""
    return join(drawings, place(drawings, flip=True))


def clip(data, *drawings):
    region = _define("clipPath", "", f'<path d="{data}"/>')
    return f'<g clip-path="{region}">{join(drawings)}</g>'


def solid(data, colour, *details, depth=5, width=3.5, ink=INK):
    """The house style: a lit face with a bright rim, a crescent of shade, and an outline. Details stay inside."""
    face = place(fill(data, vertical(light(colour), colour)), -depth * 0.55, -depth)
    rim = place(line(data, light(colour, 0.7), 2.2, 0.75), width * 0.4 + 0.6, width * 0.5 + 1)
    return fill(data, shade(colour)) + clip(data, face, details, rim) + (line(data, ink, width) if width else "")


def soft(data, colour, *details, depth=7):
    """A scenery shape: outlined in its own colour, so that the figures in front of it stand out."""
    face = place(fill(data, vertical(light(colour, 0.22), colour)), -depth * 0.8, -depth * 0.7)
    return fill(data, shade(colour, 0.22)) + clip(data, face, details) + line(data, shade(colour, 0.6), 2.5)


def tinted(drawing, colour, amount):
    """The drawing with every colour moved towards `colour`: distance haze, dusk."""
    def recolour(markup):
        return _COLOUR.sub(lambda match: mix(match[0], colour, amount), markup)

    def redefine(match):
        tag, attributes, content = _definitions[match[1]]
        return _define(tag, attributes, recolour(content))

    return _REFERENCE.sub(redefine, recolour(join(drawing)))


def tube(data, colour, width=8, outline=3, ink=INK):
    """A thick outlined stroke with a highlight along it."""
    return join(line(data, ink, width + 2 * outline), line(data, shade(colour, 0.2), width),
                place(line(data, colour, width * 0.7), -width * 0.08, -width * 0.13),
                place(line(data, light(colour, 0.6), width * 0.22), -width * 0.14, -width * 0.22))


def glow(x, y, radius, colour=WHITE, opacity=0.8):
    paint = radial((0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0))
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:g}" fill="{paint}"/>'


def picture(width, height, *drawings, view=None, slices=None):
    """A whole file. `slices` (left, top, right, bottom) makes it a nine-slice; `view` is its viewBox."""
    body = join(drawings)
    used = "".join('<{1} id="{0}" {2}>{3}</{1}>'.format(name, *_definitions[name])
                   for name in dict.fromkeys(_REFERENCE.findall(body)))
    view_box = " ".join(f"{number:g}" for number in view or (0, 0, width, height))
    sliced = f' data-slice="{" ".join(map(str, slices))}"' if slices else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view_box}"{sliced}>'
            f'<defs>{used}</defs><g stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>\n')


def icon(*drawings, size=64):
    """A square picture of drawings made about the origin, within 50 units of it."""
    return picture(size, size, drawings, view=(-50, -50, 100, 100))
