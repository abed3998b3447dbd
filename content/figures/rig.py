"""Puts parts on the one skeleton that all figures share, and writes the figure, its face and its portrait."""

import math
from dataclasses import dataclass
from typing import NamedTuple

import svg
from palette import INK
from pen import MOODS, Art, egg, extent, finish, flat, group, put, slab

# Each bone's parent, listed before it. A figure may leave out any bone but the body.
SKELETON = {
    "shadow": None, "root": None, "trail": "root", "leg_far": "root", "leg_near": "root", "body": "root",
    "back": "body", "head": "body", "mane": "head", "arm_far": "body", "arm_near": "body", "weapon": "arm_far",
    "wing_far": "body", "wing_near": "body",
}
FACE_SIZE = 96
PORTRAIT_SIZE = (360, 420)


class Part(NamedTuple):
    bone: str
    pivot: tuple
    art: Art  # where it is on the standing figure, whose feet are at the origin
    turn: float = 0  # clockwise about the pivot, at rest

    def at_rest(self):
        x, y = self.pivot
        return put(put(self.art, -x, -y), x, y, turn=self.turn) if self.turn else self.art


def part(bone, pivot, *drawings, turn=0):
    return Part(bone, pivot, group(drawings), turn)


@dataclass
class Figure:
    motion: str
    parts: list  # from back to front
    face: tuple  # centre and half width of the square that its face sprite shows
    brow: tuple = (0, 0)  # where a crown sits
    girth: float = 30  # half the width of its shadow
    scale: float = 1

    def __post_init__(self):
        self.parts = [each for each in self.parts if each and each.art.points]

    @property
    def ink_weight(self):
        return self.scale ** -0.6

    def standing(self, without=()):
        return [each.at_rest() for each in self.parts if each.bone not in ("trail", *without)]

    def add(self, bone, *drawings, behind=False):
        """Draws more on a part, or on the body of a figure that lacks the part."""
        bones = [each.bone for each in self.parts]
        index = bones.index(bone if bone in bones else "body")
        old = self.parts[index]
        self.parts[index] = old._replace(art=group(drawings, old.art) if behind else group(old.art, drawings))
        return self


def _numbers(*values):
    return " ".join(f"{round(value, 2):g}" for value in values)


def _part_xml(key, figure, each):
    scale, (x, y) = figure.scale, each.pivot
    left, top, right, bottom = extent(each.art, 3.2)
    width, height = math.ceil((right - left) * scale), math.ceil((bottom - top) * scale)
    view = (round(left, 2), round(top, 2), width / scale, height / scale)
    moods = {}
    for mood in MOODS if "[" in each.art.markup else MOODS[:1]:
        moods.setdefault(finish(each.art, mood, figure.ink_weight), mood)
    pictures = "".join(f'<picture name="{key}.{each.bone}.{mood}" mood="{mood}">'
                       f"<![CDATA[{svg.picture(width, height, markup, view=view)}]]></picture>"
                       for markup, mood in moods.items())
    box_left, box_top = (left - x) * scale, (y - top) * scale
    box = _numbers(box_left, box_top - height, box_left + width, box_top)
    return f'<part bone="{each.bone}" box="{box}" weapon="{int(each.bone == "weapon")}">{pictures}</part>\n'


def figure_xml(key, figure):
    """The engine's file, in which y points up and angles run counter-clockwise."""
    scale = figure.scale
    parts = [part("shadow", (0, 0), flat(egg(0, -1, figure.girth, 3 + figure.girth / 8), INK, 0.25)), *figure.parts]
    pivots = {None: (0, 0), "root": (0, 0)} | {each.bone: each.pivot for each in parts}
    turns = {each.bone: each.turn for each in parts}
    left, top, right, bottom = extent(group(parts[0].art, figure.standing()), 2)
    bounds = _numbers(left * scale, -bottom * scale, right * scale, -top * scale)
    xml = f'<figure name="{key}" motion="{figure.motion}" stride="{scale:.2f}" bounds="{bounds}">\n'
    for bone, parent in SKELETON.items():
        if bone in pivots:
            (x, y), (parent_x, parent_y) = pivots[bone], pivots[parent]
            at = _numbers((x - parent_x) * scale, (parent_y - y) * scale)
            xml += f'<bone name="{bone}" parent="{parent or ""}" at="{at}" degrees="{-turns.get(bone, 0)}"/>\n'
    return xml + "".join(_part_xml(key, figure, each) for each in parts) + "</figure>\n"


def face_svg(figure):
    x, y, half = figure.face
    markup = [finish(art) for art in figure.standing(without=["weapon"])]
    window = slab(x - half, y - half, x + half, y + half, half / 5)
    return svg.picture(FACE_SIZE, FACE_SIZE, svg.clip(window, markup), view=(x - half, y - half, 2 * half, 2 * half))


def portrait_svg(figure, aura):
    """The whole figure, as large as fits, before a glow of its element."""
    arts = figure.standing()
    left, top, right, bottom = extent(group(arts), 4)
    width, height = PORTRAIT_SIZE
    zoom = min(width / (right - left), height / (bottom - top))
    drawing = svg.place([finish(art, weight=0.75) for art in arts],
                        width / 2 - (left + right) / 2 * zoom, height - bottom * zoom, zoom)
    return svg.picture(width, height, svg.glow(width / 2, height * 0.56, width / 2, aura, 0.55), drawing)


def held_svg(art):
    """A weapon that can take the place of a figure's own: its grip is the middle of the picture."""
    left, top, right, bottom = extent(art, 3.2)
    x, y = math.ceil(max(-left, right)), math.ceil(max(-top, bottom))
    return svg.picture(2 * x, 2 * y, finish(art), view=(-x, -y, 2 * x, 2 * y))


ICON_SIZE = 128


def weapon_icon_svg(art, aura):
    """A special weapon laid across its cell, before a glow, for lists and rewards."""
    turned = put(art, turn=40)
    left, top, right, bottom = extent(turned, 6)
    half = max(right - left, bottom - top) / 2
    x, y = (left + right) / 2, (top + bottom) / 2
    zoom = ICON_SIZE / (2 * half)
    drawing = svg.place(finish(turned, weight=1 / max(zoom, 0.5)), ICON_SIZE / 2 - x * zoom, ICON_SIZE / 2 - y * zoom,
                        zoom)
    return svg.picture(ICON_SIZE, ICON_SIZE, svg.glow(ICON_SIZE / 2, ICON_SIZE / 2, ICON_SIZE / 2, aura, 0.6), drawing)
