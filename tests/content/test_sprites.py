"""Every sprite that a table, a layout or the code names is built, and is one that the game can draw."""

import os
import re
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA = Path(os.environ.get("CROWNLANE_DATA", ROOT / "build" / "data"))
SPRITES = {file.stem: file for file in (DATA / "sprites").glob("*.svg")}

SPRITE_COLUMN = re.compile(r"(face|icon|image|picture|sprite)\d*$")
SPRITE_ATTRIBUTE = re.compile(r"(sprite|backdrop|icon|background|bar|knob|thumb|\w+Icon|\w+Background)$")
# A literal handed to a sprite setter (after the part's name, where it takes one), or one that begins like the sprite
# families that code chooses from.
SPRITE_LITERAL = re.compile(
    r'(?:SetSprite\w*\((?:"\w+", |(?!"\w+",))(?:Format\()?"|"(?=(?:icon|hub|ui|loby_icon|box|card_job|chest(?!_key))_))'
    r'([\w{}:]+)"')
PARAMETER = re.compile(r"\$\{?(\w+)\}?")


def is_costume(table, picture):
    """A costume's recipe names a figure where other recipes name a sprite."""
    return table.stem == "MIX" and (DATA / "figures" / f"{picture}.xml").exists()


def named_by_tables():
    for file in (DATA / "GameTable").glob("*.txt"):
        header, *rows = (row.split("|") for row in re.split(r"\r\n|;", file.read_bytes().decode("utf-8-sig")))
        for row in rows:
            for column, cell in zip(header, row):
                if SPRITE_COLUMN.match(column) and not re.fullmatch(r"-?\d*", cell) and not is_costume(file, cell):
                    yield cell, file.name


def named_by_element(element, pieces, arguments):
    """Follows pieces, whose parameters may end up inside a sprite's name."""
    values = {name: PARAMETER.sub(lambda match: arguments.get(match[1], ""), value)
              for name, value in element.attrib.items()}
    if values.get("if") in ("", "false"):
        return
    piece = pieces.get(element.tag)
    parameters = piece.attrib if piece is not None else {}
    yield from (value for name, value in values.items()
                if value and name not in parameters and SPRITE_ATTRIBUTE.match(name))
    for child in piece if piece is not None else ():
        yield from named_by_element(child, pieces, parameters | values)
    for child in element:
        yield from named_by_element(child, pieces, arguments)


def named_by_layouts():
    roots = {file.name: ElementTree.parse(file).getroot() for file in (ROOT / "content" / "layouts").rglob("*.xml")}
    pieces = {piece.get("name"): piece for root in roots.values() for piece in root.iter("piece")}
    for name, root in roots.items():
        if root.tag != "pieces":
            yield from ((sprite, name) for sprite in named_by_element(root, pieces, {}))


def named_by_code():
    for file in (ROOT / "src").rglob("*"):
        if file.suffix in (".h", ".cpp"):
            yield from ((sprite, file.name) for sprite in SPRITE_LITERAL.findall(file.read_text("utf-8")))


def exists(name):
    """A format, such as "box_{0}grade", needs at least one sprite of its family."""
    family = re.compile(re.sub(r"\{[^}]*\}", r"\\w+", name))
    return name in SPRITES or any(family.fullmatch(sprite) for sprite in SPRITES)


class SpriteTest(unittest.TestCase):
    maxDiff = None

    def test_every_named_sprite_exists(self):
        uses = {*named_by_tables(), *named_by_layouts(), *named_by_code()}
        self.assertLessEqual({"CHT.txt", "MIT.txt", "styles.xml"}, {file for _, file in uses}, "the search is broken")
        self.assertEqual([f"{name} ({file})" for name, file in sorted(uses) if not exists(name)], [])

    def test_every_sprite_has_a_size_and_slices_that_leave_a_middle(self):
        for name, file in SPRITES.items():
            with self.subTest(name):
                root = ElementTree.parse(file).getroot()
                left, top, right, bottom = map(float, root.get("data-slice", "0 0 0 0").split())
                self.assertLess(left + right, float(root.get("width")))
                self.assertLess(top + bottom, float(root.get("height")))


if __name__ == "__main__":
    unittest.main()
