"""Writes every game table to <data folder>/GameTable."""

import importlib
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent / "story"))

import sheet

SOURCES = ["characters", "skills", "levels", "options", "passives", "runes", "weapons", "pets", "materials", "recipes",
           "world", "modes", "shops", "rewards", "talks"]

if __name__ == "__main__":
    for source in SOURCES:
        importlib.import_module(source)
    sheet.write_all(Path(sys.argv[1]) / "GameTable")
