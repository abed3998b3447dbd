"""The title screen, the logo and the application's icon."""

import random

from armoury import sword
from buildings import castle, fence, gabled_house, long_house, windmill
from landscape import WIDTH, hills, row
from marks import sunburst
from nature import SNOW, bush, cloud, flower, great_tree, mountain, pine, tree, tuft
from palette import BLUE, CREAM, GOLD, GREEN, INK, NAVY, ORANGE, PINK, RED, SKY, WHITE, YELLOW, light, shade
from shapes import box
from svg import clip, fill, glow, icon, inked, join, line, mirrored, picture, place, radial, solid, tinted, vertical
from treasure import crown, glint

# The logo's letters as centre lines on a baseline at y = 0: (width, strokes).
LOGO_LETTERS = {
    "C": (88, "M82 -96C62 -132 0 -118 0 -54S66 22 88 -14"),
    "r": (36, "M0 -62V0M0 -34Q8 -66 38 -60"),
    "o": (54, "M27 -62C-9 -62 -9 0 27 0S63 -62 27 -62Z"),
    "w": (82, "M0 -62L19 0L41 -46L63 0L82 -62"),
    "n": (50, "M0 -62V0M0 -36C8 -70 50 -70 50 -36V0"),
    "l": (10, "M0 -108V-16Q0 0 13 0"),
    "a": (54, "M52 -62V-10Q52 0 58 0M52 -31C52 -72 0 -72 0 -31S52 10 52 -31"),
    "e": (52, "M2 -30Q30 -26 51 -37C48 -74 0 -70 0 -31C0 2 32 6 50 -7"),
}
LOGO_GAP = 29


def logo():
    text = "Crownlane"
    x = -(sum(LOGO_LETTERS[letter][0] + LOGO_GAP for letter in text) - LOGO_GAP) / 2
    letters = []
    for letter in text:
        width, strokes = LOGO_LETTERS[letter]
        middle = x + width / 2
        letters.append((strokes, x, middle * middle / 5200, middle / 48))
        x += width + LOGO_GAP

    def layer(paint, weight, drop=0, side=0):
        return [place(line(strokes, paint, weight), at + side, y + drop, turn=turn) for strokes, at, y, turn in letters]

    face = vertical("#fff3a8", GOLD, "#ff9e24")
    blade = place(sword(2), scale=1.75)
    return place([place(mirrored(place(blade, 52, 0)), 0, -122), place(crown(), 0, -152, 1.4),
                  layer(INK, 60, 8), layer(CREAM, 53, 6), layer(NAVY, 45, 6), layer(INK, 32, 5),
                  layer("#c9621c", 24, 6),
                  layer(face, 23), layer("#fffbe0", 4, -5, -4), glint(-330, -96, 22), glint(352, -36, 17),
                  glint(92, -120, 13)], 410, 225)


def lane():
    """The road that winds from the viewer's feet to the castle gate."""
    road = ("M996 452C930 484 850 484 880 512C910 540 800 556 660 590C540 620 420 660 360 724H860"
            "C800 670 820 630 920 590C1030 545 960 520 936 504C920 488 1000 482 1024 452Z")
    return inked(road, vertical("#fbe7b4", "#e6bc78"), 3, "#b08a48") + line(
        "M520 690h60M680 660h44M720 704h50M740 610h36M850 572h30", "#d2a460", 5, 0.7)


def title_scene():
    chance, haze = random.Random(3), "#cfeaff"
    peaks = [place(mountain("#6c8fd0", SNOW), x, 500, scale)
             for x, scale in ((140, 0.9), (1230, 1), (640, 0.62), (400, 0.75))]
    village = [place(draw(roof), x, y, 0.27) for draw, roof, x, y in (
        (gabled_house, RED, 400, 512), (long_house, BLUE, 462, 520), (gabled_house, ORANGE, 530, 516))]
    woods = [place(prop, x, y, scale) for prop, x, y, scale in (
        (pine("#3a9e6a"), 815, 480, 0.42), (tree(), 770, 496, 0.4), (pine("#3a9e6a"), 1190, 470, 0.5),
        (tree(PINK), 1120, 520, 0.5), (tree(), 585, 522, 0.32), (tree(PINK), 345, 520, 0.34),
        (windmill(), 250, 520, 0.55))]
    lawn = [tuft("#4aa444"), flower(WHITE), tuft("#9ade64"), flower(YELLOW), flower(PINK)]
    return join(fill(box(0, 0, WIDTH, 520), vertical("#2f84e8", "#74c8ff", "#d4f0ff", "#fff0cc")),
                glow(1010, 330, 380, CREAM, 0.9), place(sunburst(1300, 0.07), 1010, 340),
                [place(cloud(), x, y, scale)
                 for x, y, scale in ((250, 330, 1.3), (1170, 130, 1.3), (760, 370, 1), (170, 110, 1))],
                tinted(peaks, haze, 0.4), hills(478, 12, 2, "#8fd096", 600),
                fill("M640 560C800 500 820 432 1010 432S1220 470 1300 500V620H640Z", vertical("#a4e070", "#62bc58")),
                place(castle(), 1010, 454, 0.74), hills(522, 8, 0.4, "#7ccf52", 720), village, woods,
                hills(612, 14, 4, "#5cb84a", 730, 1), row(chance, lawn, 44, (580, 715), (0.6, 1.25)), lane(),
                [place(fence(), x, y, 1.05) for x, y in ((250, 664), (985, 660), (1108, 668))],
                place(great_tree("#48b050"), 30, 700, 1.25), place(tree("#58b84a", RED), 1250, 690, 1.5),
                [place(bush(leaves, bloom), x, 730, scale) for leaves, bloom, x, scale in (
                    ("#2f9450", PINK, 60, 2), (shade(GREEN, 0.15), WHITE, 200, 1.4), ("#2f9450", YELLOW, 1200, 1.9))])


def app_icon():
    tile = box(-48, -48, 96, 96, 21)
    return icon(fill(tile, radial(light(SKY), BLUE, NAVY, centre=(0.5, 0.4), radius=0.75)),
                clip(tile, place(sunburst(90, 0.14), 0, -6), solid("M-52 30Q0 8 52 30V56H-52Z", GREEN, width=2),
                     inked("M8 20H15C8 27 30 32 16 52H-26C-14 34 14 36 5 27Q2 23 8 20Z", CREAM, 1.5)),
                place(crown(GOLD, RED), 0, -12, 0.72, -6), glint(30, -32, 8), line(tile, INK, 3), size=256)


def sprites():
    yield "logo", picture(820, 310, logo())
    yield "title_background", picture(WIDTH, 720, title_scene())
    yield "app_icon", app_icon()
