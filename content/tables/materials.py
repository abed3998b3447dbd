"""Materials, seeds, potions and what grows on the farm."""

from cast import BOSSES, REGIONS, Text
from sheet import at_their_index, numbered, table

TIERS = range(1, 7)
MATERIAL, SEED, ORE, FIRST_POTION, RUNE_PIECE = 0, 1, 2, 20, 108

TIER_WORDS = [Text("소박한", "Humble", "素朴な"), Text("싱그러운", "Verdant", "深緑の"), Text("푸른", "Azure", "蒼い"),
              Text("호박빛", "Amber", "琥珀の"), Text("신비한", "Mystic", "神秘の"), Text("왕가의", "Royal", "王家の")]
FAMILIES = {
    "ore": Text("광석", "Ore", "鉱石"),
    "wood": Text("목재", "Timber", "木材"),
    "cloth": Text("옷감", "Cloth", "布"),
    "leather": Text("가죽", "Leather", "革"),
    "herb": Text("약초", "Herb", "薬草"),
    "ingot": Text("주괴", "Ingot", "インゴット"),
    "crystal": Text("수정", "Crystal", "水晶"),
    "fang": Text("송곳니", "Fang", "牙"),
    "essence": Text("정수", "Essence", "エキス"),
    "scale": Text("비늘", "Scale", "ウロコ"),
    "mushroom": Text("버섯", "Mushroom", "キノコ"),
    "dust": Text("가루", "Dust", "粉"),
}
TURNIP = Text("순무", "Turnip", "カブ")
GROWING_MINUTES = [5, 15, 30, 60, 120, 240]
NUMERALS = "I II III IV V VI VII VIII IX X".split()

# The battle and the potion window know these by index.
FIRST_SHARD, RUNE_PIECE_INDEX = 88, 108
# What the first three add to a battle's gold, experience and chances of drops, in percent, as the server pays it.
REWARD_POTION_PERCENT = 20
POTIONS = {
    105: (Text("골드 물약", "Gold Potion", "ゴールドの薬"), "potion_4",
          Text("골드를 <n>% 더 얻습니다", "find <n>% more gold", "獲得ゴールドが<n>%増えます").fill(n=REWARD_POTION_PERCENT)),
    106: (Text("경험치 물약", "EXP Potion", "経験値の薬"), "potion_3",
          Text("경험치를 <n>% 더 얻습니다", "gain <n>% more EXP", "獲得経験値が<n>%増えます").fill(n=REWARD_POTION_PERCENT)),
    107: (Text("행운 물약", "Luck Potion", "幸運の薬"), "potion_2",
          Text("아이템이 <n>% 더 잘 나옵니다", "find items <n>% more often", "アイテムが<n>%出やすくなります")
          .fill(n=REWARD_POTION_PERCENT)),
    122: (Text("공격 물약", "Attack Potion", "攻撃の薬"), "potion_1",
          Text("피해가 20% 늘어납니다", "deal 20% more damage", "ダメージが20%増えます")),
    123: (Text("치명타 물약", "Critical Potion", "会心の薬"), "potion_5",
          Text("치명타가 더 자주 터집니다", "land criticals more often", "会心が出やすくなります")),
}
CRESTS = [*range(98, 105), *range(109, 116)]
KRYPTONITES = range(84, 88)


def material(family, tier):
    return list(FAMILIES).index(family) * len(TIERS) + tier - 1


def seed(tier):
    return 71 + tier


def crop(tier):
    return 77 + tier


def gear(tier):
    return 115 + tier


def shard(monster_level):
    """The crown shard that the battle drops at this level."""
    return FIRST_SHARD + min(monster_level // 10, len(NUMERALS) - 1)


def tiered(tier, noun):
    return Text("<word> <noun>", "<word> <noun>", "<word><noun>").fill(word=TIER_WORDS[tier - 1], noun=noun)


def tiered_items(tier):
    for family, noun in FAMILIES.items():
        yield (material(family, tier), tier, MATERIAL, tiered(tier, noun), f"material_{family}_{tier}",
               Text("장비와 드레스를 만드는 재료입니다.", "Used to make equipment and dresses.", "装備やドレスの材料です。"))
    yield (seed(tier), tier, SEED, tiered(tier, Text("씨앗", "Seed", "種")), f"seed_{tier}",
           Text("농장에 심으면 <n>분 뒤에 수확합니다.", "Plant it on the farm and harvest in <n> minutes.",
                "農場に植えると<n>分で収穫できます。").fill(n=GROWING_MINUTES[tier - 1]))
    yield (crop(tier), tier, MATERIAL, tiered(tier, TURNIP), f"crop_{tier}",
           Text("농장에서 갓 뽑았습니다. 좋은 값에 팔립니다.", "Fresh from the farm. It fetches a good price.",
                "農場でとれたて。良い値で売れます。"))
    yield (gear(tier), tier, MATERIAL, tiered(tier, Text("톱니바퀴", "Gear", "歯車")), f"material_gear_{tier}",
           Text("로보두바드를 개조하는 부품입니다.", "A part for rebuilding Rovoduvad.", "ロボドゥバドを改造する部品です。"))


def special_items():
    for grade, (index, numeral) in enumerate(zip(KRYPTONITES, NUMERALS), start=1):
        yield (index, 2 * grade, ORE, Text("크립토나이트 <n>", "Kryptonite <n>", "クリプトナイト<n>").fill(n=numeral),
               f"icon_kryptonite_{grade}",
               Text("정제하면 재료가, 가끔은 루비가 나옵니다.", "Refine it for materials, and sometimes rubies.",
                    "精製すると素材が、時にはルビーが出ます。"))
    for step, numeral in enumerate(NUMERALS):
        yield (FIRST_SHARD + step, step + 1, MATERIAL,
               Text("왕관 조각 <n>", "Crown Shard <n>", "王冠のかけら<n>").fill(n=numeral),
               f"material_shard_{1 + step * len(TIERS) // len(NUMERALS)}",
               Text("레벨 <n> 이상의 보스가 떨어뜨립니다.", "Dropped by bosses from level <n>.",
                    "レベル<n>以上のボスが落とします。").fill(n=max(10 * step, 1)))
    for index, region, boss in zip(CRESTS, REGIONS, BOSSES):
        yield (index, 2 + region.index // 2, MATERIAL,
               Text("<name> 문장", "<name> Crest", "<name>の紋章").fill(name=region.name), boss.face,
               Text("<name> 토벌의 증표. 드레스의 재료입니다.", "Won from <name>. Used to make a dress.",
                    "<name>を倒した証。ドレスの材料です。").fill(name=boss.name))
    for kind, (index, (name, icon, benefit)) in enumerate(POTIONS.items(), start=FIRST_POTION):
        yield (index, 3, kind, name, icon,
               Text("30분 동안 <what>.", "For 30 minutes, <what>.", "30分間、<what>。").fill(what=benefit))
    yield (RUNE_PIECE_INDEX, 5, RUNE_PIECE, Text("룬 조각", "Rune Piece", "ルーンのかけら"), "rune_piece",
           Text("모으면 룬을 만들 수 있습니다.", "Gather enough to make a rune.", "集めるとルーンを作れます。"))


@table("MIT", "index grade kind name*4 icon about*4")
def items():
    return at_their_index([*(item for tier in TIERS for item in tiered_items(tier)), *special_items()])


@table("FAT", "index minutes grade seed picture*4 name*4")
def plants():
    return numbered(
        (minutes, tier, seed(tier), "farm_seeded", "farm_sprout", "farm_growing", f"farm_ripe_{tier}",
         tiered(tier, TURNIP))
        for tier, minutes in zip(TIERS, GROWING_MINUTES))
