"""The shop, the clan shop and the summon stones."""

import curves
from cast import Text
from materials import NUMERALS, POTIONS
from sheet import NONE, numbered, table
from weapons import WEAPONS

FOR_GOLD, FOR_RUBIES, FOR_MEDALS = 1, 2, 4
ITEM_TAB, WEAPON_TAB, GOLD_TAB = 0, 1, 2
# What a product gives; the families count up from their first.
GOLD, TICKETS, FIRST_STONE, FIRST_BOX, FIRST_POTION, FIRST_CLAN_POTION = 1, 3, 4, 9, 20, 23
ALWAYS = NONE

# (name, seconds a summon takes, price in gold, the floor that puts it on sale). Each costs more than the hero that
# it calls sells for on average, or buying and selling would make gold from nothing.
STONES = [
    (Text("갈색 깃털", "Brown Feather", "茶色の羽根"), 10, 60_000, ALWAYS),
    (Text("초록 깃털", "Green Feather", "緑の羽根"), 60, 130_000, 19),
    (Text("파란 깃털", "Blue Feather", "青い羽根"), 180, 220_000, 49),
    (Text("황금 깃털", "Golden Feather", "金の羽根"), 600, 320_000, 89),
    (Text("검은 깃털", "Black Feather", "黒い羽根"), 1800, 440_000, 139),
]
STONE_ABOUT = [
    Text("이웃 마을의 용사를 부릅니다.", "Calls a hero from the next village.", "隣村の勇者を呼びます。"),
    Text("제법 솜씨 있는 용사를 부릅니다.", "Calls a hero of some skill.", "腕に覚えのある勇者を呼びます。"),
    Text("노련한 용사를 부릅니다.", "Calls a seasoned hero.", "熟練の勇者を呼びます。"),
    Text("이름난 용사를 부릅니다.", "Calls a hero of renown.", "名高い勇者を呼びます。"),
    Text("전설 속 용사에게도 닿습니다.", "Reaches even the heroes of legend.", "伝説の勇者にも届きます。"),
]


def first_floor_at(level):
    return curves.STAGES_PER_AREA * next(area for area in range(curves.AREAS) if curves.entry_level(area) >= level)


def shop_offers():
    """(tab, name, currency, price, product, amount, picture, floor that unlocks it)"""
    for amount in (10, 50, 200):
        name = Text("티켓 <n>장", "<n> Tickets", "チケット<n>枚").fill(n=amount)
        yield ITEM_TAB, name, FOR_GOLD, 100 * amount, TICKETS, amount, "icon_ticket", ALWAYS
    for grade, (name, _, price, floor) in enumerate(STONES):
        yield ITEM_TAB, name, FOR_GOLD, price, FIRST_STONE + grade, 1, f"item_feather_{grade + 1}", floor
    for step, numeral in enumerate(NUMERALS):
        name = Text("재료 상자 <n>", "Material Box <n>", "素材の箱<n>").fill(n=numeral)
        chest = ("chest_wood", "chest_silver", "chest_gold", "chest_ruby")[step // 3]
        yield ITEM_TAB, name, FOR_RUBIES, 30 + 20 * step, FIRST_BOX + step, 10, chest, first_floor_at(10 * step) - 1
    for step, (name, icon, _) in enumerate(list(POTIONS.values())[:3]):
        yield ITEM_TAB, name, FOR_RUBIES, 30, FIRST_POTION + step, 1, icon, ALWAYS
    for size, rubies in enumerate((20, 100, 500, 2_000, 10_000), start=1):
        gold = rubies * (450 + 50 * size)
        name = Text("<n> 골드", "<n> Gold", "<n>ゴールド").fill(n=f"{gold:,}")
        yield GOLD_TAB, name, FOR_RUBIES, rubies, GOLD, gold, f"ui_shop_coin{size}", ALWAYS


def clan_offers():
    for step, (name, icon, _) in enumerate(POTIONS.values()):
        yield ITEM_TAB, name, FOR_MEDALS, 20, FIRST_CLAN_POTION + step, 1, icon, ALWAYS
    for position, (_, _, _, name) in enumerate(WEAPONS):
        yield WEAPON_TAB, name, FOR_MEDALS, 1_000, position, 1, f"special_weapon_{position + 1}", ALWAYS


@table("SHT", "index tab name*4 currency price product amount code second_code picture unlock_floor")
def shop():
    return [(index, *offer, f"shop_{index}", "", picture, floor)
            for index, (*offer, picture, floor) in enumerate(shop_offers())]


@table("GST", "index tab name*4 currency price product amount code picture unlock_floor")
def clan_shop():
    return [(index, *offer, f"clan_{index}", picture, floor)
            for index, (*offer, picture, floor) in enumerate(clan_offers())]


@table("SUT", "index name*4 about*4 seconds")
def summon_stones():
    return numbered((name, about, seconds) for (name, seconds, _, _), about in zip(STONES, STONE_ABOUT))
