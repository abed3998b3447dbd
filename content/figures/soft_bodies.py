"""Slimes, plants and ghosts."""

import faces
import ornaments as orn
from palette import BARK, CREAM, GREEN, INK, PINK, WHITE, WOOD, YELLOW, light, shade
from pen import chip, egg, flat, fluff, form, gleam, glow, group, line, put, rod, slab
from rig import Figure, part


def slime(colour, face, marks=None, top=None, behind=None):
    outline = "M-42 -14C-44 -44 -18 -58 -6 -68Q0 -74 -3 -80C18 -70 44 -48 43 -16C43 3 -42 4 -42 -14Z"
    body = form(outline, colour, marks, flat(egg(4, -4, 30, 7), light(colour, 0.5), 0.6), gleam(21, -52, 9, 4, 45),
                gleam(32, -40, 2.4, 2.4), depth=6)
    return Figure("blob", [part("body", (0, 0), behind, body, put(face, 10, -31), top)],
                  face=(3, -42, 48), brow=(0, -64), girth=42)


def toad(colour, belly):
    warts = [flat(egg(x, y, r), shade(colour, 0.3)) for x, y, r in ((-26, -40, 5), (-14, -50, 3), (-33, -27, 3))]
    body = form("M-42 -14C-44 -62 46 -76 47 -28C46 4 -40 6 -42 -14Z", colour, flat(egg(20, -6, 28, 20), belly), warts,
                depth=5)
    return Figure("blob", [part(
        "body", (0, 0), [form(egg(x, -58, 14), colour) for x in (30, -1)], body,
        put(faces.features(YELLOW, "calm", None, gap=15, blush=False), 14, -59), put(faces.maw(15), 21, -38),
        form(egg(-27, -15, 17, 14), colour), [form(fluff(x, -4, 11, 4, 6), colour, depth=1) for x in (-20, 10, 36)],
    )], face=(6, -40, 46), brow=(12, -70), girth=44)


def _plant(body, limb, reach, face, brow, hand=None):
    """A body on two stubby feet, with arms that start `reach` from its middle."""
    def arm(side):
        drawing = group(rod("M0 0Q12 2 16 -10", limb, 7), hand and put(hand, 16, -10))
        return put(drawing, side * reach, -34, flip=side < 0)
    foot = form("M-7 -16L7 -16Q6 -8 12 -5Q13 0 0 0Q-10 0 -7 -16Z", limb, depth=2)
    return Figure("blob", [part("leg_far", (12, -14), put(foot, 12)), part("leg_near", (-11, -14), put(foot, -11)),
                           part("arm_far", (reach, -34), arm(1)), part("arm_near", (-reach, -34), arm(-1)),
                           part("body", (0, -10), body)], face, brow, girth=32)


def tree(foliage, face):
    grain = line("M-18 -62Q-22 -40 -17 -16M-9 -24L-10 -12M22 -26L23 -14M-6 -66L-7 -58", shade(WOOD, 0.45), 1.5)
    trunk = form("M-26 -70L26 -70Q22 -34 32 -10Q18 -14 12 -7Q0 -14 -10 -7Q-20 -14 -33 -9Q-23 -34 -26 -70Z", WOOD, grain,
                 depth=5)
    top = group(chip(egg(0, -70, 26, 8), "#f2cf94"), line(egg(0, -70, 14, 4), WOOD, 1.3),
                orn.fan_of(orn.leaf(foliage), (-50, 20, -12), -14, -72))
    return _plant(group(trunk, top, put(face, 5, -44)), WOOD, 24, (2, -54, 44), (4, -73),
                  put(orn.leaf(foliage), scale=0.6))


def cactus(face):
    spines = line("M-26 -52L-33 -55M-22 -70L-28 -76M25 -60L32 -64M26 -22L33 -21M-26 -22L-33 -20M16 -78L20 -85", INK,
                  1.6)
    ribs = line("M-14 -76Q-20 -44 -15 -10M0 -82L0 -62M14 -76L16 -62M2 -24L2 -10", shade(GREEN, 0.35), 1.5)
    body = group(spines, form(slab(-26, -83, 26, -9, 25), "#5cb85a", ribs, depth=5), put(face, 4, -48),
                 orn.flower(-8, -84, 13, PINK))
    return _plant(body, "#5cb85a", 25, (2, -56, 44), (4, -80))


def mushroom(colour, spots, face):
    dots = [(glow(x, y, r * 2, spots, 0.5), flat(egg(x, y, r, r * 0.8), spots))
            for x, y, r in ((-26, -72, 8), (2, -86, 9), (28, -72, 7), (0, -66, 4), (-42, -60, 4))]
    stem = form("M-20 -60L20 -60C30 -26 28 -8 0 -8C-28 -8 -30 -26 -20 -60Z", CREAM, flat(egg(0, -60, 30, 9), INK, 0.2),
                depth=4)
    cap = form("M-48 -58C-46 -110 46 -110 48 -60Q46 -52 0 -56Q-44 -48 -48 -58Z", colour, dots, depth=6)
    return _plant(group(stem, put(face, 4, -39), cap), "#ecd9b0", 20, (2, -56, 48), (0, -94))


def pumpkin(colour):
    ribs = line("M-10 -70Q-36 -44 -14 -12M12 -70Q38 -44 16 -12", shade(colour, 0.35), 1.5)
    grin = chip("M-14 -32L-6 -28L-2 -32L5 -27L12 -32L17 -28L26 -34Q20 -17 6 -18Q-10 -18 -14 -32Z", YELLOW)
    body = group(rod("M0 -68Q0 -80 8 -84", BARK, 7), form("M0 -68C-54 -84 -52 -4 0 -12C54 -4 54 -84 0 -68Z", colour,
                                                          ribs, depth=6),
                 [flat(egg(x, -47, 8.5), "#6b2a1a") for x in (-7, 19)], put(faces.embers(YELLOW, 13), 6, -47), grin,
                 put(orn.leaf(), -3, -70, 0.8, -70))
    return _plant(body, GREEN, 36, (2, -46, 46), (0, -70))


def bulb(face):
    body = form("M0 -70C14 -58 34 -52 33 -32C32 -2 -32 -2 -33 -32C-34 -52 -14 -58 0 -70Z", "#f4f2c4", depth=5)
    return _plant(group(orn.fan_of(orn.leaf(), (-42, 38), 0, -66, 1.35), body, put(face, 4, -35)), "#b9dd7c", 28,
                  (0, -52, 48), (0, -70))


def _spirit(body, sleeve=None, held=None, tail=None, brow=(2, -90)):
    hand = sleeve and form("M0 -7Q16 -8 20 4Q10 10 0 7Z", sleeve, depth=2)
    return Figure("ghost", [
        part("back", (0, -44), tail), part("arm_far", (24, -48), held, hand and put(hand, 24, -48)),
        part("body", (0, -50), body), hand and part("arm_near", (-16, -44), put(hand, -16, -44, 0.9, -30, True)),
    ], face=(3, -62, 44), brow=brow, girth=24)


def ghost(colour, face, top=None, held=None, hood=False, marks=None):
    outline = ("M-31 -60C-32 -104 36 -104 35 -60C35 -42 32 -28 24 -17Q18 -26 11 -22Q4 -10 -6 -14Q-10 -24 -17 -21"
               "Q-30 -12 -46 -20Q-30 -34 -31 -60Z")
    peak = hood and form("M-26 -76L-42 -98Q-16 -100 6 -92Z", colour)
    hollow = hood and chip("M-14 -58C-14 -90 31 -88 30 -58C28 -40 -12 -40 -14 -58Z", "#1d1430")
    body = group(peak, form(outline, colour, marks, depth=6), hollow, put(face, 8, -62), top)
    return _spirit(body, colour, held)


def wisp(colour, face):
    outline = ("M0 -18C-38 -18 -38 -56 -24 -75Q-20 -62 -13 -61Q-19 -90 8 -110"
               "Q5 -88 21 -72Q27 -78 27 -86C46 -50 36 -18 0 -18Z")
    core = flat("M2 -21C-28 -22 -24 -52 -8 -58Q-6 -72 2 -80C6 -62 30 -60 28 -40Q24 -21 2 -21Z", light(colour, 0.7))
    return _spirit(group(glow(0, -54, 52, colour, 0.55), form(outline, colour, core), put(face, 4, -44)), brow=(0, -78))


def jellyfish(colour, face):
    arms = [rod(f"M{x} -44Q{x - 9} -32 {x} -24Q{x + 7} -16 {x - 4} -9", tint, 5)
            for x, tint in ((-22, colour), (-7, PINK), (8, colour), (22, PINK))]
    bell = form("M-37 -46C-42 -106 44 -106 39 -46Z", colour, gleam(18, -79, 9, 4, 35),
                [flat(egg(x, y, r), WHITE, 0.4) for x, y, r in ((-20, -72, 5), (-8, -82, 3))], depth=5)
    return _spirit(group(form(fluff(1, -44, 38, 6, 14), light(colour, 0.5)), bell, put(face, 6, -64)), tail=group(arms))


def cloud(colour, face):
    return _spirit(group(form(fluff(0, -62, 40, 26, 9, 1.35), colour, depth=6), put(face, 7, -62)),
                   tail=put(orn.bolt(), -2, -4, 1.15, 6), brow=(2, -86))


def great_eye(colour):
    def draw(mood):
        outline = "M-22 0Q0 -24 22 0Q0 22 -22 0Z"
        if mood in ("blink", "out"):
            return line("M-22 0Q0 12 22 0", colour, 3)
        return glow(0, 0, 30, colour), form(outline, colour, flat(egg(3, 0, 2 if mood else 5, 11), INK),
                                            gleam(-6, -4, 3, 2))
    return faces.by_mood(draw)
