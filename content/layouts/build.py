"""Gathers the layouts of all features into one folder, where the game finds them by file name."""

import sys
from pathlib import Path
from xml.etree import ElementTree


def main(data):
    sources = {}
    for source in sorted(Path(__file__).parent.rglob("*.xml")):
        if sources.setdefault(source.name, source) != source:
            sys.exit(f"{source}: {sources[source.name]} has the same name")
        try:
            ElementTree.parse(source)
        except ElementTree.ParseError as error:
            sys.exit(f"{source}: {error}")

    folder = data / "layouts"
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.iterdir():
        if stale.name not in sources:
            stale.unlink()
    for name, source in sources.items():
        (folder / name).write_bytes(source.read_bytes())


if __name__ == "__main__":
    main(Path(sys.argv[1]))
