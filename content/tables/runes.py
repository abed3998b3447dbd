"""Runes: every effect in three grades, each with a chain of enchant levels."""

import curves
import effects
from cast import Text
from sheet import numbered, table

ENCHANT_LEVELS = range(11)

# (effect, the value of a plain rune, its name), in the battle's order of effects.
RUNES = [
    (effects.MANA, 5, Text("샘", "Wellspring", "泉")),
    (effects.COOL_TIME, 0.05, Text("찰나", "Moment", "刹那")),
    (effects.CRITICAL, 1.5, Text("매의 눈", "Hawkeye", "鷹の目")),
    (effects.GOLD, 2, Text("재물", "Fortune", "財宝")),
    (effects.LOOT, 2, Text("발견", "Finder", "発見")),
    (effects.EXPERIENCE, 2, Text("지혜", "Wisdom", "知恵")),
    (effects.ATTACK, 600, Text("힘", "Might", "力")),
    (effects.REVIVAL, 1, Text("불사조", "Phoenix", "不死鳥")),
    (effects.HEALTH, 8000, Text("생명", "Life", "生命")),
    (effects.CRITICAL_DAMAGE, 6, Text("파괴", "Ruin", "破壊")),
    (effects.REFLECT, 1, Text("가시", "Thorn", "茨")),
    (effects.SPEED, 3, Text("신속", "Haste", "迅速")),
    (effects.CRITICAL_BLOCKS, 1, Text("성벽", "Bulwark", "城壁")),
    (effects.BOSS_SLOW, 1.5, Text("족쇄", "Shackle", "枷")),
    (effects.MANA_THEFT, 0.05, Text("갈증", "Thirst", "渇き")),
    (effects.LIFE_STEAL, 1, Text("흡혈", "Leech", "吸血")),
    (effects.SKILL_POWER, 0.1, Text("비전", "Arcane", "秘術")),
    (effects.SKILL_HITS, 1, Text("메아리", "Echo", "こだま")),
    (effects.ARMOUR, 1, Text("수호", "Ward", "守護")),
    (effects.DODGE, 1, Text("안개", "Mist", "霧")),
    (effects.KNOCKBACK, 1, Text("충격", "Impact", "衝撃")),
    (effects.MANA_COST, 0.4, Text("절약", "Thrift", "節約")),
]
RUNE_EFFECTS = [effect for effect, _, _ in RUNES]
RUNE_NAME = Text("<word>의 룬", "<word> Rune", "<word>のルーン")
ENCHANT_STEP_COLUMNS = "index grade level_reached chance rubies enchant_stones"


def enchanted_value(effect, plain_value, enchant):
    value = float(curves.enchanted(plain_value, enchant))
    return int(value) if effect.whole else value


def enchant_steps(grades):
    return numbered((grade, level, curves.enchant_step(grade, level))
                    for grade in range(grades) for level in ENCHANT_LEVELS[1:])


@table("RNT", "index grade in_use enchant effect overlap value name*4 about*4")
def runes():
    return numbered(
        (grade, True, enchant, kind, 0, enchanted_value(effect, value * factor, enchant), RUNE_NAME.fill(word=word),
         effect.says())
        for enchant in ENCHANT_LEVELS
        for grade, factor in enumerate(curves.RUNE_GRADE_FACTORS, start=1)
        for kind, (effect, value, word) in enumerate(RUNES))


@table("REP", ENCHANT_STEP_COLUMNS)
def rune_enchant_steps():
    return enchant_steps(len(curves.RUNE_GRADE_FACTORS))
