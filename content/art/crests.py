"""Wordless emblems that head a battle's result and its warnings. Their captions come from the text table."""

from armoury import crossed, shield, sword
from palette import GOLD, INK, IRON, RED, STEEL, YELLOW, light, shade
from shapes import box, polar
from svg import fill, join, line, mirrored, picture, place, scaled, solid, tinted, vertical
from symbols import horned_skull, sun, wing
from things import calendar, cave, leaf
from treasure import crown, glint


def laurel():
    leaves = [place(leaf(GOLD), *polar(0, 0, 74, turn), 0.6, turn - 90 + lean)
              for turn in range(60, 170, 18) for lean in (0, 48)]
    return mirrored(leaves)


def crest(*drawings):
    return picture(360, 220, place(drawings, 180, 122))


def warning_band():
    stripes = "".join(f"M{x} 0h24l-16 16h-24Z" for x in range(0, 1320, 48))
    tape = join(fill(box(0, 0, 1280, 16), YELLOW), fill(stripes, INK))
    heat = vertical((0, shade(RED, 0.7), 0.9), (0.5, RED, 0.7), (1, shade(RED, 0.7), 0.9))
    return picture(1280, 150, fill(box(0, 0, 1280, 150), heat), tape, place(tape, 0, 134))


def sprites():
    yield "crest_victory", crest(mirrored(place(wing(), 104, -26, 1.5)), laurel(),
                                 scaled(crossed(sword(), sword()), 2.05), place(shield(2), 0, 8, 1.35),
                                 place(crown(), 0, -74, 0.9), glint(-140, 40, 14), glint(140, 44, 18))
    crack = line("M8 -48L-8 -18L12 2L-6 26L2 58", INK, 6)
    yield "crest_defeat", crest(tinted([scaled(crossed(sword(0), sword(0)), 2.05), place(shield(0, IRON), 0, 8, 1.35)],
                                       STEEL, 0.3), crack, place(crown(STEEL, IRON), 26, -70, 0.8, 24))
    bat_wing = solid("M0 0L50 -44L130 -50Q106 -30 112 -6Q86 -14 78 14Q54 2 44 30Q24 14 0 30Z", shade(RED, 0.45),
                     line("M50 -44L78 14M50 -44L44 30M50 -44L112 -6", light(RED, 0.1), 3))
    yield "crest_boss", crest(mirrored(place(bat_wing, 40, -6)), scaled(horned_skull(), 1.9))
    yield "crest_day_dungeon", crest(mirrored(place(wing(), 104, -26, 1.5)), laurel(), place(sun(), 0, -70, 0.75),
                                     scaled(cave(), 1.75), place(calendar(), 46, 36, 0.8), glint(-140, 40, 14),
                                     glint(140, 44, 18))
    yield "warning_band", warning_band()
