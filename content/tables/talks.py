"""The story's speakers, chapters and lobby chatter, and the music."""

import story

import curves
from cast import Text
from sheet import numbered, table

MUSIC = ["Lobby", "Battle01", "Battle02", "Battle03", "Battle04", "Battle05"]
MUSIC_VOLUME = 0.5


def chapter_rewards(floor):
    """Gold, password-chest keys, tickets and rubies."""
    level = curves.entry_level(floor // curves.STAGES_PER_AREA)
    return [10 * curves.battle_gold(level), 1 + level // 20, 20 + 2 * level, 30 + 5 * level]


@table("SQT", "index floor rewards title*4 summary*4")
def chapters():
    return numbered((floor, chapter_rewards(floor), Text(*title), Text(*summary))
                    for floor, title, summary in story.chapters())


@table("TKT", "index picture name*4")
def speakers():
    return [(index, picture, Text(*name)) for index, picture, name in story.speakers()]


@table("CTT", "index script*4")
def chatter():
    return numbered([Text(*script)] for script in story.chatter())


@table("SDT", "index name is_music volume")
def sounds():
    """A sound without a row plays as an effect, so only the music is listed."""
    return numbered((name, True, MUSIC_VOLUME) for name in MUSIC)
