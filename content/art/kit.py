"""The interface kit: panels, buttons, tabs, toggles and gauges."""

from lettering import word
from palette import (BLUE, CREAM, GOLD, GREEN, INK, NAVY, NIGHT, PARCHMENT, RED, RUBY, SKY, STEEL, WHITE, YELLOW, light,
                     mix, shade)
from shapes import box, disc, ngon, oval, polar, polygon, ring, twinkle
from svg import (clip, fill, glow, horizontal, icon, inked, join, line, mirrored, picture, place, radial, solid, tube,
                 vertical)

TRIM = vertical(light(GOLD, 0.55), GOLD, shade(GOLD, 0.2))
DEEP = "#121736"
TAN = "#b98f58"


def panel(top, bottom, rule, jewel):
    """A gold-trimmed window whose ornaments stay inside the corner slices."""
    corner = [solid("M2 30V14Q2 2 14 2H30Q32 12 23 14Q25 25 14 23Q12 32 2 30Z", GOLD, depth=2, width=2.5),
              solid(disc(13, 13, 5), jewel, depth=2, width=1.8)]
    corners = [place(corner, -64, -64), place(corner, -64, 60, turn=-90)]
    return picture(128, 128, fill(box(3, 8, 122, 120, 16), INK, 0.35), inked(box(4, 4, 120, 116, 14), TRIM, 3),
                   inked(box(11, 11, 106, 102, 8), vertical((0, top), (0.3, top), (0.7, bottom), (1, bottom)), 2,
                         shade(GOLD, 0.65)),
                   line(box(16, 16, 96, 92, 6), rule, 1.5, 0.55), place(mirrored(corners), 64, 64),
                   slices=(36, 36, 36, 36))


def inset(colour, edge, lip):
    shape = box(1, 1, 62, 61, 11)
    return picture(64, 64, fill(box(1, 3, 62, 61, 11), lip, 0.6), fill(shape, mix(colour, edge, 0.55)),
                   clip(shape, fill(box(1, 5, 62, 62, 11), colour)), line(shape, edge, 1.5), slices=(16, 16, 16, 16))


def card(top, bottom, edge, width=2):
    return picture(64, 64, fill(box(1, 4, 62, 60, 12), INK, 0.28),
                   inked(box(2, 2, 60, 58, 11), vertical(top, bottom), width, edge),
                   line(box(5, 5, 54, 52, 8), WHITE, 1.5, 0.3), slices=(16, 16, 16, 16))


def button(colour):
    face = box(4, 3.5, 120, 50, 13)
    return picture(128, 64, fill(box(2, 6, 124, 58, 16), INK, 0.3), inked(box(2, 2, 124, 58, 15), shade(colour, 0.4)),
                   fill(face, vertical(light(colour, 0.3), colour, shade(colour, 0.12))),
                   fill(box(8, 6, 112, 21, 10), vertical((0, WHITE, 0.45), (1, WHITE, 0.06))),
                   line(box(5, 4.5, 118, 48, 12), light(colour, 0.6), 1.5, 0.6),
                   line("M10 16Q11 10 17 9", WHITE, 3, 0.85), slices=(22, 20, 22, 22))


def round_button(colour):
    return join(fill(disc(0, 4, 46), INK, 0.3), inked(disc(0, -1, 45), TRIM, 4),
                inked(disc(0, -1, 36), radial(light(colour, 0.25), shade(colour, 0.25), centre=(0.5, 0.3), radius=0.7),
                      2.5, shade(GOLD, 0.7)),
                fill(oval(0, -18, 24, 15), vertical((0, WHITE, 0.45), (1, WHITE, 0))))


def tab(colour, top):
    shape = f"M2 54V{top + 14}q0 -14 14 -14H80q14 0 14 14V54Z"
    return picture(96, 56, inked(shape, vertical(light(colour, 0.3), colour, shade(colour, 0.15))),
                   line(f"M6 50V{top + 15}q0 -11 11 -11H79q11 0 11 11V50", light(colour, 0.6), 1.5, 0.6),
                   slices=(20, 24, 20, 8))


def ribbon():
    tail = [solid("M-124 20H-158L-146 42L-158 66H-108V50Z", shade(RED, 0.2), width=3, depth=3),
            inked("M-126 55L-108 66V55Z", shade(RED, 0.7), 2.5)]
    band = box(-126, 4, 252, 52, 6)
    return picture(320, 70, place([mirrored(tail), inked(band, vertical(light(RED, 0.15), shade(RED, 0.25))),
                                   line("M-123 10H123M-123 50H123", GOLD, 2.5),
                                   fill(box(-124, 13, 248, 14), WHITE, 0.1)], 160), slices=(60, 0, 60, 0))


def backdrop():
    crown = "M-15 9L-18 -8L-8 -1L0 -13L8 -1L18 -8L15 9Z"
    lattice = "".join(f"M{x} 0l720 720M{x + 720} 0l-720 720" for x in range(-720, 1281, 160))
    cells = [(x + 80 * (row % 2), row * 80, row % 2) for row in range(10) for x in range(0, 1281, 160)]
    return picture(1280, 720, fill(box(0, 0, 1280, 720), vertical("#34468f", "#232d66", "#161b42")),
                   line(lattice, SKY, 2, 0.05),
                   [place(fill(crown if odd else twinkle(0, 0, 12), SKY, 0.07), x, y) for x, y, odd in cells])


def panels():
    yield "panel", panel(light(PARCHMENT, 0.45), PARCHMENT, TAN, RUBY)
    yield "panel_dark", panel(NAVY, mix(NAVY, NIGHT, 0.7), SKY, SKY)
    yield "panel_inset", inset("#e6cd98", TAN, WHITE)
    yield "panel_inset_dark", inset("#182048", "#0c1028", "#5567b5")
    yield "panel_row", card("#fffbea", "#f8e8c0", "#a5773f")
    yield "panel_row_selected", card("#fff7c8", "#ffdf85", "#e08a1e", 3.5)
    yield "panel_row_dark", card("#44559f", "#303e82", DEEP)
    yield "panel_pill", picture(64, 36, fill(box(1, 1, 62, 34, 17), DEEP, 0.72),
                                line(box(1, 1, 62, 34, 17), "#8fa0e0", 1.5, 0.55), slices=(18, 17, 18, 17))
    yield "panel_bubble", picture(96, 80, inked("M20 2H76Q94 2 94 20V48Q94 66 76 66H38L20 78L23 66H20Q2 66 2 48V20"
                                                "Q2 2 20 2Z", vertical(WHITE, CREAM)), slices=(42, 22, 22, 34))
    yield "title_ribbon", ribbon()
    yield "topbar", picture(128, 72, fill(box(0, 64, 128, 8), vertical((0, INK, 0.45), (1, INK, 0))),
                            fill(box(0, 0, 128, 66), vertical(NAVY, DEEP)), fill(box(0, 60, 128, 7), INK),
                            fill(box(0, 61, 128, 4), TRIM), slices=(8, 8, 8, 14))
    yield "backdrop", backdrop()
    yield "slot", inset("#3a4682", DEEP, "#8fa0e0")
    yield "slot_selected", picture(64, 64, line(box(5, 5, 54, 54, 11), YELLOW, 10, 0.35),
                                   line(box(5, 5, 54, 54, 11), INK, 7), line(box(5, 5, 54, 54, 11), YELLOW, 4.5),
                                   line(box(5, 5, 54, 54, 11), WHITE, 1.5), slices=(20, 20, 20, 20))
    yield "input_box", inset("#fffdf4", "#8a6238", WHITE)


def controls():
    for name, colour in (("primary", "#ffb52b"), ("secondary", BLUE), ("danger", RED), ("confirm", GREEN),
                         ("disabled", "#9497a8")):
        yield f"button_{name}", button(colour)
    yield "button_round", icon(round_button(BLUE), size=72)
    yield "button_close", icon(round_button(RED), tube("M-14 -15L14 13M14 -15L-14 13", WHITE, 10), size=56)
    yield "button_back", icon(round_button(BLUE), solid("M-25 -1L-3 -23V-10H21V8H-3V21Z", WHITE, depth=3))
    yield "tab_on", tab("#ffb52b", 2)
    yield "tab_off", tab("#46559e", 7)
    socket = inked(box(-38, -38, 76, 76, 18), vertical("#d9c08c", CREAM, WHITE), 6)
    yield "toggle_off", icon(socket, size=44)
    yield "toggle_on", icon(socket, tube("M-22 -2L-5 18L32 -30", GREEN, 15, 5), size=44)
    well = inked(disc(0, 0, 38), vertical("#d9c08c", CREAM, WHITE), 6)
    yield "radio_off", icon(well, size=44)
    yield "radio_on", icon(well, solid(disc(0, 0, 23), GREEN, width=4), size=44)
    yield "slider_knob", icon(round_button(RUBY), size=44)
    yield "gauge_back", picture(48, 24, inked(box(1, 1, 46, 22, 11), vertical("#0c1028", "#2a3366"), 2),
                                slices=(12, 11, 12, 11))
    yield "gauge_fill", picture(48, 20, fill(box(0, 0, 48, 20, 9), vertical(WHITE, "#ececec", "#b4b4b4")),
                                fill(box(5, 3, 38, 4, 2), WHITE), slices=(9, 9, 9, 9))
    yield "scroll_thumb", picture(12, 40, inked(box(1, 1, 10, 38, 5), horizontal(light(GOLD), shade(GOLD, 0.15)), 1.5),
                                  slices=(5, 8, 5, 8))
    pointers = [place(fill("M0 -42L7 -33H-7Z", WHITE, 0.8), turn=turn) for turn in range(0, 360, 90)]
    yield "joystick_base", icon(fill(disc(0, 0, 47), DEEP, 0.4), line(disc(0, 0, 47), WHITE, 2, 0.7),
                                line(disc(0, 0, 28), WHITE, 1, 0.3), pointers, size=168)
    yield "joystick_knob", icon(round_button(BLUE), fill(twinkle(0, 0, 18), WHITE, 0.85), size=76)


def ornaments():
    yield "white", picture(8, 8, fill(box(0, 0, 8, 8), WHITE))
    yield "glow", icon(glow(0, 0, 50, WHITE, 1), size=128)
    beams = "".join(polygon([(0, 0), polar(0, 0, 50, turn - 7), polar(0, 0, 50, turn + 7)])
                    for turn in range(0, 360, 30))
    yield "rays", icon(fill(beams, radial((0, WHITE, 0.95), (0.5, WHITE, 0.5), (1, WHITE, 0))), size=400)
    yield "spinner", icon([inked(disc(*polar(0, 0, 36, i * 40), 3.5 + i * 0.85), mix(GOLD, WHITE, i / 12), 2.5)
                           for i in range(9)], size=80)
    rule = horizontal((0, TAN, 0), (0.25, TAN), (0.75, TAN), (1, TAN, 0))
    yield "divider", picture(400, 14, fill(box(0, 6, 400, 2.5), rule), inked(ngon(200, 7, 6, 4), GOLD, 1.5, TAN))
    yield "touch_ring", icon(fill(ring(0, 0, 48, 36), SKY, 0.35), line(disc(0, 0, 42), WHITE, 4), size=96)
    yield "badge_new", picture(56, 28, solid(box(2, 2, 52, 24, 12), RED, depth=3, width=2.5),
                               place(word("NEW", WHITE, 10, 0), 28, 14, 0.3))
    yield "badge_alert", icon(solid(disc(0, 0, 43), RED, width=7, depth=9), word("!", WHITE, 14, 0), size=28)
    yield "stamp", icon(fill(disc(0, 0, 46), WHITE, 0.55), line(disc(0, 0, 45), RED, 6), line(disc(0, 0, 37), RED, 2),
                        line("M-20 2L-6 17L22 -16", RED, 11), size=112)
    yield "shadow", picture(96, 28, fill(oval(48, 14, 48, 14), radial((0, INK, 0.45), (0.7, INK, 0.3), (1, INK, 0))))
    yield "shade_top", picture(8, 128, fill(box(0, 0, 8, 128), vertical((0, DEEP, 0.8), (1, DEEP, 0))))
    yield "shade_bottom", picture(8, 128, fill(box(0, 0, 8, 128), vertical((0, DEEP, 0), (1, DEEP, 0.8))))
    for name, turn in (("up", 0), ("right", 90), ("down", 180), ("left", 270)):
        corners = ((42, 0), (41, 101), (18, 103), (42, 155), (42, 205), (18, 257), (41, 259))
        yield f"arrow_{name}", icon(solid(polygon(polar(0, 0, r, a + turn) for r, a in corners), GOLD, width=5),
                                    size=48)
    yield "icon_check", icon(tube("M-32 2L-10 26L33 -27", GREEN, 18, 5), size=48)
    yield "icon_plus", icon(tube("M-29 0H29M0 -29V29", WHITE, 19, 5), size=48)
    yield "icon_minus", icon(tube("M-29 0H29", WHITE, 19, 5), size=48)
    yield "icon_cross", icon(tube("M-26 -26L26 26M26 -26L-26 26", RED, 18, 5), size=48)
    yield "icon_lock", icon(tube("M-18 0V-18C-18 -44 18 -44 18 -18V0", STEEL, 10, 4),
                            solid(box(-33, -9, 66, 53, 11), GOLD, width=4.5),
                            fill(disc(0, 11, 8) + "M-3 12H3L6 31H-6Z", INK), size=48)


def sprites():
    yield from panels()
    yield from controls()
    yield from ornaments()
