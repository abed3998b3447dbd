#!/usr/bin/env python3
"""Builds the numbered text table from the feature files in this folder.

    build.py DATA_DIR       writes GameTable/ErrorList.txt and the bad-word lists under DATA_DIR
    build.py --header OUT   writes the C++ header that gives each named text a constant

README.md describes the source files.
"""

import argparse
import re
import sys
import tomllib
from dataclasses import dataclass
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parent
LANGUAGES = ("ko", "en", "ja")  # in the order of the table's columns
FIRST_CAPTION = 21000  # texts from here on may go without a name, since layouts refer to them by number
PLACEHOLDER = re.compile(r"\{\d+(?::[^{}]*)?\}")
COLOUR_TAG = re.compile(r"\[(?:[0-9A-Fa-f]{6}|-)\]")


class TextError(Exception):
    """A fault in the sources; the message names the file and the text."""


@dataclass(frozen=True)
class Text:
    number: int
    name: str | None
    wordings: tuple[str, ...]  # one for each of LANGUAGES


def parse_text(key, entry):
    if not key.isdecimal() or not isinstance(entry, dict):
        raise TextError("an entry starts with its number in square brackets")
    if unknown := entry.keys() - {"name", *LANGUAGES}:
        raise TextError(f"unknown key '{min(unknown)}'")
    name = entry.get("name")
    if name is None and int(key) < FIRST_CAPTION:
        raise TextError("needs a name")
    if name is not None and not re.fullmatch(r"[A-Z][A-Za-z0-9]*", name):
        raise TextError(f"the name '{name}' is not in PascalCase")
    for language in LANGUAGES:
        if not entry.get(language):
            raise TextError(f"has no '{language}' wording")
        if re.search(r"[;|\r]", entry[language]):
            raise TextError(f"'{language}' holds a separator of the table (';', '|' or a carriage return)")
    wordings = tuple(entry[language] for language in LANGUAGES)
    # Word order differs between the languages, so placeholders are compared as counts; colour runs keep their order.
    if len({tuple(sorted(PLACEHOLDER.findall(wording))) for wording in wordings}) > 1:
        raise TextError("the placeholders differ between the languages")
    if len({tuple(tag.upper() for tag in COLOUR_TAG.findall(wording)) for wording in wordings}) > 1:
        raise TextError("the colour tags differ between the languages")
    return Text(int(key), name, wordings)


def load_texts(folder=SOURCE_DIR):
    """Returns the texts of every feature file in order of number, or raises TextError."""
    texts = []
    defined_in = {}  # number or name -> file name
    for path in sorted(folder.glob("*.toml")):
        try:
            entries = tomllib.loads(path.read_text(encoding="utf-8"))
        except tomllib.TOMLDecodeError as error:
            raise TextError(f"{path.name}: {error}") from None
        for key, entry in entries.items():
            try:
                text = parse_text(key, entry)
                for identity in filter(None, (text.number, text.name)):
                    if identity in defined_in:
                        raise TextError(f"{identity} is already defined in {defined_in[identity]}")
                    defined_in[identity] = path.name
            except TextError as error:
                raise TextError(f"{path.name}, text {key}: {error}") from None
            texts.append(text)
    return sorted(texts, key=lambda text: text.number)


def format_table(texts):
    """Rows end in CR LF, so that a bare LF stays a line break inside a text."""
    rows = [("Index", "Korean", "English", "Japanese")] + [(str(text.number), *text.wordings) for text in texts]
    return "".join("|".join(row) + "\r\n" for row in rows)


def format_header(texts):
    # No wordings in here: a reworded text must not recompile the game.
    constants = "".join(f"inline constexpr int {text.name} = {text.number};\n" for text in texts if text.name)
    return (
        "// Generated from content/texts by its build.py. Do not edit.\n#pragma once\n\n"
        f"namespace crownlane::Text {{\n\n{constants}\n}}  // namespace crownlane::Text\n"
    )


def write_if_changed(path, content):
    if not path.exists() or path.read_bytes() != content:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)


def main():
    parser = argparse.ArgumentParser(description="Builds the numbered text table.")
    output = parser.add_mutually_exclusive_group(required=True)
    output.add_argument("data_dir", nargs="?", type=Path, help="the folder of the packaged data")
    output.add_argument("--header", type=Path, help="write the C++ header of text names instead")
    arguments = parser.parse_args()
    try:
        texts = load_texts()
    except TextError as error:
        sys.exit(f"error: content/texts/{error}")
    if arguments.header:
        write_if_changed(arguments.header, format_header(texts).encode())
        return
    write_if_changed(arguments.data_dir / "GameTable" / "ErrorList.txt", format_table(texts).encode())
    for word_list in [*SOURCE_DIR.glob("bad_words_*.txt"), *SOURCE_DIR.glob("*_lines_*.txt")]:
        write_if_changed(arguments.data_dir / word_list.name, word_list.read_bytes())


if __name__ == "__main__":
    main()
