"""Everyday objects, drawn about the origin to fill an icon."""

from palette import (BARK, BLUE, CREAM, GOLD, GREEN, INK, IRON, NIGHT, ORANGE, PARCHMENT, PINK, PURPLE, RED, SILVER,
                     SKIN, SKY, STEEL, STONE, WHITE, WOOD, YELLOW, light, shade)
from shapes import arch, box, disc, gear, oval, polar, puff, ring, star
from svg import fill, glow, inked, join, line, mirrored, place, radial, solid, tube
from treasure import CROWN, glint, jewel


def book(cover=BLUE, emblem=None):
    return place([solid(box(-32, -34, 66, 77, 8), CREAM, line("M-24 37H34", shade(CREAM), 2)),
                  solid(box(-34, -43, 70, 74, 7), cover, fill(box(-34, -43, 13, 80), shade(cover, 0.4))),
                  line(box(-15, -35, 44, 58, 4), GOLD, 2.5), place(emblem or fill(CROWN, GOLD), 7, -6, 0.4),
                  inked("M12 32H24V48L18 43L12 48Z", RED, 2.5)], turn=-8, scale=0.96)


def scroll():
    return join(solid(box(-29, -34, 58, 68), PARCHMENT), line("M-17 -15H17M-17 -2H17M-17 11H4", WOOD, 4),
                solid(box(-38, -44, 76, 17, 8), CREAM, depth=4), solid(box(-38, 27, 76, 17, 8), CREAM, depth=4))


def envelope(seal=RED):
    return place([solid(box(-43, -30, 86, 61, 7), CREAM, line("M-42 30L-8 0M42 30L8 0", shade(CREAM), 3)),
                  inked("M-40 -29H40L0 8Z", WHITE, 3), solid(puff(0, 5, 10, 10, 7), seal, depth=3, width=2.5)], turn=-8)


def anvil():
    return solid("M-46 -14H42V2Q18 4 18 18L32 30V41H-26V30L-12 18Q-12 8 -20 6Q-40 4 -46 -14Z", STEEL,
                 fill(box(-50, -16, 100, 9), SILVER), width=4)


def hammer():
    return place([tube("M0 -20V48", WOOD, 9), solid(box(-27, -42, 54, 29, 6), SILVER),
                  solid(box(-6, -45, 12, 35, 3), GOLD, depth=2, width=2.5)], turn=40)


def pickaxe():
    return place([tube("M0 -36V50", WOOD, 8), solid("M-46 -14Q0 -72 46 -14Q0 -42 -46 -14Z", SILVER, depth=3)], turn=40)


def broom():
    return place([tube("M0 -54V6", WOOD, 7), solid("M-10 4H10Q26 24 25 48Q0 55 -25 48Q-26 24 -10 4Z", GOLD,
                  line("M-10 28L-13 52M1 32V54M11 28L14 52", shade(GOLD, 0.5), 2.5)), tube("M-11 8H11", RED, 7)],
                 scale=0.88, turn=38)


def backpack():
    return join(tube("M-13 -32C-13 -48 13 -48 13 -32", BARK, 5), mirrored(solid(box(-45, 2, 18, 32, 7), BARK)),
                solid(box(-35, -32, 70, 76, 18), WOOD, depth=7),
                solid("M-36 -18Q-36 -35 -18 -35H18Q36 -35 36 -18V0Q0 20 -36 0Z", ORANGE),
                solid(box(-8, 1, 16, 19, 4), GOLD, depth=2, width=3))


def crate():
    return join(solid(box(-39, -37, 78, 76, 4), WOOD, line("M-14 -36V38M14 -36V38", BARK, 2.5)),
                tube("M-30 29L30 -28", light(WOOD, 0.25), 9, 2.5), tube(box(-35, -33, 70, 68), light(WOOD, 0.25), 8))


def cottage(roof=RED):
    return join(solid(box(17, -40, 12, 26), STONE, depth=2), solid("M-32 -4L0 -30L32 -4V41H-32Z", CREAM),
                solid("M0 -44L47 -2L38 8L0 -25L-38 8L-47 -2Z", roof, depth=3), inked(arch(0, 41, 24, 32), WOOD),
                inked(disc(0, -6, 6), YELLOW, 2.5))


def stall():
    stripes = fill("".join(box(x, -50, 15, 60) for x in (-37, -7.5, 22)), WHITE, 0.9)
    return join(inked(box(-33, -14, 66, 40), shade(BARK)), jewel(-15, 12, 9, GOLD), jewel(14, 12, 9, SKY),
                solid(box(-40, 17, 80, 25, 4), WOOD, line("M-40 26H40", BARK, 2.5)),
                solid("M-34 -40H34L45 -12" + "a9 9 0 0 1 -18 0" * 5 + "Z", RED, stripes))


def tower(stone=STONE, roof=BLUE):
    return join(solid("M-20 -8H20L26 45H-26Z", stone, line("M-22 8H-6M8 16H24M-26 28H-14", shade(stone, 0.4), 2.5)),
                solid(box(-27, -16, 54, 14, 3), stone, depth=3), solid("M0 -47L26 -16H-26Z", roof),
                inked(arch(0, 45, 18, 24), NIGHT), inked(arch(0, 14, 8, 12), YELLOW, 2))


def keep(roof=BLUE, stone=SILVER):
    return join(solid("M-22 -22h9v7h8v-7h10v7h8v-7h9V40H-22Z", stone),
                mirrored(place(tower(stone, roof), -30, 10, 0.68)),
                inked(arch(0, 40, 20, 28), WOOD), line("M0 -22V-46"), inked("M0 -46L20 -39L0 -32Z", RED, 2.5))


def portal(colour=PURPLE):
    return join(inked(arch(0, 38, 62, 74), radial(WHITE, light(colour), shade(colour))),
                line("M0 6C8 0 -2 -12 -10 -2S0 26 14 12S8 -24 -12 -18", WHITE, 3.5, 0.8),
                tube("M-32 36V-4A32 32 0 0 1 32 -4V36", STONE, 13), solid(box(-45, 34, 90, 12, 4), STONE, depth=3),
                jewel(0, -36, 9, SKY))


def cave(rock=STONE):
    return solid("M-46 40L-38 -4L-16 -36L12 -42L36 -12L46 40Z", rock, depth=8) + inked(arch(0, 40, 42, 52), NIGHT)


def banner(cloth=RED):
    return join(solid("M-29 -36H29V44L0 27L-29 44Z", cloth, line("M-22 -36V32L0 19L22 32V-36", GOLD, 2.5)),
                place(fill(CROWN, GOLD), 0, -6, 0.4), tube("M-37 -37H37", WOOD, 7), mirrored(jewel(-39, -37, 6, GOLD)))


def flag(cloth=RED):
    return join(solid("M-24 -36C0 -48 10 -24 42 -34L30 -14L42 4C10 14 0 -10 -24 2Z", cloth),
                tube("M-26 -38V43", WOOD, 6),
                jewel(-26, -41, 6, GOLD))


def bust(shirt=BLUE, hair=BARK):
    return join(solid("M-32 42C-34 2 34 2 32 42Z", shirt), solid(disc(0, -12, 26), SKIN, depth=3),
                solid("M-28 -8C-36 -54 36 -54 28 -8Q14 -14 8 -25Q-6 -12 -28 -8Z", hair, depth=3),
                mirrored(fill(oval(-10, -4, 3, 4.5), INK)), line("M-4 5Q0 8 4 5", INK, 2))


def friends():
    return place(bust(PINK, GOLD), 19, -5, 0.8) + place(bust(), -16, 8, 0.86)


def speech():
    return solid("M-24 -36H24Q44 -36 44 -16V4Q44 24 24 24H-4L-26 42L-22 24Q-44 24 -44 4V-16Q-44 -36 -24 -36Z", WHITE,
                 fill("".join(disc(x, -6, 6.5) for x in (-20, 0, 20)), BLUE), width=4)


def paw(colour=ORANGE):
    return join(solid("M0 -4C16 -4 38 28 22 38Q12 42 0 36Q-12 42 -22 38C-38 28 -16 -4 0 -4Z", colour),
                mirrored(solid(oval(-14, -26, 11, 15), colour), solid(oval(-35, -3, 9, 12), colour)))


def cog(colour=SILVER):
    return solid(gear(0, 0, 45, 33), colour, width=4) + inked(disc(0, 0, 14), IRON, 4)


def treasure_map():
    return join(solid("M-44 -28L-16 -38L14 -28L44 -38V30L14 40L-16 30L-44 40Z", PARCHMENT,
                      fill(puff(-2, 2, 32, 20), GREEN, 0.8), fill("M-16 -38L14 -28V40L-16 30Z", BARK, 0.18)),
                line("M-30 20Q-16 -8 -2 8T20 -6", BARK, 4, dash="1 7"), tube("M17 -22L31 -8M31 -22L17 -8", RED, 5, 2))


def calendar():
    return join(solid(box(-38, -34, 76, 76, 9), WHITE, inked(box(-42, -40, 84, 27), RED)),
                tube("M-19 -42V-28M19 -42V-28", SILVER, 6), solid(star(0, 15, 21), GOLD, depth=2, width=3))


def potion(colour, is_round=True):
    flask = ("M-10 -30H10V-16C48 0 38 45 0 45S-48 0 -10 -16Z" if is_round else
             "M-10 -30H10V-12L35 30Q40 44 26 44H-26Q-40 44 -35 30L-10 -12Z")
    return join(solid(box(-9, -46, 18, 18, 4), WOOD, depth=2),
                solid(flask, light(SKY, 0.7), solid("M-44 4Q-20 -4 0 4T44 2V60H-44Z", colour, width=0, depth=16),
                      fill(disc(10, 20, 4) + disc(0, 31, 2.5), WHITE, 0.7),
                      line("M-17 8Q-24 20 -20 30", WHITE, 4, 0.8)),
                tube("M-12 -29H12", SILVER, 5))


def leaf(colour=GREEN):
    """Grows upwards from the origin."""
    return solid("M0 0C-22 -14 -18 -38 0 -52C18 -38 22 -14 0 0Z", colour, line("M0 0V-36", shade(colour, 0.45), 2.5),
                 width=3, depth=4)


def sprout():
    return join(tube("M0 30V0", GREEN, 6), place(leaf(), 0, 4, 0.85, -55), place(leaf(), 0, -2, 0.95, 42),
                solid("M-38 42C-30 14 30 14 38 42Z", BARK))


def root_vegetable(colour=ORANGE):
    return place([[place(leaf(), 0, -14, 0.65, turn) for turn in (-38, 38, 0)],
                  solid("M0 -18C42 -20 26 28 0 50C-26 28 -42 -20 0 -18Z", colour,
                        line("M-24 4H-10M8 16H20M-14 27H-4", shade(colour, 0.5), 2.5))], turn=25)


def toadstool(cap=RED):
    spots = fill(oval(-20, -14, 8, 7) + oval(8, -28, 9, 6) + oval(24, -6, 7, 6) + disc(-1, -4, 4), CREAM)
    return solid("M-11 0H11Q22 44 0 44T-11 0Z", CREAM) + solid("M-44 2C-42 -56 42 -56 44 2Q0 20 -44 2Z", cap, spots)


def drumstick():
    return place([tube("M0 10V38", CREAM, 9), mirrored(solid(disc(-7, 43, 8), CREAM, depth=2)),
                  solid("M0 -50C44 -50 30 8 8 20H-8C-30 8 -44 -50 0 -50Z", "#d9783a", depth=8)], turn=42)


def die():
    pips = "".join(disc(x, y, 6.5) for x, y in ((-17, -17), (17, -17), (-17, 17), (17, 17)))
    return place(solid(box(-35, -35, 70, 70, 15), WHITE, fill(pips, NIGHT), fill(disc(0, 0, 7), RED), width=4), turn=14)


def globe():
    return solid(disc(0, 0, 42), BLUE, inked(puff(-18, -16, 18, 16, 5) + puff(20, 16, 16, 19, 6), GREEN, 2.5), width=4)


def bell():
    return join(solid(disc(0, 34, 10), ORANGE), tube(ring(0, -37, 5, 5), GOLD, 4),
                solid("M0 -34C36 -34 22 10 39 24V31H-39V24C-22 10 -36 -34 0 -34Z", GOLD, depth=7))


def clock():
    ticks = "".join(disc(*polar(0, 0, 26, turn), 2) for turn in range(0, 360, 45))
    return join(solid(disc(0, 0, 43), GOLD, width=4), inked(disc(0, 0, 33), WHITE), fill(ticks, IRON),
                line("M0 -20V0L14 9", INK, 5))


def lens():
    return join(tube("M14 14L37 37", WOOD, 12), inked(disc(-10, -10, 28), light(SKY)),
                tube(disc(-10, -10, 28), GOLD, 7),
                glint(-18, -18))


def gamepad():
    return join(solid("M-26 -26H26C48 -26 54 34 34 32Q26 30 18 16H-18Q-26 30 -34 32C-54 34 -48 -26 -26 -26Z", GREEN),
                line("M-32 -5H-12M-22 -15V5", WHITE, 6), jewel(16, 0, 6, YELLOW), jewel(29, -10, 6, RED))


def orb(colour):
    return join(glow(0, 0, 50, light(colour)), inked(disc(0, 0, 34), radial(WHITE, colour, shade(colour, 0.4),
                centre=(0.42, 0.4), radius=0.62), 4), line("M-4 4C10 6 12 -14 -4 -16S-24 18 4 20", WHITE, 3, 0.6),
                glint(26, -28))
