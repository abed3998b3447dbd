"""Measures the built sound files, and checks that those the game asks for exist."""

import array
import re
import subprocess
import unittest

from content_support import BUILT_DATA, CONTENT, ROOT, load_builder

builder = load_builder("sound")
FOLDER = BUILT_DATA / "sound"
MUSIC = ["Lobby"] + [f"Battle0{number}" for number in range(1, 6)]


def samples_of(path, *effects):
    output = subprocess.check_output(["sox", path, "-t", "f32", "-c", "1", "-", *effects])
    return array.array("f", output)


class SoundTest(unittest.TestCase):
    def test_music_is_long_even_and_unclipped(self):
        for name in MUSIC:
            with self.subTest(name):
                path = FOLDER / f"{name}.ogg"
                levels = builder.measure(path)
                self.assertGreaterEqual(float(builder.run("sox", "--info", "-D", path)), 30)
                self.assertAlmostEqual(levels.average, builder.MUSIC_LEVEL, delta=1)
                self.assertLess(levels.peak, -1)

    def test_music_loops_without_a_gap_or_a_click(self):
        for name in MUSIC:
            with self.subTest(name):
                path = FOLDER / f"{name}.ogg"
                end, start = samples_of(path, "trim", "-0.05"), samples_of(path, "trim", "0", "0.05")
                self.assertGreater(max(end), 0.005)
                steepest = max(abs(after - before) for part in (end, start) for before, after in zip(part, part[1:]))
                self.assertLessEqual(abs(start[0] - end[-1]), steepest)

    def test_effects_are_even_unclipped_and_end_in_silence(self):
        for piece in builder.list_pieces():
            if piece.file_name.endswith(".wav"):
                with self.subTest(piece.file_name):
                    path = FOLDER / piece.file_name
                    levels = builder.measure(path)
                    softer = piece.source.get("softer", 0) if isinstance(piece.source, dict) else 0
                    self.assertAlmostEqual(levels.loudest, builder.EFFECT_LEVEL - softer, delta=2.5)
                    self.assertLess(levels.peak, -1)
                    self.assertLess(abs(samples_of(path)[-1]), 0.005)

    def test_every_sound_that_is_asked_for_exists(self):
        places = [
            (ROOT / "src", "*.cpp", r'PlaySound\(\s*"(\w+)"'),
            (CONTENT / "layouts", "*.xml", r'\bsound="(\w+)"'),
            (BUILT_DATA / "effects", "*.xml", r'\bsound="(\w+)"'),
            (BUILT_DATA / "GameTable", "SDT.txt", r"(?m)^\d+\|(\w+)\|"),
        ]
        asked = {name for folder, files, pattern in places for path in folder.rglob(files)
                 for name in re.findall(pattern, path.read_text(encoding="utf-8"))}
        present = {path.stem for path in FOLDER.iterdir()} | {"Battle"}  # which stands for one of the five at random
        self.assertEqual(asked - present, set())


if __name__ == "__main__":
    unittest.main()
