"""Writes a figure, a face and a portrait for everyone in the cast, the clips that move them, and special weapons
with their icons."""

import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent
sys.path += [str(CONTENT / "art"), str(CONTENT / "tables")]

import cast
from bestiary import CREATURES, promoted
from golems import tombstone
from heroes import DRESSES, HEROES, SPECIAL_WEAPONS
from motions import MOTIONS, motion_xml
from pen import extent, group
from people import ELEMENT_COLOURS, person
from rig import face_svg, figure_xml, held_svg, portrait_svg, weapon_icon_svg

PEOPLE = HEROES | DRESSES
CLASS_MOTIONS = ("knight", "archer", "magician", "healer", "healer")
# The glow behind a special weapon's icon, by the class that carries it.
WEAPON_AURAS = ("#ff8a7a", "#ffd36a", "#b99cff", "#8fffc8")
# Creatures are drawn about 100 tall and then brought to their role's height, unless that makes them too wide.
WIDEST = 1.35
MONSTER_SCALE = 0.92


def figure_of(kind):
    if kind.key in PEOPLE:
        return person(PEOPLE[kind.key], CLASS_MOTIONS[kind.army], kind.element, kind.grade)
    figure = CREATURES[kind.base or kind.key]()
    if kind.base:
        promoted(figure, elder=kind in cast.ELDERS)
    left, top, right, _ = extent(group(figure.standing(without=["weapon"])))
    figure.scale = min(kind.height * 1.1 / -top, kind.height * WIDEST / (right - left))
    if kind.role == "monster":
        figure.scale = min(figure.scale, MONSTER_SCALE if "weapon" in [each.bone for each in figure.parts] else 1.05)
    if kind.role == "boss":
        figure.motion += "_heavy"
    return figure


def main(data):
    figures, sprites = data / "figures", data / "sprites"
    (figures / "motions").mkdir(parents=True, exist_ok=True)
    sprites.mkdir(exist_ok=True)
    for name, clips in MOTIONS.items():
        (figures / "motions" / f"{name}.xml").write_text(motion_xml(clips))
    for kind in cast.EVERYONE:
        figure = figure_of(kind)
        (figures / f"{kind.model}.xml").write_text(figure_xml(kind.key, figure))
        (sprites / f"{kind.face}.svg").write_text(face_svg(figure))
        (sprites / f"portrait_{kind.key}.svg").write_text(portrait_svg(figure, ELEMENT_COLOURS[kind.element]))
    # A beaten player's place on the Logbridge.
    (figures / "chr_tombstone.xml").write_text(figure_xml("tombstone", tombstone()))
    for category, weapon in enumerate(SPECIAL_WEAPONS, start=1):
        (sprites / f"held_weapon_{category}.svg").write_text(held_svg(weapon.art))
        aura = WEAPON_AURAS[(category - 1) // 3]
        (sprites / f"special_weapon_{category}.svg").write_text(weapon_icon_svg(weapon.art, aura))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
