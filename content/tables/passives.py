"""The passives that heroes born at grade 6 or above can open."""

import effects
from cast import Text
from effects import effect
from sheet import NONE, numbered, table

GRADES = range(5)
FIRST_HERO_GRADE = 6

PARTY_HEAL = effect("스킬 사용 시 아군 회복", "Party heal on skill", "スキル使用時に味方回復", "<v>%", "heal")
PARTY_ARMOUR = effect("아군이 받는 피해", "Party damage taken", "味方の被ダメージ", "-<v>%", "defense")
PARTY_HEALING = effect("아군 회복량", "Party healing", "味方の回復量", "+<v>%", "heal")
PARTY_MANA_COST = effect("아군 스킬 MP 소모", "Party skill MP cost", "味方のスキル消費MP", "-<v>", "mana_cost")
PARTY_CRITICAL = effect("아군 치명타 확률", "Party critical chance", "味方の会心率", "+<v>%", "critical")
STUN = effect("기절 확률", "Stun chance", "気絶率", "+<v>%", "stun")
FIRE_ECHO = effect("스킬 치명타 시 불기둥", "Fire pillar on skill critical", "スキル会心時に火柱", "<v>%", "skill")
TIDE_ECHO = effect("스킬 치명타 시 물보라", "Tide burst on skill critical", "スキル会心時に水しぶき", "<v>%", "skill")
STAR_ECHO = effect("스킬 치명타 시 유성", "Meteor on skill critical", "スキル会心時に流星", "<v>%", "skill")

# The battle's number for each effect.
KINDS = {effects.MANA_COST: 0, effects.ATTACK: 2, effects.HEALTH: 3, effects.ARMOUR: 4, effects.BOSS_SLOW: 5,
         effects.SPEED: 6, effects.REFLECT: 7, effects.SKILL_POWER: 8, effects.CRITICAL: 10, FIRE_ECHO: 11,
         effects.COOL_TIME: 12, TIDE_ECHO: 13, PARTY_HEAL: 14, PARTY_ARMOUR: 16, PARTY_HEALING: 17,
         PARTY_MANA_COST: 18, STAR_ECHO: 22, STUN: 23, PARTY_CRITICAL: 24, effects.CRITICAL_DAMAGE: 25}

# A name and its effects with their values at the lowest grade. One with two effects is an extended passive.
PASSIVES = [
    (Text("투지", "Fighting Spirit", "闘志"), {effects.ATTACK: 2000}),
    (Text("강골", "Stout Heart", "頑強"), {effects.HEALTH: 25000}),
    (Text("철벽", "Iron Skin", "鉄壁"), {effects.ARMOUR: 4}),
    (Text("위압", "Daunting Stare", "威圧"), {effects.BOSS_SLOW: 4}),
    (Text("빠른 손", "Quick Hands", "早業"), {effects.SPEED: 8}),
    (Text("앙갚음", "Payback", "仕返し"), {effects.REFLECT: 3}),
    (Text("급소 찌르기", "Keen Eye", "急所狙い"), {effects.CRITICAL: 4}),
    (Text("명상", "Meditation", "瞑想"), {effects.MANA_COST: 1.5}),
    (Text("뇌진탕", "Ringing Blow", "脳天割り"), {STUN: 1}),
    (Text("온기", "Warm Presence", "ぬくもり"), {PARTY_HEAL: 2}),
    (Text("용의 숨결", "Dragon's Breath", "竜の息吹"), {FIRE_ECHO: 10, effects.CRITICAL_DAMAGE: 15}),
    (Text("밀물", "Rising Tide", "満ち潮"), {TIDE_ECHO: 10, effects.COOL_TIME: 0.15}),
    (Text("별의 부름", "Starcall", "星呼び"), {STAR_ECHO: 10, effects.SKILL_POWER: 0.3}),
    (Text("왕관의 가호", "Crown's Grace", "王冠の加護"), {PARTY_ARMOUR: 2, PARTY_HEALING: 6}),
    (Text("진군의 깃발", "Rallying Banner", "進軍の旗"), {PARTY_CRITICAL: 2, PARTY_MANA_COST: 0.6}),
]


def passive_row(name, values, grade):
    first, *second = values
    pairs = [(KINDS[each], float(value * (grade + 1))) for each, value in values.items()]
    about = effects.both(first.says(), second[0].says("{1:#,##0.##}"), "\n") if second else first.says()
    is_extended = bool(second)
    return (FIRST_HERO_GRADE + is_extended, grade, pairs[0], pairs[1] if second else (NONE, 0), is_extended, name,
            about, first.icon)


@table("PSV", "index hero_grade grade first*2 second*2 is_extended name*4 about*4 icon")
def passives():
    return numbered(passive_row(name, values, grade) for name, values in PASSIVES for grade in GRADES)
