"""The record that describes one kind of character, and the words it is described in."""

from dataclasses import dataclass
from enum import IntEnum
from typing import NamedTuple


class Text(NamedTuple):
    """One text in every display language."""

    ko: str
    en: str
    ja: str

    def fill(self, **values):
        """Fills in <name> marks; a value that is itself a Text gives each language its own word."""
        filled = list(self)
        for name, value in values.items():
            words = value if isinstance(value, Text) else [value] * len(filled)
            filled = [text.replace(f"<{name}>", str(word)) for text, word in zip(filled, words)]
        return Text(*filled)


class Army(IntEnum):
    KNIGHT = 0
    ARCHER = 1
    MAGICIAN = 2
    HEALER = 3
    PRINCESS = 4
    PET = 5
    ROVODUVAD = 6


class Element(IntEnum):
    WATER = 0
    FIRE = 1
    WIND = 2
    LIGHT = 3
    DARK = 4
    EARTH = 5


KNIGHT, ARCHER, MAGICIAN, HEALER, PRINCESS, PET, ROVODUVAD = Army
WATER, FIRE, WIND, LIGHT, DARK, EARTH = Element

# How tall each role is drawn, in layout units; the hit point bar floats above that.
HEIGHTS = {"hero": 130, "princess": 130, "pet": 70, "suit": 180, "monster": 110, "leader": 160, "boss": 270}


@dataclass(frozen=True)
class Kind:
    index: int
    key: str
    role: str  # a key of HEIGHTS
    army: Army
    element: Element
    grade: int
    name: Text
    look: str
    base: str = ""  # key of the kind that this one is a grander form of

    @property
    def model(self):
        return self.key

    @property
    def face(self):
        return f"face_{self.key}"

    @property
    def portrait(self):
        return f"portrait_{self.key}"

    @property
    def height(self):
        return HEIGHTS[self.role]

    @property
    def is_monster(self):
        return self.role in ("monster", "leader", "boss")
