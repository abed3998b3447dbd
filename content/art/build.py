"""Writes the interface kit, the icons and the places to <data>/sprites/<name>.svg."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import arena
import battlefield
import bosses
import broadcast
import buttons
import challenges
import chatter
import clans
import costumes
import crests
import currencies
import dungeons
import friends
import hideouts
import interiors
import items
import kit
import marks
import mines
import regions
import sieges
import skills
import thrones
import title
import tower
import towns
import wars
import world_map

FAMILIES = (kit, marks, crests, costumes, currencies, buttons, items, skills, regions, towns, title, interiors,
            world_map, battlefield, challenges, dungeons, tower, arena, clans, mines, bosses, friends,
            chatter, broadcast, wars, hideouts, sieges, thrones)


def main(data_folder):
    folder = Path(data_folder) / "sprites"
    folder.mkdir(parents=True, exist_ok=True)
    written = set()
    for family in FAMILIES:
        for name, markup in family.sprites():
            if name in written:
                sys.exit(f"{family.__name__}: the sprite {name} is drawn twice")
            written.add(name)
            (folder / f"{name}.svg").write_text(markup, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1])
