"""Clan crests, picked by clan index, and the banner that offers to found a clan."""

import symbols
from armoury import crossed, sword
from palette import (BLUE, GOLD, GREEN, NAVY, ORANGE, PINK, PURPLE, RED, RUBY, SILVER, SKY, STONE, TEAL, WHITE, light,
                     shade)
from shapes import disc
from svg import fill, icon, join, line, mirrored, picture, place, solid, tube
from things import bust, envelope, flag, friends, keep, leaf, pickaxe, scroll, stall, tower
from treasure import coin, crown, gem, glint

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


def small_crest(index=0):
    return crest_shield(FIELDS[index], emblems()[index])


def roundel(colour, mark):
    """A mark on a small coloured disc, to sit on the corner of a larger picture."""
    return join(solid(disc(0, 0, 40), colour, width=5, depth=6), place(mark, 0, 0, 0.62))


def tick():
    return tube("M-28 2L-9 22L28 -24", WHITE, 16, 5)


def cross():
    return tube("M-22 -22L22 22M22 -22L-22 22", WHITE, 16, 5)


def plus():
    return tube("M-26 0H26M0 -26V26", WHITE, 16, 5)


def icons():
    """What the hub's tabs, the members' roles, sorts and figures, and the row buttons show, each 64."""
    yield "clan_tab_home", join(place(keep(RED, SILVER), 0, 2, 0.92), place(small_crest(1), 0, 16, 0.36))
    yield "clan_tab_members", join(place(friends(), -2, -2, 0.95), place(small_crest(0), 28, 28, 0.42))
    yield "clan_tab_list", join(place(scroll(), -6, -4, 0.9),
                                [place(small_crest(i), 30, y, 0.3) for i, y in ((2, -26), (4, 2), (3, 30))])
    yield "clan_tab_requests", symbols.badged(envelope(RED), roundel(GREEN, plus()))
    yield "clan_tab_shop", symbols.badged(stall(), coin(GOLD))
    yield "clan_master", crown(GOLD, RUBY)
    yield "clan_comaster", crown(SILVER, BLUE)
    yield "clan_points", coin(GOLD, "M0 -36Q17 -27 32 -28C34 8 21 28 0 37C-21 28 -34 8 -32 -28Q-17 -27 0 -36Z")
    yield "clan_hideout", join(place(keep(PURPLE, STONE), 0, 0, 0.95), place(flag(ORANGE), 26, -28, 0.5))
    yield "clan_servers", join(place(tower(STONE, BLUE), -20, 4, 0.8), place(tower(STONE, RED), 22, 4, 0.8),
                               line("M-6 -4Q0 -14 8 -4", GOLD, 5))
    yield "clan_boss", symbols.badged(symbols.horned_skull(), small_crest(5))
    yield "clan_mine", join(place(pickaxe(), -8, -6, 0.9), place(gem(RUBY), 22, 22, 0.5))
    yield "clan_join", symbols.badged(flag(RED), roundel(GREEN, plus()))
    yield "clan_accept", symbols.badged(bust(BLUE), roundel(GREEN, tick()))
    yield "clan_refuse", symbols.badged(bust(PINK), roundel(RED, cross()))
    yield "clan_letter", envelope(GOLD)


def sprites():
    for name, drawing in icons():
        yield name, icon(drawing, size=64)
    for index, emblem in enumerate(emblems()):
        yield f"clan_crest_{index}", icon(crest_shield(FIELDS[index], emblem), size=160)
    yield "clan_banner", banner()
