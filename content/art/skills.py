"""Skill and passive icons, and the emblems of the runes' effects."""

import armoury
import symbols
from lettering import word
from marks import lit, roundel, sunburst
from palette import (BLUE, ELEMENTS, GOLD, GREEN, INK, IRON, NAVY, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD,
                     YELLOW, light, shade)
from shapes import box, disc, oval, twinkle
from svg import clip, fill, glow, horizontal, icon, inked, line, place, solid, tube
from symbols import badged
from treasure import chest, coin

# The colour and emblem of each effect, by the name that passives use for it.
EFFECTS = {
    "attack": (RED, armoury.sword()), "health": (PINK, symbols.heart()), "defense": (BLUE, armoury.shield()),
    "critical": (ORANGE, symbols.target()), "speed": (TEAL, symbols.wing()), "mana": (BLUE, symbols.drop(SKY)),
    "gold": (GOLD, coin()), "exp": (GREEN, word("XP", WHITE, 12)), "dodge": (TEAL, armoury.boots(1)),
    "drain": (PURPLE, symbols.drop(RED)), "reflect": (ORANGE, badged(armoury.shield(3), symbols.turning_arrows(WHITE))),
    "stun": (PURPLE, symbols.dizzy()), "heal": (GREEN, symbols.cross(light(GREEN))),
    "boss": (RED, symbols.horned_skull()), "cooldown": (SKY, symbols.hourglass()), "loot": (GREEN, chest(WOOD)),
    "revive": (YELLOW, symbols.winged_heart()), "critical_damage": (RED, symbols.blast()),
    "critical_defense": (IRON, armoury.helmet()), "mana_drain": (PURPLE, badged(symbols.drop(), symbols.skull())),
    "skill": (PURPLE, symbols.flame()), "double": (ORANGE, word("x2", YELLOW, 12)),
    "knockback": (ORANGE, symbols.chevrons(WHITE)),
    "mana_cost": (SKY, badged(symbols.drop(), place(symbols.rising(), turn=180))),
}

# In the order of the runes' effect kinds.
RUNE_EFFECTS = [EFFECTS[name] for name in (
    "mana", "cooldown", "critical", "gold", "loot", "exp", "attack", "revive", "health", "critical_damage", "reflect",
    "speed", "critical_defense", "boss", "mana_drain", "drain", "skill", "double", "defense", "dodge", "knockback",
    "mana_cost")]

SUPPORT_SKILLS = {"heal": "heal", "guard": "defense", "haste": "speed", "double": "double", "stun": "stun",
                  "mana": "mana", "revive": "revive"}


def tile(colour, *drawings):
    face = box(-45, -45, 90, 90, 16)
    return icon(fill(face, lit(shade(colour, 0.35))), clip(face, sunburst(70, 0.1), drawings), line(face, INK, 8),
                line(face, light(colour, 0.55), 3.5), size=80)


def attacks(colour, sign):
    """Each kind of attack, in one element's colour."""
    bright = light(colour, 0.45)
    tail = solid("M44 -44L16 26L-26 -16Z", bright, fill("M40 -40L4 16L-16 -4Z", WHITE, 0.8), width=3)
    crescent = solid("M-18 -38C44 -30 44 30 -18 38C14 18 14 -18 -18 -38Z", bright, width=3)
    beam = fill(box(-20, -50, 40, 78), horizontal((0, bright, 0.3), (0.5, WHITE), (1, bright, 0.3)))
    return {
        "slash": [place(crescent, 8, 6, 1.15, 30), place(armoury.sword(2), -8, -6, 0.72, -20)],
        "arrow": [glow(14, -14, 40, WHITE, 0.9), place(armoury.arrow(bright), turn=45),
                  [place(armoury.arrow(bright), x, x, 0.6, 45) for x in (-18, 18)]],
        "bolt": [place(symbols.lightning(bright), -6, 0, 0.85), place(sign, 22, 22, 0.36)],
        "burst": [place(symbols.blast(bright), scale=0.92), place(sign, scale=0.42)],
        "pillar": [inked(oval(0, 28, 34, 11), bright), beam, place(sign, 0, -4, 0.48)],
        "rain": [place([line("M0 -30V-110", WHITE, 14, 0.5), sign], x, y, 0.36, 15)
                 for x, y in ((-22, -6), (22, -14), (2, 22))],
        "storm": [tube(f"M{x - r} {y}Q{x} {y + 12} {x + r} {y}", bright, 8, 2.5)
                  for x, y, r in ((-2, 28, 5), (3, 13, 13), (4, -2, 20), (0, -17, 26), (-1, -32, 31))],
        "meteor": [tail, solid(disc(-10, 10, 26), colour), place(sign, -10, 10, 0.4)],
        "wave": [place(crescent, x, 0, scale) for x, scale in ((-28, 0.5), (-9, 0.75), (14, 1))],
    }


def sprites():
    for element, colour in ELEMENTS.items():
        for kind, drawing in attacks(colour, symbols.ELEMENT_SIGNS[element]()).items():
            yield f"skill_{kind}_{element}", tile(colour, drawing)
    for name, effect in SUPPORT_SKILLS.items():
        colour, emblem = EFFECTS[effect]
        yield f"skill_{name}", tile(colour, place(emblem, scale=0.76))
    yield "skill_icon_empty", tile(NAVY, fill(twinkle(0, 0, 24), SKY, 0.25))
    for name, (colour, emblem) in EFFECTS.items():
        yield f"passive_{name}", icon(roundel(colour, emblem), size=56)
