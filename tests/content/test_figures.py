"""Checks that the figures, faces and effects which the tables and the code name were built."""

import re
import unittest

from content_support import BUILT_DATA

BATTLE_EFFECTS = ("EmptyArrow heist guard 2xattack 3D_Recovery_04 2D_Status_Sleep_01 2D_Guard_02 ChargeEnd_1shot "
                  "bossSkillCancel vanish Coin").split()


def built(folder):
    return {file.stem for file in (BUILT_DATA / folder).iterdir() if file.is_file()}


def column(table, heading):
    """The cells that are not empty, of every column whose heading matches."""
    lines = (BUILT_DATA / "GameTable" / f"{table}.txt").read_bytes().decode().split("\r\n")
    headings, *rows = (line.split("|") for line in lines if line)
    places = [place for place, text in enumerate(headings) if re.search(heading, text)]
    return {row[place] for row in rows for place in places} - {""}


class FiguresTest(unittest.TestCase):
    def assert_built(self, names, *folders):
        self.assertTrue(names)
        self.assertEqual(set(names).difference(*map(built, folders)), set())

    def test_the_tables_name_only_what_was_built(self):
        for table, heading, *folders in (
                ("CHT", "model", "figures"), ("PET", "model", "figures"), ("MIX", "picture", "figures", "sprites"),
                ("CHT", "face|illustration", "sprites"), ("TKT", "picture", "sprites"), ("SKT", "effect", "effects")):
            with self.subTest(table=table, heading=heading):
                self.assert_built(column(table, heading), *folders)

    def test_every_special_weapon_can_be_held(self):
        self.assert_built({f"held_weapon_{category}" for category in column("SWT", "category")}, "sprites")

    def test_the_effects_of_the_battle_and_their_sounds_exist(self):
        self.assert_built(BATTLE_EFFECTS, "effects")
        effects = "".join(file.read_text() for file in (BUILT_DATA / "effects").iterdir())
        self.assert_built(re.findall(r'sound="(\w+)"', effects), "sound")


if __name__ == "__main__":
    unittest.main()
