"""The story's screenplays: the talks that the game cannot do without, and the faults that would break a talk."""

import sys
import unittest

from content_support import CONTENT

sys.path[:0] = [str(CONTENT / "story"), str(CONTENT / "tables")]
import cast
import story

INTRO, END = 0, 1


class StoryTest(unittest.TestCase):
    def test_every_talk_that_the_game_opens_is_written(self):
        needed = [(floor, INTRO) for floor in range(9999, 10016)] + [(10000, END)]
        for region in cast.REGIONS:
            needed += [(region.index * 10, INTRO), (region.index * 10 + 9, END)]
        talks = story.stage_talks()
        for floor, moment in needed:
            with self.subTest(floor=floor, moment=moment):
                for script in talks[floor][moment]:
                    self.assertRegex(script, r"\A(charindex=-?\d+\nspeech=.+\n?)+\Z")

    def test_every_class_starts_a_conversation(self):
        self.assertEqual({scripts[0][0] for scripts in story.chatter()}, set("01234"))

    def test_faulty_screenplays_are_refused(self):
        scene = "[0 intro]\nbram:\n  가\n  {}\n  あ\n"
        faults = {
            "cannot hold 'speech'": scene.format("A fine speech."),
            "cannot hold ';'": scene.format("One; two."),
            "three wordings": scene.format(""),
            "written twice": scene.format("Hello.") * 2,
        }
        for message, source in faults.items():
            with self.subTest(message), self.assertRaisesRegex(ValueError, message):
                story.parse_scenes(source, "test.txt")


if __name__ == "__main__":
    unittest.main()
