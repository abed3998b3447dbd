"""The battles away from the world map: tower, raids, sieges and shared bosses."""

import curves
from cast import BOSSES, BY_KEY, GREAT_BOSSES, REGIONS, Text
from sheet import numbered, table

# The thrones' keeper, and how much harder than any other boss's its skill strikes: a veteran's party that outlasts
# every other boss falls to it within a few minutes, having dealt some fifth of the golden throne's hit points, so that
# nobody takes that throne alone. No other battle meets it.
THRONE_KEEPER, THRONE_KEEPER_SKILL_GAIN = "night_dragon", 1.5
# Monster groups that the modes ask for by number. A veteran who casts his skills outlasts the board's boss (1009) and
# takes a cell in one attack of some quarter of an hour; a new player's party falls to it in seconds.
LONE_BOSS_GROUPS = {999: "ashfang", 1000: "gold_golem", 1008: "warden", 1009: "warden", 1010: THRONE_KEEPER}
FIRST_DAY_GROUP, FIRST_TRIAL_GROUP, FIRST_TOWER_GROUP = 1001, 1020, 1100
# The tower's first floor is a gate that a new party can pass.
TOWER_GATE_GROUP = 1114
# From Sunday; between them their bosses have every element.
WEEKDAY_REGIONS = [REGIONS[index] for index in (5, 10, 9, 2, 1, 12, 7)]
# What each day's dungeon drops besides its boss's crest, in the same order.
WEEKDAY_THEMES = ["crystal", "essence", "ingot", "scale", "wood", "gear", "dust"]
DAY_LEVEL, DAY_MAP = 250, 102

TOWER_FLOORS = 203
BOARD_CELLS = 36
CLAN_BOSSES_PER_PAGE = 13
RAID_MAP = 999
RAID_BOSSES = ["king_slime", "hive_queen", "captain_claw", "ashfang", "gold_golem", "leviathan", "reaper"]

CLAN_HIDEOUTS = [
    Text("풍차 요새", "Windmill Fort", "風車の砦"), Text("이끼 망루", "Mossy Watchtower", "苔むす見張り塔"),
    Text("등대 성", "Lighthouse Keep", "灯台の城"), Text("신기루 궁전", "Mirage Palace", "蜃気楼の宮殿"),
    Text("서리 관문", "Frost Gate", "霜の関門"), Text("용광로 성채", "Furnace Bastion", "溶鉱炉の城塞"),
    Text("왕관의 성", "Crown Castle", "王冠の城"),
]
PRIVATE_HIDEOUTS = [
    Text("양치기 오두막", "Shepherd's Hut", "羊飼いの小屋"), Text("나무 위의 집", "Treehouse", "ツリーハウス"),
    Text("밀수꾼의 만", "Smuggler's Cove", "密輸人の入り江"), Text("오아시스 별장", "Oasis Villa", "オアシスの別荘"),
    Text("수정 공방", "Crystal Workshop", "水晶の工房"), Text("설산 산장", "Snowy Lodge", "雪山の山荘"),
    Text("단풍 저택", "Maple Manor", "もみじ屋敷"), Text("구름 정원", "Cloud Garden", "雲の庭園"),
]
SERVER_TARGETS = [Text("청동 왕좌", "Bronze Throne", "青銅の玉座"), Text("백은 왕좌", "Silver Throne", "白銀の玉座"),
                  Text("황금 왕좌", "Golden Throne", "黄金の玉座")]


@table("TST", "floor enchant_stones gold rune_stones level group map code")
def tower_floors():
    for floor in range(TOWER_FLOORS):
        level, region = curves.tower_level(floor), floor % len(REGIONS)
        yield (floor, 2 + floor // 4, 10 * curves.battle_gold(level), 1 + floor // 10, level,
               TOWER_GATE_GROUP if floor == 0 else FIRST_TOWER_GROUP + region, region, tower_code(floor))


def tower_code(floor):
    """Five digits of its own for each floor, which the end of a climb names."""
    return 10_000 + (7919 * floor + 4051) % 90_000


@table("RBT", "index level map character picture name*4")
def raid_bosses():
    bosses = [BY_KEY[key] for key in RAID_BOSSES]
    return numbered((10 * rank, RAID_MAP, boss.index, boss.face, boss.name) for rank, boss in enumerate(bosses, 1))


# The hideouts' levels set their bosses' hit points: a veteran with two clanmates takes the lowest in one battle, while
# the highest takes some seven such attacks in one battle. Only up to level 90 does a level raise its boss's strength.
CLAN_HIDEOUT_LEVELS = [35, 45, 55, 65, 75, 85, 90]


@table("AZT", "index level item_bonus gold_bonus exp_bonus name*4")
def clan_hideouts():
    return numbered((level, (5 + 5 * rank,) * 3, name)
                    for rank, (level, name) in enumerate(zip(CLAN_HIDEOUT_LEVELS, CLAN_HIDEOUTS)))


@table("PAZ", "index level hit_points rubies weapon_points picture name*4")
def private_hideouts():
    for rank, name in enumerate(PRIVATE_HIDEOUTS):
        level = 30 + 10 * rank
        yield rank, level, 100 * level * curves.span(level), 100 + 50 * rank, rank + 1, rank + 1, name


@table("SBT", "index level name*4 picture")
def server_targets():
    return numbered((45 + 10 * rank, name, f"ui_throne_rank_{rank}") for rank, name in enumerate(SERVER_TARGETS))


@table("SFB", "index filler")
def board_cells():
    return [(cell, 0) for cell in range(BOARD_CELLS)]


@table("GBT", "index try_medals clear_medals hit_points name*4")
def clan_bosses():
    titles = [Text("<name>", "<name>", "<name>"), Text("분노한 <name>", "<name>, Enraged", "怒れる<name>")]
    names = [title.fill(name=boss.name) for title in titles for boss in BOSSES[:CLAN_BOSSES_PER_PAGE]]
    return numbered((5 + rank, 50 + 25 * rank, 5_000_000 * (rank + 1) ** 2, name) for rank, name in enumerate(names))


@table("WBT0", "index rubies hit_points character")
def world_bosses():
    return numbered((100 + 50 * rank, 32_000_000_000 * 2**rank, boss.index) for rank, boss in enumerate(GREAT_BOSSES[1:]))
