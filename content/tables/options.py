"""The 32 kinds of buff: a hero's random options, and what equipment gives."""

import curves
import effects
from cast import Army
from sheet import numbered, table

CLASSES = list(effects.CLASS_NAMES)
# Flat options are worth a fifth of a level-20 hero's own attack or hit points at best.
BEST_SPANS = curves.span(20) // 5

# (effect, the class it is for, short label, best roll, whether heroes can roll it), in the battle's order.
BUFFS = [
    (effects.MANA, None, "MP", 20, False),
    (effects.MANA_RECOVERY, None, "MP/s", 2, False),
    *[(effects.SPEED, army, "SPD", 15, True) for army in CLASSES],
    *[(effects.COOL_TIME, army, "CD", 1, False) for army in CLASSES],
    *[(effects.CRITICAL, army, "CRI", 10, True) for army in CLASSES],
    (effects.GOLD, None, "GOLD", 10, False),
    (effects.KNOCKBACK, None, "PUSH", 10, False),
    (effects.LOOT, None, "DROP", 10, False),
    (effects.EXPERIENCE, None, "EXP", 10, False),
    *[(effects.ATTACK, army, "ATK", BEST_SPANS * curves.ATTACK[army], True) for army in CLASSES],
    (effects.LIFE_STEAL, Army.KNIGHT, "DRAIN", 10, True),
    (effects.REVIVAL, Army.KNIGHT, "REVIVE", 5, False),
    *[(effects.MANA_COST, army, "MP", 3, True) for army in CLASSES],
    *[(effects.HEALTH, army, "HP", BEST_SPANS * curves.HIT_POINTS[army], True) for army in CLASSES],
]


def buff_kind(effect, army=None):
    return [buff[:2] for buff in BUFFS].index((effect, army))


def buff_row(effect, army, label, best, is_rolled):
    short = f"{label} {effect.amount}".replace("<v>", "{0:N0}")
    in_range = effect.says("{0:N0}~{1:N0}")
    text = effect.says() if army is None else effects.both(effects.CLASS_NAMES[army], effect.says(), " ")
    return is_rolled, army or Army.KNIGHT, max(best // 10, 1), best, short, in_range.ko, in_range.en, label, text


@table("BUF", "kind is_rolled class worst best short range*2 note text*4")
def buffs():
    return numbered(buff_row(*buff) for buff in BUFFS)
