"""Levels of heroes and of their skills."""

import curves
from sheet import table

SKILL_LEVELS = 99
SECONDS_PER_BATTLE = 45


@table("LVT", "level span min_exp play_minutes battle_exp drop_rolls battle_gold")
def levels():
    total = 0
    for level in range(1, curves.HIGHEST_LEVEL + 1):
        span, exp = curves.span(level), curves.battle_exp(level)
        minutes = span * SECONDS_PER_BATTLE // exp // 60
        yield level, span, total, minutes, exp, curves.drop_rolls(level), curves.battle_gold(level)
        total += span


@table("SLU", "level price")
def skill_prices():
    return [(level, curves.skill_price(level)) for level in range(SKILL_LEVELS)]
