"""Turns rows of Python values into the packaged form of a table."""

from cast import Text

NONE = -1
NO_TEXT = Text("", "", "")
TABLES = {}


def table(code, header):
    """Registers a function that yields a table's rows. In the header, `name*4` is a column that takes four cells."""

    def register(rows):
        TABLES[code] = (header, rows)
        return rows

    return register


def at_their_index(rows):
    """Pads with empty rows so that every row's position is the index in its first cell."""
    by_index = {row[0]: row for row in rows}
    return [by_index.get(index, ()) for index in range(max(by_index) + 1)]


def numbered(rows):
    """Puts each row's position in front of it."""
    return [(index, *row) for index, row in enumerate(rows)]


def cells_of(value):
    """A Text takes four cells (the last language is spare), a tuple one for each element, and a list just one."""
    if isinstance(value, Text):
        return [*value, ""]
    if isinstance(value, tuple):
        return [cell for element in value for cell in cells_of(element)]
    if isinstance(value, list):
        return [",".join(cells_of(tuple(value)))]
    if isinstance(value, float):
        return [f"{value:.2f}".rstrip("0").rstrip(".")]
    return [value if isinstance(value, str) else str(int(value))]


def header_cells(header):
    for column in header.split():
        name, _, width = column.partition("*")
        yield from [f"{name}{n}" for n in range(int(width))] if width else [name]


def render(code, header, rows):
    lines = [list(header_cells(header))]
    for row in rows:
        cells = cells_of(row)
        where = f"{code}, row {len(lines)}"
        if cells and len(cells) != len(lines[0]):
            raise ValueError(f"{where}: {len(cells)} cells under a header of {len(lines[0])}")
        if "" in cells[:2]:
            raise ValueError(f"{where}: a row whose first or second cell is empty would be skipped")
        if any(mark in cell for cell in cells for mark in ";|\r"):
            raise ValueError(f"{where}: a cell holds a separator")
        lines.append(cells)
    return "".join("|".join(cells) + "\r\n" for cells in lines)


def write_all(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for code, (header, rows) in TABLES.items():
        (folder / f"{code}.txt").write_bytes(render(code, header, rows()).encode())
