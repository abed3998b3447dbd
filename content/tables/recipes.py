"""What can be made: equipment, the princess's dresses with her skills, and Rovoduvad's costumes."""

import curves
import effects
from cast import DRESSES, SUITS, Army, Text
from materials import CRESTS, gear, material, shard
from shops import STONES
from options import buff_kind
from sheet import NONE, at_their_index, numbered, table

MEDALS, SUMMON_STONES, MP_POTIONS, EQUIPMENT, DRESS, COSTUME = 1, 2, 3, 4, 5, 6
DRESS_SLOT, COSTUME_SLOT = 40, 50
# The client knows where the dresses and costumes start; equipment stands on both sides of the dresses.
FIRST_DRESS, FIRST_COSTUME = 80, 188
# Goods that the making room makes by the count lie in the gap before the costumes; their slot codes follow the costumes'.
FIRST_GOODS, GOODS_SLOT = 174, 60
NO_SKILLS = [NONE] * 4

RANKS = [Text("견습생의", "Novice's", "見習いの"), Text("여행자의", "Traveller's", "旅人の"),
         Text("파수꾼의", "Warden's", "番人の"), Text("모험가의", "Adventurer's", "冒険者の"),
         Text("숙련자의", "Veteran's", "熟練者の"), Text("근위대의", "Guard's", "近衛の"),
         Text("챔피언의", "Champion's", "覇者の"), Text("용사의", "Hero's", "勇者の"),
         Text("전설의", "Legendary", "伝説の"), Text("왕관의", "Crownsworn", "王冠の")]

# Each class's four slots: (icon family, name, the two materials it takes).
PIECES = {
    Army.KNIGHT: [("weapon_sword", Text("검", "Sword", "剣"), "ore", "wood"),
                  ("equip_helmet", Text("투구", "Helm", "兜"), "ingot", "leather"),
                  ("equip_armor", Text("갑옷", "Plate", "鎧"), "ingot", "scale"),
                  ("equip_shield", Text("방패", "Shield", "盾"), "ore", "fang")],
    Army.ARCHER: [("weapon_bow", Text("활", "Bow", "弓"), "wood", "fang"),
                  ("equip_helmet", Text("모자", "Cap", "帽子"), "leather", "herb"),
                  ("equip_armor", Text("조끼", "Jerkin", "胴着"), "leather", "scale"),
                  ("equip_boots", Text("장화", "Boots", "ブーツ"), "cloth", "dust")],
    Army.MAGICIAN: [("weapon_staff", Text("지팡이", "Staff", "杖"), "wood", "crystal"),
                    ("equip_amulet", Text("부적", "Talisman", "護符"), "essence", "mushroom"),
                    ("equip_dress", Text("로브", "Robe", "ローブ"), "cloth", "dust"),
                    ("equip_ring", Text("반지", "Ring", "指輪"), "ore", "crystal")],
    Army.HEALER: [("weapon_wand", Text("완드", "Wand", "聖杖"), "herb", "essence"),
                  ("equip_amulet", Text("목걸이", "Pendant", "首飾り"), "crystal", "ingot"),
                  ("equip_dress", Text("법의", "Vestment", "法衣"), "cloth", "herb"),
                  ("equip_boots", Text("신발", "Slippers", "靴"), "mushroom", "dust")],
}

# (type, value, seconds, cool time, icon, name, what it does with {0} seconds and the value {1})
HASTE = (1, 40, 6, 30, "skill_haste", Text("진군의 노래", "Marching Song", "進軍の歌"),
         Text("{0}초간 공격 속도 +{1}%", "Attack speed +{1}% for {0}s", "{0}秒間 攻撃速度+{1}%"))
GUARD = (2, 0, 2, 45, "skill_guard", Text("왕가의 방패", "Royal Aegis", "王家の盾"),
         Text("{0}초간 무적", "Invincible for {0}s", "{0}秒間 無敵"))
COURAGE = (3, 50, 5, 40, "skill_double", Text("용기의 함성", "Call to Courage", "勇気の号令"),
           Text("{0}초간 피해 +{1}%", "Damage +{1}% for {0}s", "{0}秒間 ダメージ+{1}%"))
PRAYER = (4, 40, 1, 35, "skill_mana", Text("공주의 기도", "Princess's Prayer", "姫の祈り"),
          Text("MP {1} 회복", "Restores {1} MP", "MPを{1}回復"))
PRINCESS_SKILLS = [HASTE, GUARD, COURAGE, PRAYER]
# The dress that first gives each skill; every third dress after it gives a stronger rank.
FIRST_DRESS_OF_SKILL = [0, 1, 2, 4]
SKILL_RANKS = 5


def equipment_buffs(army, slot, tier):
    spans = curves.equipment_spans(tier)
    attack, health = round(spans * curves.ATTACK[army]), round(spans * curves.HIT_POINTS[army])
    by_slot = [{effects.ATTACK: attack},
               {effects.HEALTH: health // 2, effects.CRITICAL: tier + 1},
               {effects.HEALTH: health},
               {effects.SPEED: 3 * (tier + 1), effects.MANA_COST: (tier + 1) / 2}]
    return "^".join(f"{buff_kind(effect, army)},{value}" for effect, value in by_slot[slot].items())


def equipment():
    about = Text("모든 <army>에게 효과가 적용됩니다.", "Strengthens every <army> in your party.", "すべての<army>に効果があります。")
    for army, pieces in PIECES.items():
        for slot, (icon, noun, first, second) in enumerate(pieces):
            for tier, rank in enumerate(RANKS):
                material_tier = curves.material_tier(10 * tier if tier < len(RANKS) - 1 else curves.HIGHEST_LEVEL)
                needs = [material(first, material_tier), material(second, material_tier), shard(10 * tier)]
                name = Text("<rank> <noun>", "<rank> <noun>", "<rank><noun>").fill(rank=rank, noun=noun)
                yield (EQUIPMENT, tier, needs, [2 + 3 * tier, 1 + 2 * tier, 1 + tier], curves.equipment_price(tier),
                       10 * army + slot, tier, NO_SKILLS, equipment_buffs(army, slot, tier), tier + 1, name,
                       f"{icon}_{material_tier}", about.fill(army=effects.CLASS_NAMES[army]))


def dress_skills(tier):
    return [skill * SKILL_RANKS + (tier - first) // 3 if tier >= first else NONE
            for skill, first in enumerate(FIRST_DRESS_OF_SKILL)]


def dress_row(tier, dress):
    """Each dress after the first takes the crests of one region, and materials that drop around there."""
    region = max(tier - 1, 0)
    material_tier = curves.material_tier(curves.entry_level(region))
    needs = [CRESTS[region], *(material(family, material_tier) for family in ("cloth", "crystal", "dust"))]
    about = Text("최대 MP를 늘리고 공주의 스킬을 정합니다.", "Raises max MP and sets the princess's skills.",
                 "最大MPを増やし、姫のスキルを決めます。")
    return (FIRST_DRESS + tier, DRESS, dress.index, needs, [1 + tier, 3 + 2 * tier, 1 + tier, 1 + tier],
            curves.costume_price(tier), DRESS_SLOT, tier, dress_skills(tier), f"{buff_kind(effects.MANA)},{10 * tier}",
            tier // 2 + 1, dress.name, dress.model, about)


def costume_row(tier, suit):
    """A costume's only buff is the level that Rovoduvad stands at."""
    needs = [gear(tier + 1), material("ingot", tier + 1), material("essence", tier + 1)]
    about = Text("공주의 곁을 지키는 태엽 기사입니다.", "The wind-up knight who guards the princess.", "姫を守るぜんまいの騎士です。")
    return (FIRST_COSTUME + tier, COSTUME, suit.index, needs, [2 + 3 * tier, 5 + 5 * tier, 2 + 2 * tier],
            curves.costume_price(2 * tier), COSTUME_SLOT, tier, NO_SKILLS, f"0,{10 + 20 * tier}", tier // 2 + 1,
            suit.name, suit.model, about)


def goods():
    """A medal, the five summon stones and MP potions, made from what the battles drop."""
    medal = (MEDALS, 0, [material("fang", 2), shard(20)], [4, 2], "icon_medal", Text("메달", "Medal", "メダル"),
             Text("무기 상점에서 쓰는 메달입니다.", "Spent at the weapon shop.", "武器の店で使うメダルです。"))
    stones = [(SUMMON_STONES, tier, [material("essence", tier + 1), shard(10 * tier)], [3 + tier, 1 + tier],
               f"item_feather_{tier + 1}", name, Text("용사를 부르는 깃털입니다.", "A feather that calls a hero.",
                                                     "勇者を呼ぶ羽根です。"))
              for tier, (name, *_) in enumerate(STONES)]
    potion = (MP_POTIONS, 0, [material("herb", 1), material("mushroom", 1)], [2, 1], "potion_6", Text("MP 물약", "MP Potion", "MPの薬"),
              Text("전투에서 공주의 MP를 채웁니다.", "Refills the princess's MP in battle.", "戦闘で姫のMPを満たします。"))
    for place, (kind, result, needs, counts, picture, name, about) in enumerate([medal, *stones, potion]):
        yield (FIRST_GOODS + place, kind, result, needs, counts, 0, GOODS_SLOT + kind, result, NO_SKILLS, "", 3, name,
               picture, about)


@table("MIX", "index kind result needs counts gold slot tier skills buffs grade name*4 picture about*4")
def recipes():
    rows = [(place if place < FIRST_DRESS else place + len(DRESSES), *row) for place, row in enumerate(equipment())]
    rows += [dress_row(*each) for each in enumerate(DRESSES)]
    rows += [costume_row(*each) for each in enumerate(SUITS)]
    rows += list(goods())
    return at_their_index(rows)


@table("PST", "index type value seconds cool_time icon name*4 about*4")
def princess_skills():
    return numbered(
        (kind, value + value * rank // 4, seconds + rank / 2, cool_time - 2 * rank, icon, name, about)
        for kind, value, seconds, cool_time, icon, name, about in PRINCESS_SKILLS for rank in range(SKILL_RANKS))
