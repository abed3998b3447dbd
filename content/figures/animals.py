"""Beasts, dragons, flyers and bugs."""

import faces
import ornaments as orn
from palette import CREAM, GOLD, INK, ORANGE, PINK, RED, WHITE, light, shade
from pen import chip, egg, flat, fluff, form, gleam, glow, group, line, put, rod, slab
from rig import Figure, part
from shapes import gear


def _paws(colour, socks, places):
    return [form(f"M{x - 7} -28L{x + 7} -28L{x + 6} -9Q{x + 12} -7 {x + 10} -1L{x - 6} -1Z", colour,
                 flat(slab(x - 9, -8, x + 13, 2), socks), depth=2) for x in places]


def brush(colour, tip):
    """A bushy tail, upright on its root."""
    return form("M-3 2C-22 -10 -20 -38 2 -54C2 -42 22 -30 12 -10Q9 -2 3 2Z", colour,
                flat("M-20 -30L-9 -35L-4 -28L2 -36L10 -29L20 -40L4 -60L-20 -50Z", tip), depth=4)


def muzzle(colour):
    return group(form("M2 6Q16 0 33 4Q38 18 20 22Q4 24 2 6Z", colour, depth=2),
                 chip("M27 2L37 3Q36 10 31 10Q27 8 27 2Z", INK),
                 put(faces.maw(7), 19, 14))


def snout(colour):
    tusk = chip("M0 0Q-8 -6 -3 -17Q0 -8 7 -5Z", CREAM)
    return group(put(tusk, 37, 20, flip=True), form(egg(23, 12, 13, 10), colour, [flat(egg(x, 12, 2, 3.2), INK)
            for x in (20, 29)], depth=2),
                 put(tusk, 5, 24, 1.15))


def button_nose():
    return group(flat("M9 6L17 6L13 11Z", INK), line("M6 13Q10 17 13 11Q16 17 20 13"))


def beast(colour, pale, face, nose, tail, ears=None, mane=None, horns=None, coat=None, socks=None):
    """What is on the head is drawn about its middle, and the tail about its root."""
    ears = ears or orn.ear(colour, PINK)
    cheeks = "M-26 -6C-26 -34 28 -34 28 -4C30 16 16 24 0 24Q-16 24 -30 16L-25 11L-34 6Z"
    head = group(mane, put(ears, 16, -20, turn=18), put(ears, -14, -19, 1.1, -16),
                 form(cheeks, colour, flat(egg(8, 22, 28, 15), pale)), put(face, 7, -3), nose, horns)
    body = coat or form(egg(-10, -35, 33, 21), colour, flat(egg(0, -16, 28, 9), pale), depth=5)
    socks = socks or pale
    return Figure("beast", [
        part("back", (-38, -40), put(tail, -38, -40)),
        part("leg_far", (0, -26), _paws(shade(colour, 0.2), shade(socks, 0.2), (-17, 19))),
        part("leg_near", (0, -26), _paws(colour, socks, (-31, 5))),
        part("body", (-8, -30), body), part("head", (12, -42), put(head, 22, -60)),
    ], face=(25, -66, 42), brow=(22, -84), girth=42)


def _dragon_head(colour, belly, face, horn, spine):
    skull = "M-24 -2C-26 -30 14 -32 24 -10Q42 -12 45 2C46 20 20 24 0 22Q-22 20 -24 -2Z"
    return group(horn and (put(horn, 10, -19, 0.9, 12, True), put(horn, -11, -17, 1.1, -8, True)),
                 [put(spine, -21, y, 0.9, turn) for y, turn in ((10, -115), (-1, -85))],
                 form(skull, colour, flat(egg(18, 25, 30, 11), belly), [flat(egg(x, -2, 1.5, 2), INK)
                         for x in (34, 41)]),
                 put(face, 5, -6, 0.9), put(faces.maw(11), 25, 9))


def serpent(colour, belly, face, horn, fin):
    """A dragon without legs, reared up from its coils."""
    coil = form("M-2 -84C-26 -56 12 -46 2 -30C-8 -22 -14 -52 -38 -48C-58 -44 -56 -16 -48 -6Q-40 -4 -38 -24"
                "C-30 -30 -26 2 8 -2C54 -10 30 -52 24 -72Z", colour,
                line("M24 -72C30 -52 54 -10 8 -2", belly, 20),
                line("M18 -58L32 -62M22 -46L38 -48M24 -33L40 -31M20 -20L34 -12", shade(belly, 0.35), 1.2), depth=5)
    fins = [put(fin, x, y, 1, turn) for x, y, turn in ((-7, -66, -90), (-20, -41, 30), (-34, -46, 0), (-48, -40, -45))]
    tail = group(orn.fan_of(fin, (-50, 30, -10), -68, -42, 1.2), form("M-46 -20Q-62 -14 -68 -44C-80 -10 -56 2 -42 -8Z",
            colour))
    return Figure("beast", [
        part("back", (-46, -12), tail), part("body", (0, -20), fins, coil),
        part("head", (10, -74), put(_dragon_head(colour, belly, face, horn, fin), 14, -92)),
    ], face=(21, -96, 43), brow=(12, -113), girth=48)


def newt(colour, spots, face):
    """A lizard low on four legs, with fire along its back."""
    dots = [flat(egg(x, y, r), spots) for x, y, r in ((-28, -36, 4), (-14, -42, 5), (-12, -28, 3))]
    body = group([put(orn.flame(), x, y, size, -18) for x, y, size in ((-30, -40, 0.6), (-14, -44, 0.85))],
                 form(egg(-10, -32, 32, 17), colour, dots, depth=4))
    return Figure("beast", [
        part("back", (-36, -30), form("M-34 -42Q-56 -34 -54 -58C-76 -36 -58 -16 -32 -20Z", colour,
                                      flat(egg(-54, -34, 4), spots))),
        part("leg_far", (0, -26), _paws(shade(colour, 0.2), shade(spots), (-17, 19))),
        part("leg_near", (0, -26), _paws(colour, spots, (-29, 5))), part("body", (-8, -30), body),
        part("head", (10, -38), put(_dragon_head(colour, spots, face, None, put(orn.flame(), scale=0.6)), 16, -54)),
    ], face=(22, -58, 42), brow=(16, -75), girth=42)


def dragon(colour, belly, face, horn=None, wing=None, spine=None, tail_tip=None):
    spine = spine or chip("M-6 2L0 -13L6 2Z", belly)
    tail = group(tail_tip and put(tail_tip, -62, -46, turn=-12), put(spine, -42, -25, 0.8, -5),
                 form("M-14 -40C-34 -20 -52 -20 -62 -50C-72 -14 -42 -2 -12 -12Z", colour,
                      line("M-66 -36Q-54 -4 -12 -11", belly, 7)))
    plates = group(flat(egg(17, -32, 18, 27), belly), line("M2 -46L32 -46M0 -36L34 -36M0 -26L34 -26M4 -17L30 -17",
                                                           shade(belly, 0.35), 1.2))
    body = group([put(spine, x, y, 1, turn) for x, y, turn in ((-25, -36, -75), (-18, -52, -55))],
                 form("M-4 -68L22 -66C36 -40 36 -8 2 -8C-36 -8 -32 -44 -4 -68Z", colour, plates, depth=5))
    foot = form("M-13 -18C-14 -36 14 -36 12 -14L10 -9Q19 -8 18 -1L-9 -1Z", colour, line("M7 -1L7 -5M13 -1L13 -5"))
    claw = group(rod("M0 0L10 7", colour, 8), chip("M11 2L19 6L14 8L17 13L9 12Z", CREAM))
    return Figure("beast", [
        wing and part("wing_far", (10, -56), put(wing, 10, -56, 1.05, -28, True)),
        wing and part("wing_near", (-10, -52), put(wing, -10, -52, 1.1, 12)),
        part("back", (-16, -24), tail), part("leg_far", (18, -22), put(foot, 17, 0, 0.9)),
        part("body", (0, -20), put(claw, 26, -48), body, put(claw, 2, -47)), part("leg_near", (-10, -22),
                put(foot, -12)),
        part("head", (10, -62), put(_dragon_head(colour, belly, face, horn, spine), 14, -82)),
    ], face=(21, -86, 43), brow=(12, -103), girth=40)


def _flyer(body, wing, tail=None, size=0.8):
    return Figure("flyer", [
        part("wing_far", (16, -58), put(wing, 16, -58, size * 0.9, 4, True)), part("back", (-22, -42), tail),
        part("wing_near", (-18, -54), put(wing, -18, -54, size)), part("body", (0, -52), body),
    ], face=(4, -60, 43), brow=(3, -80), girth=24)


def bird(colour, breast, face, tips=None, beak=GOLD, top=None, crest=None, size=0.8):
    talons = [rod(f"M{x} -26L{x + 1} -18L{x + 6} -16M{x + 1} -18L{x - 3} -15", beak, 2.4) for x in (-7, 9)]
    plumage = form(egg(0, -53, 31, 30), colour, flat(fluff(10, -32, 22, 16, 9), breast), depth=5)
    bill = group(chip("M13 -48L28 -47Q22 -38 14 -42Z", shade(beak)),
                 form("M10 -50Q18 -60 30 -53Q37 -48 35 -41Q24 -48 10 -46Z", beak, depth=1.5))
    body = group(talons, crest and orn.fan_of(crest, (-62, -34, -6), 2, -76, 0.75), plumage, put(face, 9, -60), bill,
                 top)
    return _flyer(body, orn.feathered_wing(colour, tips), orn.fan_of(orn.feather(tips or colour), (-140, -98, -118),
            -20, -40, size + 0.1), size)


def bee(colour, face, top=None):
    stripes = line("M-14 -82Q-26 -52 -12 -22M-30 -76Q-42 -52 -28 -26", "#4a3140", 8)
    feelers = [(rod(f"M{x} -76Q{x} -90 {x + 8} -93", "#4a3140", 1.4), chip(egg(x + 9, -93, 3.6), colour))
               for x in (4, 18)]
    body = group(chip("M-34 -56L-54 -42L-32 -40Z", CREAM), feelers, [rod(f"M{x} -28L{x - 3} -18", "#4a3140", 3)
            for x in (-8, 4, 16)],
                 form(egg(-2, -52, 37, 28), colour, stripes, gleam(18, -72, 7, 3, 25), depth=5), put(face, 13, -54),
                 top)
    return _flyer(body, put(orn.clear_wing(), 6, -14, turn=28))


def bat(colour, wing, face, ears=None):
    ears = ears or put(orn.ear(colour, PINK), scale=1.3)
    body = group(put(ears, 15, -72, turn=16), put(ears, -15, -72, 1, -16, True), [rod(f"M{x} -30L{x} -20", colour, 5)
            for x in (-8, 9)],
                 form(egg(0, -53, 28, 26), colour, flat(fluff(4, -28, 16, 9, 8), light(colour, 0.4)), depth=5),
                 put(face, 4, -56))
    return _flyer(body, orn.bat_wing(wing))


def _bug(body, legs, face, brow, claws=None, tail=None, sprawl=0):
    def walkers(places, colour):
        return [rod(f"M{x * 0.6:g} -24Q{x * (1.25 + sprawl):g} {-30 - 60 * sprawl:g} {x * (1.2 + sprawl):g} -3", colour,
                    4.4) for x in places]
    return Figure("beast", [
        part("back", (-26, -30), tail), part("leg_far", (0, -22), walkers((-38, -14, 30), shade(legs, 0.25))),
        claws and part("arm_far", (24, -30), put(claws, 26, -30, 0.95)),
        part("leg_near", (0, -22), walkers((-28, 16, 38), legs)), part("body", (0, -24), body),
        claws and part("arm_near", (-14, -24), put(claws, -24, -26, 0.85, 14, flip=True)),
    ], face, brow, girth=44)


def _pincer(colour):
    return group(rod("M0 0L12 -5", colour, 6), form("M10 -6C2 -28 24 -40 36 -30L22 -19L41 -20C40 -2 18 4 10 -6Z",
                                                    colour, gleam(17, -26, 4, 2, -40)))


def crab(colour, face, top=None):
    shell = form("M-38 -34L-45 -46L-33 -48C-22 -72 24 -72 34 -48L45 -46L38 -34C36 -6 -36 -6 -38 -34Z", colour,
                 flat(egg(4, -12, 30, 11), CREAM), gleam(-16, -56, 7, 3, -25), depth=5)
    return _bug(group(shell, put(face, 8, -45), top), colour, (6, -46, 46), (4, -64), _pincer(colour))


def scorpion(colour, face):
    sting = group(form("M-22 -92Q-6 -100 4 -80Q-10 -86 -20 -78Z", RED, depth=2),
                  [form(egg(x, y, r), colour) for x, y, r in ((-28, -84, 9), (-41, -73, 9), (-46, -58, 10),
                                                              (-42, -43, 11))])
    body = group(form(egg(-18, -31, 22, 16), colour, line("M-26 -48Q-32 -30 -24 -14M-14 -48Q-20 -30 -12 -14")),
                 form(egg(10, -38, 27, 23), colour, depth=4), put(face, 14, -42))
    return _bug(body, colour, (2, -52, 48), (10, -58), _pincer(colour), sting)


def beetle(shell, colour, face, cogs=False):
    seams = line("M-48 -26Q-10 -18 22 -30M-8 -74Q-22 -50 -16 -22", colour, 4)
    wheels = cogs and [form(gear(x, y, r, r * 0.76), GOLD, chip(egg(x, y, r / 3), INK), depth=2)
                       for x, y, r in ((-24, -46, 15), (-4, -60, 10))]
    body = group(form("M-46 -20C-54 -88 30 -90 24 -22Q-10 -12 -46 -20Z", shell, seams, gleam(-4, -62, 9, 4, 20),
                      depth=6), wheels,
                 put(orn.horn(colour), 30, -52, 1.1, -14), form(egg(22, -36, 24, 21), colour), put(face, 25, -39, 0.9))
    return _bug(body, shade(colour, 0.4), (10, -46, 46), (-8, -70))


def spider(colour, mark):
    body = group(form(egg(-20, -52, 30, 28), colour, put(orn.skull(mark), -24, -56, 1.2, -15), depth=5),
                 [chip(f"M{x - 3} -20L{x} -8L{x + 4} -20Z", CREAM) for x in (14, 27)],
                 form(egg(17, -36, 24, 20), colour),
                 put(faces.embers(mark, 9), 21, -35), [(glow(x, -47, 5, mark), flat(egg(x, -47, 2), WHITE))
                                                       for x in (11, 21, 30)])
    return _bug(body, shade(mark, 0.45), (2, -48, 48), (14, -54), sprawl=0.35)


def flame_mane():
    return orn.fan_of(put(orn.flame(RED, ORANGE), 0, -16), (-150, -115, -80, -45, -10), -4, 0, 1.15)
