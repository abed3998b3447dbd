"""The numbered texts: what their build refuses, the table it writes, and the numbers that layouts ask for."""

import sys
import tempfile
import tokenize
import unittest
from pathlib import Path
from xml.etree import ElementTree

from content_support import CONTENT, ROOT, load_builder

builder = load_builder("texts")
sys.path[:0] = [str(CONTENT / "tables")]
import options  # noqa: E402


def entry(number=100, name="Hello", ko="가 {0}", en="a {0}", ja="あ {0}"):
    return f'[{number}]\nname = "{name}"\nko = "{ko}"\nen = "{en}"\nja = "{ja}"\n'


def load(*files):
    with tempfile.TemporaryDirectory() as folder:
        for number, source in enumerate(files):
            (Path(folder) / f"{number}.toml").write_text(source, encoding="utf-8")
        return builder.load_texts(Path(folder))


def texts_asked_for(layouts):
    """Yields (file name, number) of every text, also those handed down through the parameters of pieces."""
    everywhere = {"text", "title", "hint"}
    pieces = [piece for root in layouts.values() for piece in root.iter("piece")]
    parameters = set()  # the (piece, parameter) pairs that end up as a text

    def text_values(element):
        tag = element.get("name") if element.tag == "piece" else element.tag
        return [value for key, value in element.items() if key in everywhere or (tag, key) in parameters]

    while True:
        found = {(piece.get("name"), value[1:]) for piece in pieces for element in piece.iter()
                 for value in text_values(element) if value.startswith("$")}
        if found <= parameters:
            break
        parameters |= found
    for file_name, root in layouts.items():
        for element in root.iter():
            yield from ((file_name, int(value)) for value in text_values(element) if value.isdecimal())


class TextsTest(unittest.TestCase):
    def test_faulty_sources_are_refused(self):
        faults = [
            ("100 is already defined", [entry(), entry(name="Other")]),
            ("Hello is already defined", [entry(), entry(number=101)]),
            ("no 'ja' wording", [entry(ja="")]),
            ("placeholders differ", [entry(en="a {1}")]),
            ("placeholders differ", [entry(en="a {0} {0}")]),
            ("colour tags differ", [entry(en="[ff0000]a {0}")]),
            ("colour tags differ", [entry(ko="[ff0000]가[-] {0}", en="[ffd766]a[-] {0}", ja="[ff0000]あ[-] {0}")]),
            ("separator", [entry(en="a; {0}")]),
        ]
        for message, files in faults:
            with self.subTest(message), self.assertRaisesRegex(builder.TextError, message):
                load(*files)

    def test_a_line_break_does_not_end_a_row(self):
        table = builder.format_table(load(entry(en=r"a\n{0}")))
        self.assertEqual(table.split("\r\n")[1:], ["100|가 {0}|a\n{0}|あ {0}", ""])

    def test_a_text_is_traced_through_nested_pieces(self):
        layout = ElementTree.fromstring("""<pieces>
            <piece name="outer" word="1"><inner label="$word" size="9"/></piece>
            <piece name="inner"><label text="$label"/></piece>
            <outer word="2"/></pieces>""")
        self.assertEqual(list(texts_asked_for({"a": layout})), [("a", 1), ("a", 2)])

    def test_every_text_of_a_layout_exists(self):
        layouts = {path.name: ElementTree.parse(path).getroot() for path in (CONTENT / "layouts").rglob("*.xml")}
        defined = {text.number for text in builder.load_texts()}
        self.assertEqual([use for use in texts_asked_for(layouts) if use[1] not in defined], [])

    def test_each_option_kind_has_its_range_in_every_language(self):
        # The option table carries Korean and English; the numbered texts must say the same and add Japanese.
        texts = {text.number: text.wordings for text in builder.load_texts()}
        for kind, *row in options.buffs():
            with self.subTest(kind=kind):
                self.assertEqual(texts.get(23150 + kind, ())[:2], tuple(row[5:7]))

    def test_no_text_of_ours_uses_a_retired_word(self):
        sources = [*(CONTENT / "texts").glob("*.toml"), *(CONTENT / "texts").glob("*_lines_*.txt"),
                   *(CONTENT / "story").glob("*.txt"), *(CONTENT / "tables").glob("*.py")]
        rows = glossary_rows((ROOT / "docs" / "glossary.md").read_text(encoding="utf-8"))
        self.assertGreater(len(rows), 10)
        found = []
        for path in sources:
            for number, line in player_lines(path):
                found += [f"{path.name}:{number}: {word}" for words, retired in rows
                          for word in retired if word in strip_words(line, words)]
        self.assertEqual(found, [])


def player_lines(path):
    """Yields (line number, text) of what a player may read: a table's strings, but not its docstrings."""
    if path.suffix != ".py":
        yield from enumerate(path.read_text(encoding="utf-8").splitlines(), 1)
        return
    with path.open("rb") as source:
        before = tokenize.NEWLINE
        for token in tokenize.tokenize(source.readline):
            if token.type == tokenize.STRING and before not in (tokenize.NEWLINE, tokenize.INDENT, tokenize.ENCODING):
                yield token.start[0], token.string
            if token.type not in (tokenize.NL, tokenize.COMMENT):
                before = token.type


def glossary_rows(page):
    """The glossary's rows as (the words in use, the retired words); the columns are thing, three languages, retired."""
    rows = []
    for line in page.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) == 5 and cells[4] and cells[4] != "retired" and not set(cells[4]) <= set("-"):
            words = [word.strip() for cell in cells[1:4] for word in cell.split(",")]
            rows.append((words, [word.strip() for word in cells[4].split(",")]))
    return rows


def strip_words(line, words):
    """Takes the words in use out of a line, longest first, so that a retired word inside one is not counted."""
    for word in sorted(words, key=len, reverse=True):
        line = line.replace(word, " ")
    return line


if __name__ == "__main__":
    unittest.main()
