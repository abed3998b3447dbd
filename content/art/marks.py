"""What a hero's cell and card are made of: grade frames, stars, element and class marks."""

from armoury import bow, staff, sword
from palette import (BLUE, CREAM, ELEMENTS, GOLD, GRADES, GREEN, INK, NAVY, NIGHT, PINK, PURPLE, RED, RUBY, SILVER, SKY,
                     WHITE, light, shade)
from shapes import box, disc, polar, polygon, ring, twinkle
from svg import clip, fill, glow, icon, inked, join, line, mirrored, picture, place, radial, solid, vertical
from symbols import ELEMENT_SIGNS, cross, skull, wing
from treasure import bevelled_star, chest, coin, crown, jewel

CARD_WIDTH, CARD_HEIGHT = 300, 420
CARD_FACE = box(-138, -198, 276, 396, 14)


def sunburst(radius, opacity):
    beams = "".join(polygon([(0, 0), polar(0, 0, radius, a - 7), polar(0, 0, radius, a + 7)])
                    for a in range(0, 360, 30))
    return fill(beams, WHITE, opacity)


def rim_colour(grade):
    return light(GRADES[grade - 1], 0.2) if grade < 6 else SILVER if grade == 7 else GOLD


def lit(colour):
    return radial(light(colour, 0.5), colour, shade(colour, 0.4), centre=(0.5, 0.42), radius=0.72)


def grade_box(grade):
    """The ground of a face or an item, which is drawn over it."""
    colour, rim, face = GRADES[grade - 1], rim_colour(grade), box(-44, -44, 88, 88, 11)
    corner = [solid("M-48 -26V-38Q-48 -48 -38 -48H-26L-33 -39L-39 -33Z", rim, depth=1, width=2),
              jewel(-40, -40, 5, (SKY, RUBY, WHITE)[grade % 3]) if grade >= 8 else ""]
    return icon(fill(face, lit(colour if grade < 11 else "#5a2a6e")),
                clip(face, sunburst(70, 0.16)) if grade >= 5 else "",
                line(face, INK, 9), line(face, vertical(light(rim, 0.6), rim, shade(rim, 0.2)), 4.5),
                [place(corner, turn=turn) for turn in range(0, 360, 90)] if grade >= 4 else "", size=96)


def stars(grade):
    """Up to six gold stars; the grades above count again from one in larger, winged, ruby stars."""
    count, colour, step = (grade, GOLD, 18) if grade <= 6 else (grade - 6, "#ff5fa8", 17)
    reach = (count - 1) * step / 2
    wings = mirrored(place(wing(), reach + 16, 0, 0.2)) if grade > 6 else ""
    row = [place(bevelled_star(colour, 8), i * step - reach, 0, 0.25) for i in range(count)]
    return picture(120, 26, place([wings, row], 60, 13))


def card(*drawings, size=(CARD_WIDTH, CARD_HEIGHT)):
    return picture(*size, drawings, view=(-CARD_WIDTH / 2, -CARD_HEIGHT / 2, CARD_WIDTH, CARD_HEIGHT))


def card_border(rim, stone):
    corner = [solid("M-147 -158V-190Q-147 -207 -130 -207H-98Q-98 -188 -116 -188"
                    "Q-112 -172 -128 -176Q-128 -158 -147 -158Z",
                    rim, depth=3, width=3), jewel(-131, -191, 7, stone)]
    return join(line(CARD_FACE, INK, 17), line(CARD_FACE, vertical(light(rim, 0.6), rim, shade(rim, 0.2)), 10),
                mirrored(corner), place(mirrored(corner), turn=180))


def card_ground(colour):
    return join(fill(CARD_FACE, lit(colour)), clip(CARD_FACE, sunburst(300, 0.12)), glow(0, -20, 130, WHITE, 0.45))


def card_back():
    lattice = "".join(f"M{x} -210l420 420M{x + 420} -210l-420 420" for x in range(-570, 151, 40))
    return join(fill(CARD_FACE, vertical(NAVY, NIGHT)), clip(CARD_FACE, line(lattice, SKY, 1.5, 0.16)),
                glow(0, 0, 135, SKY, 0.6), solid(twinkle(0, 0, 128), GOLD), solid(disc(0, 0, 70), PURPLE, depth=10),
                solid(ring(0, 0, 76, 66), GOLD, depth=2), place(crown(), 0, -2, 1.1), card_border(GOLD, RUBY))


def roundel(colour, emblem, scale=0.66):
    return join(inked(disc(0, 0, 46), vertical(CREAM, GOLD), 5), fill(disc(0, 0, 38), lit(shade(colour, 0.3))),
                place(emblem, scale=scale))


def class_mark(colour, emblem):
    plate = "M-42 -42H42V10Q42 34 0 47Q-42 34 -42 10Z"
    return icon(inked(plate, vertical(CREAM, SILVER), 5), place(fill(plate, lit(colour)), scale=0.84),
                place(emblem, 0, -2, 0.76), size=40)


def sprites():
    for grade, colour in enumerate(GRADES, 1):
        yield f"box_{grade}grade", grade_box(grade)
        yield f"ui_star{grade:02}", stars(grade)
        yield f"card_ground_{grade}", card(card_ground(colour))
        yield f"card_frame_{grade}", card(card_border(rim_colour(grade), colour))
    yield "card_back", card(card_back())
    prizes = (card_back(), [card_ground(GOLD), place(chest(RED, loot=coin()), scale=2.3), card_border(GOLD, RUBY)],
              [card_ground(NAVY), place(skull(), scale=2), card_border(SILVER, BLUE)])
    for number, drawing in enumerate(prizes):
        yield f"ui_yabawi{number:02}", card(drawing, size=(150, 210))
    for number, (element, colour) in enumerate(ELEMENTS.items(), 1):
        yield f"ui_attribute_{number}", icon(roundel(colour, ELEMENT_SIGNS[element](light(colour, 0.2))), size=40)
    for job, colour, emblem in (("knight", RED, sword(1)), ("archer", GREEN, bow(0)), ("wizard", PURPLE, staff(2)),
                                ("healer", PINK, cross(WHITE))):
        yield f"card_job_{job}", class_mark(colour, place(emblem, scale=0.8) if job == "healer" else emblem)
