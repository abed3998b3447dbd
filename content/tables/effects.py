"""What options, equipment, runes, weapons, passives and pets can improve, and how that reads."""

from typing import NamedTuple

from cast import Army, Text

CLASS_NAMES = {
    Army.KNIGHT: Text("전사", "Knight", "戦士"),
    Army.ARCHER: Text("궁수", "Archer", "弓使い"),
    Army.MAGICIAN: Text("마법사", "Magician", "魔法使い"),
    Army.HEALER: Text("힐러", "Healer", "ヒーラー"),
}


class Effect(NamedTuple):
    caption: Text
    amount: str  # <v> stands for the value
    icon: str
    whole: bool = False  # the battle drops the value's fraction

    def says(self, value="{0:#,##0.##}"):
        amount = self.amount.replace("<v>", value)
        return Text(*(f"{caption} {amount}" for caption in self.caption))


def effect(ko, en, ja, amount, icon, whole=False):
    return Effect(Text(ko, en, ja), amount, f"passive_{icon}", whole)


def both(first, second, separator=", "):
    return Text(*(separator.join(pair) for pair in zip(first, second)))


ATTACK = effect("공격력", "Attack", "攻撃力", "+<v>", "attack", whole=True)
ATTACK_PERCENT = effect("공격력", "Attack", "攻撃力", "+<v>%", "attack")
HEALTH = effect("체력", "HP", "HP", "+<v>", "health", whole=True)
HEALTH_PERCENT = effect("체력", "HP", "HP", "+<v>%", "health")
SPEED = effect("공격 속도", "Attack speed", "攻撃速度", "+<v>%", "speed")
CRITICAL = effect("치명타 확률", "Critical chance", "会心率", "+<v>%", "critical")
CRITICAL_DAMAGE = effect("치명타 피해", "Critical damage", "会心ダメージ", "+<v>%", "critical_damage")
CRITICAL_BLOCKS = effect("치명타 방어 횟수", "Criticals blocked", "会心防御回数", "+<v>", "critical_defense", whole=True)
MANA = effect("최대 MP", "Max MP", "最大MP", "+<v>", "mana", whole=True)
MANA_PERCENT = effect("최대 MP", "Max MP", "最大MP", "+<v>%", "mana")
MANA_RECOVERY = effect("MP 회복", "MP recovery", "MP回復", "+<v>", "mana")
MANA_COST = effect("스킬 MP 소모", "Skill MP cost", "スキル消費MP", "-<v>", "mana_cost")
MANA_THEFT = effect("타격 시 MP 흡수", "MP stolen per hit", "命中時のMP吸収", "+<v>", "mana_drain")
COOL_TIME = effect("스킬 대기 시간(초)", "Skill cooldown (s)", "スキル待機時間(秒)", "-<v>", "cooldown")
SKILL_POWER = effect("스킬 배율", "Skill multiplier", "スキル倍率", "+<v>", "skill")
SKILL_HITS = effect("연타 스킬 타격 수", "Multi-hit skill hits", "連撃スキルのヒット数", "+<v>", "double", whole=True)
GOLD = effect("골드 획득", "Gold found", "獲得ゴールド", "+<v>%", "gold")
LOOT = effect("아이템 획득", "Item drops", "アイテム獲得率", "+<v>%", "loot")
STONES = effect("강화석 획득", "Enchant stone drops", "強化石獲得率", "+<v>%", "loot")
EXPERIENCE = effect("경험치 획득", "EXP gained", "獲得経験値", "+<v>%", "exp")
REVIVAL = effect("부활 확률", "Revival chance", "復活率", "+<v>%", "revive", whole=True)
REFLECT = effect("피해 반사 확률", "Reflect chance", "反射率", "+<v>%", "reflect", whole=True)
BOSS_SLOW = effect("보스 공격 속도", "Boss attack speed", "ボスの攻撃速度", "-<v>%", "boss")
LIFE_STEAL = effect("흡혈", "Life steal", "吸血", "+<v>%", "drain")
ARMOUR = effect("받는 피해", "Damage taken", "被ダメージ", "-<v>%", "defense", whole=True)
DODGE = effect("회피 확률", "Dodge chance", "回避率", "+<v>%", "dodge", whole=True)
KNOCKBACK = effect("밀어내기", "Knockback", "ノックバック", "+<v>", "knockback")
