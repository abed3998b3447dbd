"""Turns the screenplays in this folder into cells of the game tables. The table build imports it.

A screenplay is a run of scenes. Each line of a scene is a label and its wording in Korean, English and Japanese:

    [9 intro]  # a comment
    maribel:
        디저트한테 무릎 꿇을 생각은 없어요.
        I do not kneel to desserts.
        デザートにひざまずく気はないわ。

A talk is headed by its floor and `intro` or `end`. Its labels are keys of the cast, `maribel`, `maribel_royal` or
`narrator`. The labels of the lobby's chatter are classes. Every function here gives a text as a (Korean, English,
Japanese) tuple.
"""

import re
from pathlib import Path
from typing import NamedTuple

import cast

SOURCE_DIR = Path(__file__).resolve().parent
TALK_FILES = ("opening.txt", "tutorials.txt", "journey.txt")
LANGUAGES = range(3)
NO_SPEAKER = -1
PRINCESS_DRESSES = {"maribel": "princess_travel", "maribel_royal": "princess_royal"}

# The tables' separators, and the words that the talk window takes for a command wherever they stand in a line.
RESERVED = re.compile(
    r'[;|"^]|charindex|charstate|charside|loadanifile|setaniname|mustNeedAction|SetMask|SetPieceType|speech'
)


class Line(NamedTuple):
    label: str
    wordings: tuple[str, ...]


def parse_scenes(source, file_name):
    """Returns {heading: [Line]} in the order of the source, or raises ValueError."""
    scenes = {}
    before, *parts = re.split(r"^\[(.+?)\].*$", re.sub(r"^#.*$", "", source, flags=re.M), flags=re.M)
    if before.strip():
        raise ValueError(f"{file_name}: text before the first scene")
    for heading, body in zip(parts[::2], parts[1::2]):
        where = f"{file_name}, scene [{heading}]"
        if heading in scenes:
            raise ValueError(f"{where} is written twice")
        scenes[heading] = [parse_line(block, where) for block in re.split(r"\n(?=\S)", body.strip())]
    return scenes


def parse_line(block, where):
    label, *wordings = [row.strip() for row in block.strip().split("\n")]
    if not label.endswith(":") or len(wordings) != len(LANGUAGES) or not all(wordings):
        raise ValueError(f"{where}: '{label}' must be a label followed by three wordings")
    if reserved := RESERVED.search(" ".join(wordings)):
        raise ValueError(f"{where}: a wording cannot hold '{reserved[0]}'")
    return Line(label[:-1], tuple(wordings))


def read_scenes(*file_names):
    source = "\n".join((SOURCE_DIR / name).read_text(encoding="utf-8") for name in file_names)
    return parse_scenes(source, " or ".join(file_names))


def script(lines, format_line):
    """One cell for each language, holding format_line(label, wording) of every line."""
    return tuple(
        "\n".join(format_line(line.label, line.wordings[language]) for line in lines) for language in LANGUAGES
    )


def speaker(label):
    """The (index, picture, name) of a label's speaker, whose index is that of its kind in the cast."""
    kind = cast.BY_KEY[PRINCESS_DRESSES.get(label, label)]
    return kind.index, f"portrait_{kind.key}", cast.PRINCESS_NAME if label in PRINCESS_DRESSES else kind.name


def speakers():
    """The (index, picture, name) of everyone who speaks in a talk."""
    labels = {line.label for lines in read_scenes(*TALK_FILES).values() for line in lines}
    return sorted(speaker(label) for label in labels - {"narrator"})


def stage_talks():
    """Returns {floor: (intro script, end script)}. A talk that a floor lacks is empty in every language."""

    def format_speech(label, wording):
        return f"charindex={NO_SPEAKER if label == 'narrator' else speaker(label)[0]}\nspeech={wording}"

    talks = {}
    for heading, lines in read_scenes(*TALK_FILES).items():
        floor, moment = heading.split()
        pair = talks.setdefault(int(floor), [("", "", "")] * 2)
        pair[("intro", "end").index(moment)] = script(lines, format_speech)
    return {floor: tuple(pair) for floor, pair in talks.items()}


def chatter():
    """The script of each lobby conversation."""
    scenes = read_scenes("chatter.txt").values()
    return [script(lines, lambda label, wording: f"{cast.Army[label.upper()].value}^{wording}") for lines in scenes]


def chapters():
    """The (floor to clear, title, summary) of each story quest, in order."""
    scenes = read_scenes("chapters.txt").items()
    return [(int(floor), dict(lines)["title"], dict(lines)["summary"]) for floor, lines in scenes]
