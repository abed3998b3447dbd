"""The region bosses that are plants and animals. A head is drawn about its middle, and a limb about its root."""

import ornaments as orn
from animals import brush, muzzle
from faces import features, maw
from headgear import EYE_PATCH, tricorn
from heroes import BLACK, CRIMSON, LAVENDER, SNOW, VIOLET
from palette import BARK, BLUE, CREAM, GOLD, INK, NAVY, PINK, PURPLE, RED, RUBY, SILVER, SKY, WHITE, WOOD, YELLOW, shade
from pen import chip, egg, flat, fluff, form, gleam, glow, group, line, pair, put, rod, slab
from rig import Figure, part


def king_slime():
    """A moulded pudding on a plate, with a spoon for a sceptre."""
    jelly = "#6fdc5c"
    syrup = flat("M-40 -90L40 -90L40 -62Q34 -54 29 -66Q20 -70 12 -66Q2 -62 -8 -68Q-12 -48 -19 -54Q-22 -70 -27 -64"
                 "Q-32 -52 -40 -58Z", "#2f9c4c")
    flutes = line("M-27 -52L-34 -10M-15 -30L-17 -8M33 -34L37 -10", shade(jelly, 0.3), 2)
    mould = form("M-29 -74Q-28 -83 0 -83Q28 -83 30 -74L45 -14Q40 -4 29 -8Q16 0 4 -6Q-8 0 -18 -7Q-38 -2 -44 -14Z", jelly,
                 flutes, syrup, gleam(29, -52, 2.4, 8, -14), depth=6)
    moustache = pair(form("M0 -2Q8 -7 14 -1Q19 2 22 -5Q24 8 12 7Q4 6 0 2Z", WHITE, depth=1.5))
    cape = group(form("M-18 -76C-50 -70 -46 -30 -68 -12L-20 -6Z", CRIMSON, depth=5),
                 form(fluff(-47, -9, 22, 5, 10), WHITE), form(fluff(-29, -70, 11, 9, 7), WHITE))
    spoon = group(rod("M0 26L0 -30", GOLD, 4), form(egg(0, -41, 10, 14), GOLD, flat(egg(1, -41, 6, 10), shade(GOLD))))
    topping = group(form(fluff(0, -84, 22, 6, 10), CREAM), put(orn.crown(), 0, -87, 1.1, 5), orn.orb(3, -119, 5.5, RED))
    return Figure("blob", [
        part("back", (-22, -70), cape),
        part("arm_far", (36, -36), put(spoon, 52, -40, turn=10), rod("M34 -34L51 -39", jelly, 10)),
        part("body", (0, 0), form("M-54 -11L54 -11Q46 0 30 0L-30 0Q-46 0 -54 -11Z", SILVER), mould,
             put(features(BARK, "calm", "open"), 8, -49), put(moustache, 9, -37, 0.9), topping),
    ], face=(4, -68, 48), girth=50)


def old_oak():
    """A stooped trunk on its roots, with boughs for arms."""
    leaves, moss = "#4fae4a", "#b5d486"
    grain = line("M-18 -84Q-30 -56 -18 -22M-10 -40Q-10 -22 -20 -10M-30 -12L-24 -22", shade(WOOD, 0.45))
    trunk = form("M-34 -102L34 -102Q22 -84 28 -62Q20 -30 34 -10L8 -6L-2 -14L-12 -6L-36 -8Q-20 -26 -30 -52"
                 "Q-32 -76 -22 -86Z", WOOD, grain, chip(egg(-18, -38, 4, 7), BARK), depth=6)
    canopy = [form(fluff(x, y, rx, ry, 10), shade(leaves, dark), depth=6) for x, y, rx, ry, dark in (
        (-48, -104, 24, 15, 0.25), (46, -108, 24, 15, 0.2), (-18, -128, 32, 17, 0.12), (22, -128, 28, 15, 0.06),
        (-20, -106, 25, 12, 0), (17, -108, 23, 11, 0))]
    apples = [orn.orb(x, y, 4.5, RED) for x, y in ((-52, -102), (20, -130), (50, -108), (-26, -126), (-8, -106))]
    brows = pair(form("M2 2Q8 -10 26 -12Q22 -8 26 -4Q12 -2 2 4Z", moss, depth=1.5))
    beard = form("M-14 -58Q8 -68 29 -58Q36 -36 24 -22L20 -31L10 -9L2 -28L-5 -20Q-18 -36 -14 -58Z", moss,
                 line("M0 -48L2 -36M11 -46L11 -26M21 -48L21 -38", shade(moss, 0.35)), line("M1 -53Q9 -58 17 -53"))
    bough = group(rod("M26 4L38 2L43 -6M26 4L36 14M26 4L25 18", WOOD, 4), rod("M0 0Q12 12 26 4", WOOD, 10),
                  orn.fan_of(orn.leaf(leaves), (-20, 50), 42, -5, 0.55))
    root = form("M-10 -22L8 -22Q12 -8 30 -2L12 0L6 -5L2 0L-12 0Z", WOOD)
    return Figure("blob", [
        part("leg_far", (16, -18), put(root, 18)), part("leg_near", (-18, -18), put(root, -20, flip=True)),
        part("arm_far", (22, -60), put(bough, 22, -60)), part("arm_near", (-26, -60), put(bough, -26, -60, flip=True)),
        part("body", (0, -10), trunk, put(features(GOLD, "cross", None, blush=False), 6, -73), beard,
             put(brows, 6, -82, 0.9), form("M4 -70Q22 -68 18 -60Q8 -56 3 -62Z", WOOD, depth=2)),
        part("head", (0, -96), canopy, apples),
    ], face=(3, -78, 46), girth=48)


def captain_claw():
    """A hermit crab that lives in the stern of a wreck."""
    shell = "#e8503e"

    def legs(colour, places):
        return [form(f"M{x} -28Q{x - 26} -26 {x - 19} 0Q{x - 14} -16 {x} -18Z", colour, depth=2) for x in places]

    sail = group(rod("M-34 -56L-34 -128", BARK, 3.5), chip("M-35 -128L-54 -124L-35 -119Z", RED),
                 form("M-54 -114L-12 -114Q-6 -96 -14 -78L-24 -82L-32 -76L-42 -83L-56 -78Q-48 -96 -54 -114Z", BLACK,
                      put(orn.skull(), -31, -97)), rod("M-57 -114L-9 -114", WOOD, 2.5))
    hull = form("M-68 -74L-44 -72L-42 -60L6 -56L6 -18L-34 -16Q-64 -24 -68 -74Z", WOOD,
                line("M-66 -44L6 -38M-58 -30L6 -27", shade(WOOD, 0.45)),
                line("M-70 -71L-46 -69L-44 -57L6 -53", GOLD, 5),
                [(chip(egg(x, y, 5.5), GOLD), flat(egg(x, y, 3), NAVY)) for x, y in ((-48, -46), (-30, -43))], depth=5)
    head = group(form("M-27 4C-30 -32 30 -32 28 4C26 28 -24 28 -27 4Z", shell, flat(egg(4, 24, 22, 9), CREAM), depth=4),
                 put(features(GOLD, "keen", None, blush=False), 5, -3, 0.9), put(maw(8), 6, 9),
                 put(EYE_PATCH.front, -1, -8, 0.8), put(tricorn(BLACK).front, 0, -3, 0.9))
    claw = group(rod("M0 0L14 0", shell, 9),
                 form("M12 -2C0 -40 36 -58 52 -40L42 -36L39 -30L33 -30L28 -20L37 -22L40 -18L54 -24C54 4 24 14 12 -2Z",
                      shell, gleam(24, -37, 7, 3, -40), depth=5))
    hook = group(rod("M14 8L24 9C38 10 38 -8 27 -6", SILVER, 3.5), rod("M0 0Q2 8 12 8", shell, 8),
                 chip(slab(11, 1, 18, 15), GOLD))
    return Figure("beast", [
        part("back", (-34, -58), sail), part("leg_far", (0, -22), legs(shade(shell, 0.3), (-22, 12, 42))),
        part("arm_far", (24, -24), put(claw, 24, -20)), part("leg_near", (0, -22), legs(shell, (-38, -6, 28))),
        part("body", (0, -24), hull), part("head", (6, -26), put(head, 8, -46)),
        part("arm_near", (-14, -28), put(hook, -18, -28, turn=14)),
    ], face=(9, -56, 42), girth=56)


def madam_morel():
    """A lady in a tall pitted cap and a gown of gills, with a toadstool for a parasol."""
    spore = "#8ff5e0"
    pits = [(glow(x, y, r * 2, spore, 0.5), chip(egg(x, y, r * 0.8, r * 1.15), spore)) for x, y, r in (
        (-20, -17, 5), (-6, -19, 6), (9, -18, 5.5), (22, -15, 4), (-14, -33, 4.5), (1, -35, 5), (13, -32, 3.6),
        (-7, -47, 3.6))]
    cap = group(form("M-28 -6C-32 -34 -16 -58 -6 -60C12 -56 30 -34 29 -6Z", PURPLE, pits, depth=5),
                form("M-45 3Q-30 -12 0 -10Q30 -14 45 -1Q20 -3 0 -1Q-26 -2 -45 3Z", VIOLET, depth=2),
                orn.flower(-24, -7, 9, PINK))
    head = group([form(egg(x, y, 7), LAVENDER) for x, y in ((-22, 14), (23, 12), (-24, 3), (24, 2))],
                 form(egg(0, 0, 22, 20), CREAM), put(features(RUBY, "calm", "smirk", True), 4, 2, 0.8),
                 put(cap, 0, -12))
    tiers = [form(f"M{-top} {y}L{top} {y}Q{hem} {y + 4} {hem} {y + 18}Q0 {y + 28} {-hem} {y + 18}"
                  f"Q{-hem} {y + 4} {-top} {y}Z", colour,
                  [line(f"M{top * k:g} {y}L{hem * k * 1.1:g} {y + 24}", shade(colour, 0.35), 1.2)
                   for k in (-0.7, -0.35, 0, 0.35, 0.7)], depth=4)
             for top, hem, y, colour in ((26, 44, -24, VIOLET), (16, 34, -37, LAVENDER), (8, 23, -49, PURPLE))]
    parasol = group(rod("M0 8L0 -40", CREAM, 2.6),
                    form("M-22 -36C-20 -62 20 -62 22 -36Q0 -42 -22 -36Z", spore,
                         [flat(egg(x, y, 3.4), WHITE) for x, y in ((-11, -44), (1, -50), (12, -44))]))
    return Figure("blob", [
        part("arm_far", (10, -56), put(parasol, 38, -50, turn=28), rod("M8 -56Q22 -44 37 -50", CREAM, 5.5)),
        part("body", (0, -4), form(slab(-11, -66, 11, -42, 6), VIOLET), tiers, orn.gem(3, -54, 4, spore)),
        part("arm_near", (-10, -56), orn.fan_of(orn.feather(PINK), (-90, -65, -40), -28, -50, 0.55),
             rod("M-10 -56Q-18 -46 -28 -50", CREAM, 5.5)),
        part("head", (0, -62), put(head, 1, -80)),
    ], face=(2, -92, 40), girth=44)


def ninetails():
    """A shrine fox, seated before the wheel of her tails."""
    tails = orn.fan_of(put(brush(SNOW, RED), 0, -14), (-124, 36, -104, 16, -84, -4, -64, -24, -44), -18, -50, 0.98)
    foreleg = form("M-6 -44L7 -44L5 -9Q12 -7 10 0L-5 0Z", SNOW, flat(slab(-9, -15, 14, 2), RED), depth=2)
    body = group(form("M4 -76L26 -72Q32 -40 20 -4L-20 -2C-36 -20 -20 -42 -6 -50Q2 -60 4 -76Z", SNOW, depth=5),
                 form("M-24 -8C-30 -40 6 -38 3 -9Q10 -6 8 0L-18 0Z", SNOW, flat(slab(-4, -9, 12, 2), RED),
                      line("M-16 -16C-18 -28 -4 -26 -7 -17", RED, 2)),
                 form("M2 -66L30 -66Q34 -48 20 -34Q4 -46 2 -66Z", RED), orn.orb(19, -52, 5, GOLD))
    ear = put(orn.ear(SNOW, RED), scale=1.35)
    head = group(put(ear, 14, -17, turn=16), put(ear, -13, -16, 1.1, -14),
                 form("M-23 -6C-22 -28 24 -28 25 -4L30 4Q18 22 0 20Q-20 20 -36 4L-27 2L-33 -5Z", SNOW,
                      line("M-22 5L-12 8M-19 11L-11 12", RED, 2.2), flat("M5 -22L9 -15L5 -9L1 -15Z", RED)),
                 put(features(RUBY, "keen", None, True, blush=False), 5, -3, 0.85), put(muzzle(WHITE), 3, 1, 0.8))
    foxfire = [(glow(x, y - 8, 15, SKY), put(orn.flame(SKY, WHITE), x, y, 0.55)) for x, y in ((60, -62), (54, -12))]
    return Figure("beast", [
        part("back", (-14, -40), form(egg(-18, -50, 17), SNOW), tails),
        part("leg_far", (24, -40), put(foreleg, 25)),
        part("body", (0, -20), body),
        part("leg_near", (12, -40), put(foreleg, 11)), part("head", (14, -68), put(head, 17, -86)),
        part("arm_far", (30, -44), foxfire),
    ], face=(17, -90, 40), girth=42)


def roc():
    """An eagle with its wings thrown up and lightning for a tail."""
    quills = [put(orn.feather(BLUE), x, y, size, turn) for x, y, size, turn in (
        (-8, -2, 0.8, -125), (-14, -12, 0.95, -108), (-18, -22, 1.05, -90), (-22, -32, 1.15, -70),
        (-24, -40, 1.15, -50), (-24, -44, 1.1, -28))]
    wing = group(quills,
                 form("M4 4Q2 -36 -26 -58Q-40 -52 -34 -42Q-44 -34 -32 -27Q-38 -16 -25 -13Q-26 0 -14 0Q-8 10 4 4Z",
                      GOLD, put(orn.bolt(WHITE), -12, -10, 0.75, -36), depth=4))
    talon = group(rod("M0 0L7 13M7 13L17 14M7 13L11 22M7 13L0 20", "#f08a34", 3.4), form(egg(-2, -2, 8, 10), BLUE))
    body = group(put(talon, 17, -33), form("M0 -78L24 -76C40 -46 14 -24 -22 -28C-20 -48 -8 -56 0 -78Z", GOLD,
                                           flat(fluff(20, -52, 15, 22, 10), CREAM), depth=5), put(talon, -2, -29))
    head = group(orn.fan_of(orn.bolt(YELLOW), (-52, -12), -2, -14, 0.85),
                 form("M-20 -2C-20 -26 20 -26 22 -2L18 22L10 16L3 26L-4 17L-15 23L-14 13L-24 14Z", WHITE),
                 put(features(BLUE, "cross", None, blush=False, gap=11), 3, -4, 0.8),
                 chip("M9 8L27 9Q20 17 10 13Z", shade(GOLD)),
                 form("M6 6Q12 -4 26 -1Q40 4 33 19Q28 8 6 9Z", "#f08a34", flat(egg(18, 2, 1.6, 1), INK), depth=2))
    return Figure("flyer", [
        part("wing_far", (24, -58), put(wing, 26, -60, 1.05, 8, True)),
        part("back", (-16, -34), orn.fan_of(orn.bolt(), (-146, -112), -16, -34, 1.1)),
        part("wing_near", (-4, -58), put(wing, -4, -58, 1.15, -8)), part("body", (0, -52), body),
        part("head", (12, -72), put(head, 14, -86)),
    ], face=(15, -86, 38), girth=36)


def cinder_dragon():
    """A pot-bellied furnace of a dragon, with a long neck and smoking jaws."""
    scales, fire = "#d83a3a", "#ffc85a"
    spines = [put(orn.crystal(BLACK), x, y, 0.5, turn)
              for x, y, turn in ((-38, -42, -60), (-26, -55, -35), (2, -72, -75), (4, -86, -80))]
    body = form("M4 -98L26 -94C18 -70 42 -58 38 -32C34 -4 -40 0 -43 -28C-44 -52 -20 -58 -6 -60Q4 -70 4 -98Z", scales,
                line("M26 -94C18 -70 34 -58 30 -34Q24 -12 0 -8", fire, 15), flat(egg(16, -30, 22), fire),
                glow(18, -32, 24, WHITE, 0.9),
                line("M16 -76L28 -76M18 -64L32 -66M0 -44L38 -46M-4 -33L38 -34M-2 -22L34 -22", "#e07a2a", 1.4), depth=6)
    tail = group(put(orn.flame(), -66, -48, 0.9), form("M-36 -40Q-62 -24 -66 -52C-80 -16 -54 -6 -32 -14Z", scales))
    horn = form("M2 4Q-20 2 -30 -22Q-14 -10 6 -8Z", CREAM, depth=2)
    head = group(put(horn, 4, -15, 0.9, 26), form("M-6 8L36 10Q36 22 22 21Q0 24 -6 8Z", fire),
                 form("M-18 0C-20 -24 14 -26 22 -9L34 -10Q46 -12 45 2Q44 11 30 11L0 14Q-16 14 -18 0Z", scales,
                      flat(egg(38, -4, 2, 1.5), INK)), put(horn, -9, -10),
                 [chip(f"M{x - 3} 11L{x} 18L{x + 3} 11Z", WHITE) for x in (12, 23, 34)],
                 put(features(YELLOW, "cross", None, blush=False, gap=11), 6, -5, 0.8),
                 put(orn.flame(), 43, -8, 0.4, 30))
    foot = form("M-15 -18C-16 -40 14 -38 11 -14L10 -9Q20 -8 19 0L-11 0Z", scales,
                [chip(f"M{x} -5L{x + 6} 0L{x - 1} 0Z", CREAM) for x in (5, 12)])
    wing = orn.bat_wing("#ff8a3c", BLACK)
    return Figure("beast", [
        part("wing_far", (-4, -58), put(wing, -4, -58, 1.05, 42)),
        part("wing_near", (-16, -52), put(wing, -16, -52, 1.1, 16)), part("back", (-36, -26), tail),
        part("leg_far", (20, -22), put(foot, 22, 0, 0.9)), part("body", (0, -20), spines, body),
        part("leg_near", (-22, -22), put(foot, -24)),
        part("arm_near", (0, -50), rod("M0 -50L4 -40L12 -42", scales, 7), chip("M13 -47L20 -42L13 -37Z", CREAM)),
        part("head", (14, -90), put(head, 16, -103)),
    ], face=(25, -102, 40), girth=48)
