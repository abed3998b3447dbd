"""Plants, rocks, mountains and weather. Each stands on the origin."""

from palette import BARK, CREAM, GREEN, ORANGE, PINK, SKY, STONE, WHITE, WOOD, YELLOW, light, mix, shade
from shapes import box, disc, oval, puff
from svg import clip, fill, glow, inked, join, line, place, soft, vertical
from treasure import crystals

SNOW = "#f2f8ff"


def foliage(x, y, rx, ry, colour):
    dabs = "".join(f"M{x + dx * rx:.0f} {y + dy * ry:.0f}q6 7 12 0"
                   for dx, dy in ((-0.5, 0.1), (0.2, 0.3), (0.4, -0.2)))
    return soft(puff(x, y, rx, ry, 10, x), colour, fill(puff(x - rx * 0.25, y - ry * 0.45, rx * 0.5, ry * 0.36, 7),
                light(colour, 0.4)), line(dabs, shade(colour, 0.25), 2.5), depth=ry * 0.3)


def tree(leaves=GREEN, fruit=None):
    berries = "".join(disc(x, y, 5.5) for x, y in ((-56, -98), (-14, -160), (30, -140), (58, -96), (-8, -112)))
    return join(soft("M-26 2Q-10 -8 -11 -50L-34 -84L-24 -90L0 -66L24 -92L33 -84L12 -50Q11 -8 28 2Z", WOOD),
                foliage(-44, -104, 40, 30, shade(leaves, 0.1)), foliage(46, -106, 40, 31, shade(leaves, 0.12)),
                foliage(0, -142, 60, 46, leaves), inked(berries, fruit, 1.5, shade(fruit, 0.5)) if fruit else "")


def great_tree(leaves):
    grain = line("M-12 -20Q-4 -90 -12 -170M12 -50Q16 -110 8 -150", shade(BARK, 0.3), 3)
    return join(soft("M-62 3Q-26 -14 -26 -90V-170L-70 -226L-52 -236L0 -190L50 -238L68 -226L27 -168V-90Q28 -14 66 3Z",
                     light(BARK, 0.12), grain, depth=14), foliage(-76, -238, 62, 38, shade(leaves, 0.12)),
                foliage(78, -242, 62, 38, shade(leaves, 0.15)), foliage(0, -278, 92, 52, leaves))


def pine(needles, cap=None):
    tiers = []
    for y, r in ((-22, 58), (-66, 46), (-108, 33)):
        bough = (f"M0 {y - 76}Q{r * 0.4} {y - 30} {r} {y}q{-r / 3} 9 {-r * 0.6} 0q{-r * 0.4} 14 {-r * 0.8} 0"
                 f"Q{-r * 0.7} {y + 9} {-r} {y}Q{-r * 0.4} {y - 30} 0 {y - 76}Z")
        tiers.append(soft(bough, needles, fill(puff(0, y - 52, 50, 32), cap) if cap else "", depth=11))
    return join(fill(box(-8, -24, 16, 26), BARK), tiers)


def palm():
    frond = soft("M0 0Q40 -46 92 6L72 -2L68 8L52 -6L44 4L30 -6Z", "#43b55a", depth=4)
    rings = line("".join(f"M-20 {-y}l70 8" for y in range(20, 170, 20)), BARK, 2, 0.6)
    fronds = [place(frond, 26, -166, 1, turn * side, side < 0) for turn in (28, -8, -48) for side in (1, -1)]
    return join(soft("M-14 2Q-14 -100 20 -168H32Q8 -90 14 2Z", "#cf9a5c", rings), fronds,
                soft(disc(18, -158, 9) + disc(36, -156, 9), BARK, depth=3))


def cactus():
    return join(soft("M-14 2V-44Q-46 -42 -46 -70V-92a10 10 0 0 1 20 0V-72Q-26 -64 -14 -64V-122a15 15 0 0 1 30 0V-82"
                     "Q28 -82 28 -90V-104a10 10 0 0 1 20 0V-88Q48 -60 16 -62V2Z", "#58b26a",
                     line("M-4 -120V0M6 -120V0", "#2f7d56", 2, dash="8 7")), fill(puff(2, -138, 7, 5, 5), PINK))


def dead_tree(bark):
    return soft("M-30 2Q-8 -14 -14 -60Q-20 -84 -58 -96L-76 -134L-50 -108L-44 -140L-38 -104L-12 -90Q-14 -140 -28 -178"
                "L0 -146L22 -196L10 -126L12 -104L46 -126L52 -162L58 -130L86 -136L52 -112Q14 -84 14 -56Q10 -14 32 2Z",
                bark, fill(oval(0, -52, 5, 10), shade(bark, 0.6)), depth=5)


def mushroom(cap):
    spots = oval(-44, -132, 15, 11) + oval(8, -160, 18, 10) + oval(52, -124, 13, 10) + oval(-2, -122, 9, 7)
    return join(soft(oval(0, -102, 74, 14), shade(CREAM, 0.2)),
                soft("M-24 2Q-8 -50 -13 -104H15Q12 -50 26 2Z", CREAM),
                soft("M-86 -104C-80 -202 80 -202 86 -104Q0 -116 -86 -104Z", cap, fill(spots, light(cap, 0.75)),
                     depth=12))


def bush(leaves=GREEN, bloom=None):
    blooms = fill(disc(-20, -20, 4) + disc(4, -30, 4) + disc(22, -14, 4), bloom) if bloom else ""
    return foliage(0, -17, 40, 20, leaves) + blooms


def rock(colour=STONE, cap=None):
    return soft("M-40 2L-34 -24L-10 -44L20 -38L38 -14L42 2Z", colour,
                fill("M-40 -22L-10 -48L26 -40L8 -24L-12 -26Z", cap or light(colour, 0.4)), depth=9)


def tuft(colour):
    return fill("M-14 0Q-14 -10 -21 -17Q-9 -14 -5 -6Q-6 -20 1 -29Q6 -18 5 -6Q11 -16 21 -18Q14 -10 14 0Z", colour)


def flower(petals):
    return join(line("M0 0Q3 -10 0 -20M1 -5L8 -11", "#3a8f46", 2.5), fill(puff(0, -23, 6, 6, 5), petals),
                fill(disc(0, -23, 3), ORANGE))


def reeds():
    return line("M-10 0Q-10 -30 -18 -58M0 0V-74M10 0Q10 -26 20 -50", "#4f9560", 3.5) + line(
        "M-16 -50L-20 -66M0 -66V-84M18 -44L24 -58", BARK, 8)


def crystal(colour):
    return glow(0, -40, 75, colour, 0.5) + place(crystals(colour, 2), 0, -38)


def stalagmite(colour):
    return soft("M-52 2Q-36 -30 -32 -84Q-22 -70 -16 -48Q-8 -110 2 -190Q16 -110 22 -60L36 -108Q42 -40 56 2Z", colour,
                depth=13)


def mountain(colour, cap=None):
    outline = "M-230 0L-130 -112L-100 -100L-6 -236L60 -150L88 -164L230 0Z"
    snow = fill("M-90 -130L-52 -150L-34 -122L-4 -156L26 -120L54 -138L112 -112L100 -240H-60Z", cap) if cap else ""
    return fill(outline, vertical(light(colour, 0.15), colour)) + clip(outline, snow, fill(
        "M-6 -236L12 -160L-14 -112L34 -60L14 0H240V-240ZM-130 -112L-116 -60L-140 0H-60L-100 -100Z", "#241a5a", 0.17))


def mesa(colour):
    return soft("M-130 0L-92 -44L-84 -140L-66 -152H30L44 -138L48 -92H78L90 -40L132 0Z", colour,
                line("M-130 -120H130M-130 -70H130M-130 -36H130", shade(colour, 0.2), 8, 0.5), depth=22)


def volcano(colour, spread=230):
    lava = "M-44 -204H44L52 -168L34 -176L40 -110L62 -50L26 -104L12 -168L-4 -130L-18 -172L-52 -92L-36 -180Z"
    cone = f"M{-spread} 0Q-80 -70 -42 -200Q0 -190 42 -200Q80 -70 {spread} 0Q0 24 {-spread} 0Z"
    return glow(0, -190, 70, ORANGE) + soft(cone, colour, fill(lava, vertical(YELLOW, ORANGE, "#e8382c")), depth=30)


def island(*on_top, grass=GREEN):
    """Floats with its lawn at the origin."""
    fall = fill(box(34, 4, 16, 130), vertical((0, WHITE), (0.5, SKY, 0.8), (1, WHITE, 0)))
    return join(soft("M-92 0L-70 40L-44 46L-14 104L14 66L34 74L66 36L92 0Z", "#b48f86",
                     line("M-40 10L-30 50M10 20L14 66", "#7d6272", 3), depth=16),
                soft(puff(0, 0, 96, 13, 14), grass, depth=5), fall, on_top)


def cloud(colour=WHITE, under="#b9d4f5"):
    outline = "M-100 0a22 22 0 0 1 10 -40a34 34 0 0 1 50 -22a42 42 0 0 1 80 4a30 30 0 0 1 46 22a19 19 0 0 1 12 36Z"
    return fill(outline, vertical((0, colour), (0.5, colour), (1, mix(colour, under, 0.8))))


def sun(colour=CREAM):
    return glow(0, 0, 170, colour, 0.75) + fill(disc(0, 0, 42), light(colour, 0.6))


def moon(colour=CREAM):
    craters = disc(-18, -14, 11) + disc(20, 14, 14) + disc(-10, 28, 6) + disc(18, -28, 6)
    return glow(0, 0, 150, colour, 0.5) + fill(disc(0, 0, 56), colour) + fill(craters, shade(colour, 0.1))


def pool(water, bank):
    return inked(oval(0, 0, 62, 13), vertical(shade(water, 0.12), light(water)), 4, bank) + line(
        "M-30 0H-6M8 4H30", light(water, 0.7), 2.5)
