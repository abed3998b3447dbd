"""Special weapons: three for each class, each with a chain of enchant levels."""

import effects
from cast import Army, Text
from runes import ENCHANT_LEVELS, ENCHANT_STEP_COLUMNS, RUNE_EFFECTS, enchant_steps, enchanted_value
from sheet import numbered, table

GRADE = 6

# (class, effect, its value, name). A weapon's category is its place here, counted from 1; its icon is drawn from
# the figure of its category.
WEAPONS = [
    (Army.KNIGHT, effects.LIFE_STEAL, 10, Text("진홍의 맹세", "Crimson Oath", "真紅の誓い")),
    (Army.KNIGHT, effects.ARMOUR, 10, Text("성문지기", "Gatekeeper", "門の守り手")),
    (Army.KNIGHT, effects.REFLECT, 10, Text("가시나무 창", "Briarlance", "茨の槍")),
    (Army.ARCHER, effects.CRITICAL, 12, Text("태양 사냥꾼", "Sunchaser", "陽追いの弓")),
    (Army.ARCHER, effects.SPEED, 20, Text("밤의 속삭임", "Nightwhisper", "夜のささやき")),
    (Army.ARCHER, effects.CRITICAL_DAMAGE, 50, Text("심장 꿰뚫기", "Heartseeker", "心臓射ち")),
    (Army.MAGICIAN, effects.SKILL_POWER, 0.8, Text("혜성의 꼬리", "Comet's Tail", "彗星の尾")),
    (Army.MAGICIAN, effects.SKILL_HITS, 2, Text("메아리 지팡이", "Echo Staff", "こだまの杖")),
    (Army.MAGICIAN, effects.MANA_COST, 4, Text("현자의 불씨", "Sage's Ember", "賢者の残り火")),
    (Army.HEALER, effects.MANA, 40, Text("새벽의 종", "Dawnbell", "暁の鐘")),
    (Army.HEALER, effects.BOSS_SLOW, 10, Text("자장가", "Lullaby", "子守唄")),
    (Army.HEALER, effects.REVIVAL, 10, Text("두 번째 봄", "Second Spring", "二度目の春")),
]


@table("SWT", "index category enchant grade in_use class effect value caption*2 name*4 image icon")
def weapons():
    return numbered(
        (category, enchant, GRADE, True, army, RUNE_EFFECTS.index(effect), enchanted_value(effect, value, enchant),
         effect.caption.ko, effect.caption.en, name, f"special_weapon_{category}", f"special_weapon_{category}")
        for enchant in ENCHANT_LEVELS
        for category, (army, effect, value, name) in enumerate(WEAPONS, start=1))


@table("WEP", ENCHANT_STEP_COLUMNS)
def weapon_enchant_steps():
    return enchant_steps(1)
