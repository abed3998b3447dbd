"""Builds a landscape's five parallax strips. They are drawn in screen coordinates and tile sideways."""

import math
import random
from dataclasses import dataclass
from typing import Callable, Sequence

import nature
from palette import NIGHT, WHITE, light, mix, shade
from shapes import box, curve, disc, oval, twinkle
from svg import clip, fill, glow, join, line, picture, place, tinted, vertical

WIDTH = 1280
HORIZON = 450
# The top and height of each strip. Sky and ground overshoot the screen, for displays taller than 16:9.
STRIPS = ((-200, 660), (150, 310), (90, 380), (370, 550), (630, 90))


def wrapped(drawing, x, y, scale=1, flip=False, reach=240, width=WIDTH):
    """Placed once, and again a strip's width away if it may hang over an edge."""
    return join(place(drawing, at, y, scale, flip=flip) for at in (x - width, x, x + width)
                if -reach * scale < at < width + reach * scale)


def wave(y, swell, phase, bumps=2):
    """The points of a rolling line whose ends meet when tiled."""
    def height(x):
        angle = 2 * math.pi * x / WIDTH
        return y + swell * (math.sin(bumps * angle + phase) + 0.45 * math.sin((2 * bumps + 1) * angle + 2 * phase))
    return [(x, height(x)) for x in range(-80, WIDTH + 81, 40)]


def hills(y, swell, phase, colour, bottom=HORIZON + 30, bumps=2):
    crest = curve(wave(y, swell, phase, bumps))
    return fill(f"{crest}V{bottom}H-80Z", vertical(light(colour, 0.15), colour)) + line(crest, light(colour, 0.3), 3)


def row(chance, props, count, y, scales, reach=240):
    """`count` of the props in turn, spread unevenly along the strip. `y` and `scales` are ranges."""
    spots = [((i + chance.uniform(0.15, 0.85)) * WIDTH / count, chance.uniform(*y), props[i % len(props)])
             for i in range(count if props else 0)]
    return join(wrapped(prop, x, base, chance.uniform(*scales), reach=reach)
                for x, base, prop in sorted(spots, key=lambda spot: spot[1]))


def starfield(chance):
    return fill("".join(twinkle(chance.uniform(10, WIDTH - 10), chance.uniform(-190, 300), chance.uniform(2, 7))
                        for _ in range(80)), WHITE, 0.8)


def trodden(chance, colour):
    """Pebbles and ruts of an earth road."""
    pebble = fill(oval(0, 1.5, 8, 4), shade(colour, 0.22)) + fill(oval(-1, 0, 7, 3.5), light(colour, 0.4))
    return join(row(chance, [fill(oval(0, 0, 60, 7), shade(colour, 0.07)), fill(oval(0, 0, 44, 5), light(colour, 0.2))],
                    18, (495, 585), (0.6, 1.3)), row(chance, [pebble], 26, (488, 592), (0.5, 1.2), 10))


def paved(chance, colour, top=472, rows=8):
    """Worn cobbles, flattened and growing towards the viewer so that they read as a floor and not a wall."""
    tones, y = ["", "", ""], top
    for index in range(rows):
        count, height = max(26 - index, 12), 11 + 1.8 * index
        width = WIDTH / count
        for i in range(count):
            tone, x = chance.randrange(5), (i + index % 2 / 2) * width
            corners = [(dx * width + chance.uniform(-3, 3), dy * height + chance.uniform(-1, 1))
                       for dx, dy in ((0.04, 0.6), (0.26, 0.14), (0.82, 0.14), (0.95, 0.5), (0.74, 0.88), (0.2, 0.9))]
            for at in (x, x - WIDTH) if i == count - 1 else (x,):
                if tone < len(tones):
                    tones[tone] += curve([(at + dx, y + dy) for dx, dy in corners], closed=True)
        y += height
    return join(place(fill("".join(tones), shade(colour, 0.16)), 0, 2),
                [fill(data, light(colour, amount)) for data, amount in zip(tones, (0.1, 0.2, 0.3))])


@dataclass
class Landscape:
    sky: Sequence[str]  # from the zenith to the horizon
    land: str
    road: str
    distant: Sequence[str]  # props on the skyline
    middle: Sequence[str]  # props behind the road
    verge: Sequence[str]  # small props along the road
    scatter: Sequence[str]  # what lies about on the land
    heavens: str = ""  # sun, moon or cave roof
    cloud: str = nature.cloud()
    stars: bool = False
    water: str = ""  # the colour of a sea that replaces the distant hills
    motes: str = ""  # the colour of fireflies, embers or snow in the air
    surface: Callable = trodden
    density: int = 7

    def sky_strip(self, chance):
        return join(fill(box(0, -200, WIDTH, 660), vertical(self.sky[0], *self.sky, self.sky[-1])),
                    starfield(chance) if self.stars else "", self.heavens,
                    row(chance, [self.cloud], 5, (70, 250), (0.55, 1.25), 110))

    def distant_strip(self, chance):
        haze = mix(self.sky[-1], self.sky[-2], 0.45)
        skyline = tinted(row(chance, self.distant, 5, (425, 440), (0.72, 1.0)), haze, 0.45)
        if not self.water:
            return join(skyline, hills(398, 15, chance.uniform(0, 6), mix(self.land, haze, 0.55)))
        ripples = row(chance, [line("M-22 0H22", light(self.water, 0.7), 2.5)], 30, (380, 440), (0.5, 1.3), 30)
        return join(place(skyline, 0, -45), fill(box(0, 372, WIDTH, 90), vertical(self.water, light(self.water, 0.4))),
                    ripples)

    def middle_strip(self, chance):
        haze = self.sky[-1]
        echoes = [] if self.water else self.middle[:0:-1]
        behind = tinted(row(chance, echoes, self.density + 2, (425, 436), (0.42, 0.6)), haze, 0.38)
        motes = [glow(0, 0, 11, self.motes, 0.7) + fill(disc(0, 0, 2.5), light(self.motes, 0.6))] if self.motes else []
        return join(behind, hills(434, 7, chance.uniform(0, 6), mix(self.land, haze, 0.25), bumps=3),
                    tinted(row(chance, self.middle_props(), self.density, (444, 454), (0.82, 1.04)), haze, 0.1),
                    row(chance, motes, 22, (130, 420), (0.6, 1.4), 12))

    def middle_props(self):
        """The first middle prop is the landmark: it stands only once in a strip, right of the middle."""
        others = list(self.middle[1:]) * self.density
        return others[:self.density - 3] + [self.middle[0]] + others[self.density - 3:]

    def ground_strip(self, chance):
        edge = curve(wave(480, 4, 1, 3))
        road = edge + "L" + curve(wave(600, 5, 4, 3)[::-1])[1:] + "Z"
        patch = [fill(oval(0, 0, 70, 10), light(self.land, 0.2), 0.4)]
        return join(hills(451, 2, 0, self.land, 640),
                    fill(box(0, 590, WIDTH, 330), vertical(self.land, shade(self.land, 0.45))),
                    fill(road, vertical(light(self.road, 0.15), self.road)),
                    clip(road, self.surface(chance, self.road), line(edge, NIGHT, 12, 0.14)),
                    line(road, shade(self.land, 0.2), 3), row(chance, patch, 12, (630, 820), (0.7, 1.5)),
                    row(chance, self.verge, 9, (462, 474), (0.6, 0.88), 90),
                    row(chance, self.scatter, 16, (468, 482), (0.45, 0.7), 70),
                    row(chance, self.scatter, 26, (622, 800), (0.7, 1.15), 70))

    def front_strip(self, chance):
        return tinted(row(chance, self.verge[:2], 6, (728, 738), (1.3, 1.65), 70), shade(self.land, 0.4), 0.25)

    def strips(self, seed):
        chance = random.Random(seed)
        return [draw(chance) for draw in (self.sky_strip, self.distant_strip, self.middle_strip, self.ground_strip,
                                          self.front_strip)]


def strip_pictures(prefix, strips, widths=(WIDTH,) * 5):
    for number, (drawing, width, (top, height)) in enumerate(zip(strips, widths, STRIPS)):
        yield f"{prefix}_{number}", picture(width, height, drawing, view=(0, top, width, height))
