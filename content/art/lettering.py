"""Hand-made rounded capitals and digits, as centre lines 40 units high, for the few words that are pictures."""

from palette import INK
from svg import join, line, place

# Each glyph is its width and its strokes.
GLYPHS = {
    "A": (28, "M0 40L14 0L28 40M5 29H23"),
    "B": (24, "M0 19H11C26 19 26 0 11 0H0V40H12C28 40 28 19 11 19"),
    "C": (26, "M26 5C14 -6 0 3 0 20S14 46 26 35"),
    "D": (26, "M0 0V40H8C32 40 32 0 8 0Z"),
    "E": (21, "M21 0H0V40H21M0 20H17"),
    "F": (21, "M21 0H0V40M0 20H17"),
    "G": (28, "M26 4C14 -6 0 3 0 20C0 46 28 46 28 23H17"),
    "H": (25, "M0 0V40M25 0V40M0 20H25"),
    "I": (0, "M0 0V40"),
    "L": (20, "M0 0V40H20"),
    "M": (34, "M0 40L2 0L17 27L32 0L34 40"),
    "N": (25, "M0 40V0L25 40V0"),
    "O": (30, "M15 0C-5 0 -5 40 15 40S35 0 15 0Z"),
    "P": (23, "M0 40V0H10C28 0 28 23 10 23H0"),
    "R": (24, "M0 40V0H10C28 0 28 22 10 22H0M12 22L24 40"),
    "S": (23, "M22 4C8 -6 -8 10 6 18L16 22C32 30 15 47 0 36"),
    "T": (26, "M0 0H26M13 0V40"),
    "U": (25, "M0 0V26C0 45 25 45 25 26V0"),
    "V": (28, "M0 0L14 40L28 0"),
    "W": (42, "M0 0L10 40L21 9L32 40L42 0"),
    "X": (25, "M0 0L25 40M25 0L0 40"),
    "Y": (26, "M0 0L13 21L26 0M13 21V40"),
    "1": (11, "M0 7L11 0V40"),
    "2": (23, "M1 7C8 -6 32 2 18 19L0 40H23"),
    "3": (23, "M1 4C20 -8 32 17 9 19C34 20 22 49 0 36"),
    "5": (23, "M22 0H3L1 18C14 11 27 17 24 29C21 43 6 43 0 36"),
    "x": (17, "M0 20L17 40M17 20L0 40"),
    "!": (0, "M0 0V24M0 39V40"),
    "?": (22, "M0 8C4 -6 30 -1 20 14C16 19 11 19 11 25M11 39V40"),
    " ": (4, ""),
}


def word(text, colour, weight=10, outline=4, ink=INK):
    """The text centred on the origin."""
    gap = weight + 3
    x = -(sum(GLYPHS[letter][0] + gap for letter in text) - gap) / 2
    edges, faces = [], []
    for letter in text:
        width, strokes = GLYPHS[letter]
        if outline:
            edges.append(place(line(strokes, ink, weight + 2 * outline), x, -19))
        faces.append(place(line(strokes, colour, weight), x, -20))
        x += width + gap
    return join(edges, faces)
