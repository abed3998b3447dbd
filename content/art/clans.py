"""Clan crests, picked by clan index, and the banner that offers to found a clan."""

import symbols
from armoury import crossed, sword
from palette import BLUE, GOLD, GREEN, NAVY, PURPLE, RED, RUBY, SKY, TEAL, light, shade
from svg import fill, icon, join, line, mirrored, picture, place, solid
from things import flag, leaf
from treasure import crown, glint

OUTLINE = "M0 -46Q20 -34 40 -36C43 10 27 35 0 47C-27 35 -43 10 -40 -36Q-20 -34 0 -46Z"
FIELDS = (RED, BLUE, GREEN, PURPLE, TEAL, RUBY, NAVY, "#c9803d")


def crest_shield(field, emblem):
    """A gold-rimmed shield split in two tones, with its emblem in the middle."""
    half = "M0 -36Q17 -27 32 -28C34 8 21 28 0 37Z"
    return join(solid(OUTLINE, GOLD, width=4), place(solid(OUTLINE, field, depth=8), scale=0.8),
                place(fill(half, light(field, 0.18)), scale=0.98), place(emblem, 0, 2, 0.48))


def emblems():
    return (crown(), symbols.flame(), leaf(GREEN), symbols.moon(), symbols.drop(SKY), symbols.heart(),
            symbols.lightning(), crossed(sword(), sword()))


def banner():
    cloth = "M-150 -70H150V40L120 24L90 40L60 24L30 40L0 24L-30 40L-60 24L-90 40L-120 24L-150 40Z"
    pole = line("M-168 -78H168", shade(GOLD, 0.3), 10)
    shields = [place(crest_shield(FIELDS[i], emblems()[i]), x, -18, 0.78) for i, x in ((1, -96), (0, 0), (4, 96))]
    return picture(420, 190, place(join(solid(cloth, NAVY, fill(cloth.replace("H150", "H150"), NAVY)), pole,
                                        mirrored(place(flag(), 160, -112, 0.6)), shields,
                                        glint(-130, -40, 12), glint(134, -8, 14)), 210, 100))


def sprites():
    for index, emblem in enumerate(emblems()):
        yield f"clan_crest_{index}", icon(crest_shield(FIELDS[index], emblem), size=160)
    yield "clan_banner", banner()
