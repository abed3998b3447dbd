"""The bosses that are dead, or made of shadow. A head is drawn about its middle, and a limb about its root."""

import ornaments as orn
import weapons as arms
from faces import embers
from heroes import BLACK, CRIMSON, ECLIPSE, LAVENDER, MINT, VIOLET
from palette import BLUE, GOLD, INK, RED, RUBY, SILVER, TEAL, WHITE, YELLOW, shade
from pen import chip, egg, flat, fluff, form, glow, group, inside, line, pair, put, rod, slab
from rig import Figure, part
from shapes import star, twinkle
from soft_bodies import great_eye

BONE, GLOOM, WITCHFIRE, HOLLOW = "#f1ead6", "#3d3160", "#d08bff", "#1d1430"


def _skull(eyes):
    outline = "M-19 2C-26 -28 28 -28 22 2Q20 9 14 10L13 19L-7 19L-9 10Q-17 9 -19 2Z"
    return group(form(outline, BONE, [flat(egg(x, -2, 7), HOLLOW) for x in (-6, 12)], flat("M3 4L0 9L6 9Z", HOLLOW),
                      line("M-8 13L14 13M-2 11L-2 19M3 11L3 19M8 11L8 19", width=1.1)),
                 put(embers(eyes, 12), 3, -2, 0.75))


def _talons(colour):
    """An open hand that points to the right."""
    return group(orn.fan_of(chip("M0 -3Q12 -6 19 2Q10 0 0 3Z", colour), (-55, -15, 25)), chip(egg(0, 0, 5), colour))


def pharaoh():
    """A mummy king who rises from his coffin on a whirl of sand."""
    sand = "#e8c680"
    coffin = form("M-16 -124L16 -124L34 -94L20 -22L-20 -22L-34 -94Z", GOLD,
                  chip("M-12 -117L12 -117L27 -93L15 -28L-15 -28L-27 -93Z", "#28336e"))
    whirl = [form(egg(x, y, r, 6.5), sand, line(f"M{x - r} {y}Q{x} {y + 5} {x + r / 2:g} {y}", shade(sand, 0.4), 1.1))
             for x, y, r in ((-4, -7, 9), (2, -15, 17), (-2, -24, 25), (2, -34, 31))]
    wraps = line("M-20 -58L20 -52L-16 -46L16 -40", shade(BONE, 0.45), 1.2)
    body = group(whirl, form("M-21 -74L23 -74L13 -37Q1 -33 -11 -37Z", BONE, wraps),
                 form("M-22 -75L24 -75Q20 -55 1 -55Q-18 -55 -22 -75Z", GOLD, line("M-17 -73Q1 -48 19 -73", TEAL, 4)))
    stripes = line("".join(f"M-40 {y}L40 {y}" for y in range(-20, 30, 9)), BLUE, 4)
    head = group(glow(0, -36, 22, RED), orn.orb(0, -35, 10, RED),
                 pair(form("M0 -24Q24 -24 15 -48Q16 -30 0 -28Z", GOLD)),
                 form("M-17 -23Q0 -31 17 -23L36 10L20 17L18 30L9 30L9 14L-9 14L-9 30L-18 30L-20 17L-36 10Z", GOLD,
                      stripes),
                 form(slab(-15, -14, 19, 18, 12), BONE, line("M-16 -1L20 1", HOLLOW, 11),
                      line("M-16 8L20 12L-8 17", shade(BONE, 0.45), 1.2)), put(embers(YELLOW, 10), 3, 0, 0.8),
                 chip(slab(-16, -16, 20, -9), GOLD), orn.gem(2, -15, 4.5, TEAL), chip(slab(-1, 17, 6, 28), BLUE))
    arm = group(chip("M12 8Q8 20 16 30L10 32Q3 20 7 6Z", BONE), rod("M0 0Q10 14 26 6", BONE, 8),
                line("M19 4L21 13", GOLD, 4))
    ankh = group(rod("M0 36L0 -28M-10 -26L10 -26", GOLD, 4), rod("M0 -28C-20 -56 20 -56 0 -28", GOLD, 4))
    return Figure("ghost", [
        part("back", (-8, -40), put(coffin, -16, 0, turn=-9)),
        part("arm_far", (20, -68), put(ankh, 48, -63, turn=5), put(arm, 20, -68)), part("body", (0, -40), body),
        part("head", (1, -74), put(head, 2, -90)),
        part("arm_near", (-18, -68), put([arm, put(orn.flame(), 27, 1, 0.6)], -18, -66, flip=True)),
    ], face=(3, -94, 40), girth=36)


def lich():
    """A count of bare bones, whose cloak spreads like a bat."""
    cloak = pair(form("M0 -78L24 -76Q48 -96 66 -76Q56 -66 60 -46Q46 -50 44 -28Q32 -34 26 -14L0 -20Z", GLOOM,
                      flat("M0 -72L26 -70Q46 -86 58 -76Q50 -66 53 -53Q42 -54 40 -36Q28 -40 24 -24L0 -26Z", CRIMSON)))
    ribs = line("M2 -72L2 -48M-7 -67Q2 -63 11 -67M-6 -61Q2 -57 10 -61M-3 -55Q2 -52 7 -55", BONE, 2.4)
    collar = pair(form("M0 -72L18 -74Q24 -94 36 -112Q18 -108 0 -96Z", VIOLET, line("M18 -74Q24 -94 36 -112", GOLD, 5)))
    robe = form("M-18 -76L20 -76L12 -46L22 -12L10 -20L2 -5L-6 -18L-24 -7L-10 -46Z", VIOLET,
                chip("M-12 -76L16 -76L6 -46L-2 -46Z", HOLLOW), ribs, line("M-12 -44L14 -44", GOLD, 4), depth=4)
    head = group(_skull(MINT), line(egg(12, -2, 8), GOLD, 2), line("M20 0Q26 12 18 20", GOLD, 1.2),
                 put(orn.crown(GOLD, MINT), -2, -16, 0.85, -10))
    arm = group(put(_talons(BONE), 28, 4, 0.7, -10), form("M-3 -5L24 -2L20 20Q8 8 -3 6Z", VIOLET,
                                                          line("M24 -2L20 20", GOLD, 5)))
    soul = group(glow(0, -10, 22, MINT), put(orn.flame(MINT, WHITE), scale=0.9), put(orn.skull(), 0, -8, 0.55))
    return Figure("ghost", [
        part("back", (0, -72), cloak), part("arm_far", (16, -68), put(arm, 16, -68), put(soul, 50, -74)),
        part("body", (0, -50), collar, robe, orn.gem(2, -44, 4.5, MINT)), part("head", (1, -76), put(head, 1, -93)),
        part("arm_near", (-14, -68), put(arm, -14, -68, 1, -16, True)),
    ], face=(2, -97, 38), girth=34)


def regent():
    """A tower of black plate, crowned with the crescent of dusk, with a great sword."""
    plate = "#544c74"
    cape = form("M-20 -92L20 -92L26 -10L4 -4L-10 -12L-28 -2L-38 -14L-62 -8Q-38 -46 -20 -92Z", VIOLET,
                line("M-26 -60L-38 -14M-12 -50L-10 -12", shade(VIOLET, 0.4)), depth=6)
    body = group(form("M-15 -56L17 -56L26 -30L8 -35L1 -26L-6 -35L-24 -30Z", BLACK, line("M-20 -43L22 -43", GOLD)),
                 form("M-25 -92L27 -92Q28 -66 14 -52L-12 -52Q-26 -66 -25 -92Z", plate, line("M-16 -55L18 -55", GOLD, 5),
                      glow(4, -72, 16, WITCHFIRE), put(orn.crescent(LAVENDER), 5, -72, 0.7), depth=5))
    head = group(form("M-22 -42C-36 -2 36 -2 22 -42C20 -18 -20 -18 -22 -42Z", GOLD, depth=2),
                 form("M-16 -8L1 -24L18 -8L17 12L3 22L-15 12Z", plate,
                      flat("M-12 -6L3 -2L18 -7L16 4L6 6L3 18L0 6L-11 4Z", HOLLOW)),
                 put(embers(WITCHFIRE, 10), 3, 0, 0.75), orn.gem(2, -14, 3.6, WITCHFIRE))
    pauldron = form("M-12 6Q-12 -12 4 -12L20 -26L17 -8L30 -10L20 10Q4 4 -12 6Z", plate,
                    line("M-12 6Q4 4 20 10", GOLD, 5))
    arm = group(rod("M4 4L10 22L20 30", BLACK, 10), form(egg(21, 31, 8), plate), pauldron)
    shield = form("M-16 -20L0 -26L16 -20Q18 14 0 32Q-18 14 -16 -20Z", BLACK, put(orn.crescent(GOLD), 1, -2, 0.8),
                  line("M-16 -20L0 -26L16 -20Q18 14 0 32Q-18 14 -16 -20Z", LAVENDER, 5))
    leg = form("M-7 -40L8 -40L10 -24L7 -10L19 0L-9 0L-7 -12L-9 -24Z", plate, chip("M-8 -24L1 -31L10 -24L1 -18Z", GOLD))
    sword = arms.sword("#a79ed0", GOLD, WITCHFIRE, 88, 9)
    return Figure("knight", [
        part("back", (0, -88), cape), part("leg_far", (12, -38), put(leg, 13)),
        part("leg_near", (-11, -38), put(leg, -12)), part("weapon", (45, -53), put(sword.art, 45, -53), turn=20),
        part("arm_far", (27, -72), put(arm, 24, -84)), part("body", (0, -40), body),
        part("head", (2, -90), put(head, 2, -106)),
        part("arm_near", (-22, -84), put(arm, -22, -84, flip=True), put(shield, -36, -48)),
    ], face=(3, -110, 38), girth=40)


def hollow_king():
    """A column of night with a hole where its heart should be, under the crown that it stole."""
    smoke = [put(orn.flame(GLOOM, VIOLET), x, y, size, turn) for x, y, size, turn in (
        (-24, -6, 1.2, -58), (24, -6, 1.1, 52), (-26, -84, 1.35, -42), (28, -84, 1.3, 42))]
    robe = form("M-10 -98L12 -98L40 -88Q16 -62 18 -44Q20 -18 36 -3L14 -7L2 -1L-12 -7L-38 -3Q-18 -18 -16 -44"
                "Q-14 -62 -38 -88Z", GLOOM, line("M-36 -87L2 -50L38 -87M-3 -48L-10 -4M7 -48L14 -4", GOLD, 2), depth=6)
    head = group(form("M-14 -14L16 -14Q30 6 26 24L16 16L-12 16L-34 26L-26 12L-38 10Q-22 2 -14 -14Z", "#cfc6ee"),
                 form("M-14 -14L18 -14Q20 10 3 22Q-16 10 -14 -14Z", HOLLOW), put(embers(RUBY, 10), 3, -1, 0.85),
                 line("M-4 10L0 13L3 11L6 13L10 9", WITCHFIRE), glow(2, -26, 30, YELLOW),
                 put(orn.crown(), 2, -12, 1.15))
    arm = group(put(_talons(LAVENDER), 24, 18, turn=15), form("M-4 -6Q16 -2 27 12L14 40Q10 16 -6 8Z", VIOLET))
    staff = group(rod("M0 58L0 -44", BLACK), glow(0, -56, 26, WITCHFIRE), put(ECLIPSE, 0, -52))
    return Figure("ghost", [
        part("back", (0, -60), smoke), part("arm_far", (26, -80), put(staff, 60, -62, turn=4), put(arm, 26, -80)),
        part("body", (0, -40), robe, glow(2, -73, 20, WITCHFIRE), chip(star(2, -73, 13, 9, 9), WITCHFIRE),
             flat(egg(2, -73, 8), INK)),
        part("head", (2, -94), put(head, 2, -108)), part("arm_near", (-24, -80), put(arm, -24, -80, flip=True)),
    ], face=(3, -114, 38), girth=40)


def reaper():
    """A hunched shroud under the arc of its scythe."""
    shroud = form("M8 -88C-26 -104 -38 -70 -44 -52Q-50 -38 -66 -34L-46 -30L-56 -14L-32 -20L-32 -4L-14 -16L-4 -4L4 -20"
                  "L18 -14Q32 -50 8 -88Z", GLOOM, line("M-22 -70Q-24 -40 -32 -20M-4 -50L-14 -16", HOLLOW, 2),
                  line("M-44 -52Q-10 -34 26 -46", CRIMSON, 4), depth=6)
    head = group(form("M-24 12Q-28 -10 -18 -22L-30 -34Q26 -40 30 2Q28 26 2 28Q-18 26 -24 12Z", GLOOM),
                 chip(egg(5, 2, 20, 22), HOLLOW), put(_skull(RUBY), 4, 4, 0.85))
    scythe = group(rod("M0 42L0 -78", "#6b5a80", 4.5),
                   form("M4 -82C-36 -100 -84 -84 -98 -50C-68 -72 -34 -74 4 -64Z", SILVER,
                        line("M-98 -50C-68 -72 -34 -74 4 -64", CRIMSON, 5)), chip("M2 -80L20 -76L2 -67Z", SILVER),
                   orn.gem(0, -73, 6))
    sleeve = form("M-4 -7L24 -2L20 20L13 12L8 16Q2 8 -4 6Z", BLACK)
    hourglass = group(line("M0 -8L0 0", GOLD), chip("M-6 0L6 0L-6 18L6 18Z", YELLOW),
                      rod("M-7 0L7 0M-7 18L7 18", GOLD, 2))
    return Figure("ghost", [
        part("arm_far", (18, -56), put(scythe, 46, -54, turn=3), put(sleeve, 18, -56), chip(egg(46, -54, 5), BONE)),
        part("body", (0, -50), shroud, put(hourglass, 4, -38), chip(egg(4, -47, 4.5), BONE),
             put(sleeve, -20, -58, 0.9, 20)),
        part("head", (6, -64), put(head, 10, -80)),
    ], face=(12, -82, 38), girth=36)


def void_calamity():
    """A ringed black star, which trails feelers and has a single eye."""
    night = "#2c2560"
    feeler = form("M-8 0C-14 18 6 22 0 34Q-4 40 -10 38C10 50 18 24 9 14Q6 8 8 0Z", night,
                  flat(twinkle(3, 18, 3.5), YELLOW))
    stars = [flat(twinkle(x, y, r), YELLOW) for x, y, r in ((-22, -90, 5), (20, -102, 4), (-6, -104, 3), (-28, -72, 3))]
    ring = put(rod(egg(0, 0, 62, 15), LAVENDER, 3.5), 0, -70, turn=-8)
    ring_front = inside(slab(-70, -68, 70, -40), ring)
    body = group(glow(0, -78, 62, WITCHFIRE), form(star(0, -78, 54, 36, 11), VIOLET), ring,
                 form(egg(0, -78, 37), night, flat(fluff(-16, -62, 26, 14), VIOLET, 0.5), stars, depth=5),
                 put(great_eye(GOLD), 5, -82, 1.2))
    return Figure("ghost", [
        part("back", (0, -50), put(feeler, -11, -46, 1.05), put(feeler, 13, -46, flip=True)),
        part("arm_far", (24, -54), put(feeler, 24, -54, 1.1, -42)),
        part("arm_near", (-24, -54), put(feeler, -24, -54, 1.1, 42, True)), part("body", (0, -70), body, ring_front),
    ], face=(2, -80, 44), girth=36)
