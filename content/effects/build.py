"""Writes every particle effect, and the sprites that their particles show."""

import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent
sys.path += [str(CONTENT / "art"), str(CONTENT / "figures")]

import svg
from combat import of_element
from events import EVENTS
from sprites import ELEMENTS, all_sprites


def _text(value):
    if isinstance(value, str):
        return value.replace("#", "0x")
    return " ".join(map(_text, value)) if isinstance(value, tuple) else f"{value:g}"


def _attributes(values):
    return " ".join(f'{name}="{_text(value)}"' for name, value in values.items())


def main(data):
    for folder in ("effects", "sprites"):
        (data / folder).mkdir(parents=True, exist_ok=True)
    for name, drawing in all_sprites().items():
        (data / "sprites" / f"fx_{name}.svg").write_text(svg.icon(drawing, size=100))
    elemental = {f"{shape}_{name}": effect for name, element in ELEMENTS.items()
                 for shape, effect in of_element(name, element).items()}
    for name, (attributes, emitters) in (EVENTS | elemental).items():
        body = "".join(f"  <emitter {_attributes(each)}/>\n" for each in emitters)
        xml = f'<effect name="{name}" {_attributes(attributes)}>\n{body}</effect>\n'
        (data / "effects" / f"{name}.xml").write_text(xml)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
