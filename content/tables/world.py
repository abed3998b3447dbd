"""The world map: its areas, their stages, and the waves of monsters of every battle."""

import story

import curves
import materials
import modes
from cast import BOSSES, BY_KEY, CHIEFS, ELDERS, HEROES, MINION, REGIONS, Text, natives_of
from sheet import NO_TEXT, NONE, table

ELDER_STAGE, BOSS_STAGE = 4, 9
LAST_DIFFICULTY = 4
FIRST_DAY_DUNGEON, INTRO_BATTLE, TALK_FLOORS = 8000, 10000, [9999, *range(10001, 10016)]
INTRO_GROUP, FIRST_LATE_GROUP = 998, 300
INTRO_LEVEL = 30

CALAMITIES = [BY_KEY[f"{name}_calamity"] for name in ("storm", "tide", "blaze", "void")]
# The elite bosses drop the cards of every hero from grade 4 to 7, the rarer in the later areas.
CARD_HEROES = [hero for hero in HEROES if 4 <= hero.grade <= 7]


def place_of(area):
    """(difficulty, region)"""
    difficulty, region = divmod(area, len(REGIONS))
    return difficulty, REGIONS[region]


def first_group(area):
    """The client finds the elder's group 14 after this one and the boss's 28 after."""
    difficulty, region = place_of(area)
    return 3 * len(REGIONS) * difficulty + region.index


def waves(region, sizes, leader):
    """Each wave opens with those that charge; the leader comes last, behind two of them."""
    charger, shooter, caster = natives_of(region)
    rows = []
    for wave, size in enumerate(sizes):
        ranged = [(shooter, caster)[(wave + n) % 2] for n in range((size + min(wave, 1)) // 3)]
        rows.append([charger] * (size - len(ranged)) + ranged)
    return [*rows, [charger, charger, leader]]


def area_groups(area):
    difficulty, region = place_of(area)
    chief, boss = CHIEFS[region.index], BOSSES[region.index]
    if difficulty == LAST_DIFFICULTY:
        boss = CALAMITIES[region.index % len(CALAMITIES)]
    short, long = (curves.wave_sizes(area, extra) for extra in (0, 1))
    group = first_group(area)
    yield group, f"area {area}", waves(region, short, chief)
    yield group + len(REGIONS), f"area {area} elder", waves(region, short, ELDERS[region.index])
    yield group + 2 * len(REGIONS), f"area {area} boss", waves(region, long, boss)
    yield FIRST_LATE_GROUP + area, f"area {area} late", waves(region, long, chief)


def mode_groups():
    guard = BY_KEY["hollow_guard"]
    yield INTRO_GROUP, "intro", [[MINION] * 4, [guard, MINION, guard, MINION], [BY_KEY["hollow_king"]]]
    for group, key in modes.LONE_BOSS_GROUPS.items():
        yield group, key, [[BY_KEY[key]]]
    for day, region in enumerate(modes.WEEKDAY_REGIONS):
        boss = BOSSES[region.index]
        yield modes.FIRST_DAY_GROUP + day, f"weekday {day}", waves(region, [2, 3], boss)
        yield modes.FIRST_TRIAL_GROUP + day, f"trial {day}", [[boss]]
    for region in REGIONS:
        yield modes.FIRST_TOWER_GROUP + region.index, "tower", waves(region, [3, 4], BOSSES[region.index])
    # No boss: a party fresh from the tutorial passes it, after a try or two.
    yield modes.TOWER_GATE_GROUP, "tower gate", [[natives_of(REGIONS[0])[0]]]


def drops(floor):
    area, stage = divmod(floor, curves.STAGES_PER_AREA)
    level = curves.entry_level(area)
    tier = curves.material_tier(level)
    families = list(materials.FAMILIES)
    main, side = (materials.material(families[(floor + n) % len(families)], tier) for n in (0, 5))
    if stage == BOSS_STAGE:
        main, side = materials.CRESTS[place_of(area)[1].index], main
    kryptonite = materials.KRYPTONITES[min(tier, len(materials.KRYPTONITES)) - 1]
    side = {2: materials.seed(tier), ELDER_STAGE: kryptonite, 7: materials.gear(tier)}.get(stage, side)
    return main, side, materials.shard(level)


def day_drops(day, region):
    """The crest of the day's boss, and the finest of a material that its land is known for."""
    themed = modes.WEEKDAY_THEMES[day]
    best = max(materials.TIERS)
    return materials.CRESTS[region.index], (materials.gear(best) if themed == "gear" else materials.material(themed, best))


@table("WMT", "index name*4 entry_level tickets difficulty group map card")
def areas():
    for area in range(curves.AREAS):
        difficulty, region = place_of(area)
        level = curves.entry_level(area)
        card = CARD_HEROES[area * len(CARD_HEROES) // curves.AREAS]
        yield area, region.name, level, level // 10 + 1, difficulty, first_group(area), region.index, card.index


@table("SST", "floor code drop*3 level map group intro_talk*4 end_talk*4")
def stages():
    talks = story.stage_talks()

    def row(floor, items=(NONE,) * 3, level=1, battle_map=0, group=0):
        intro, end = talks.get(floor, (NO_TEXT, NO_TEXT))
        return floor, 0, items, level, battle_map, group, Text(*intro), Text(*end)

    for floor in range(curves.AREAS * curves.STAGES_PER_AREA):
        area, stage = divmod(floor, curves.STAGES_PER_AREA)
        yield row(floor, drops(floor), NONE, NONE, FIRST_LATE_GROUP + area if stage > ELDER_STAGE else NONE)
    for day, region in enumerate(modes.WEEKDAY_REGIONS):
        items = (*day_drops(day, region), materials.shard(modes.DAY_LEVEL))
        yield row(FIRST_DAY_DUNGEON + day, items, modes.DAY_LEVEL, modes.DAY_MAP, modes.FIRST_DAY_GROUP + day)
    yield row(INTRO_BATTLE, level=INTRO_LEVEL, battle_map=REGIONS[-1].index, group=INTRO_GROUP)
    yield from map(row, TALK_FLOORS)


@table("MGT", "index label wave*5")
def monster_groups():
    groups = [*(group for area in range(curves.AREAS) for group in area_groups(area)), *mode_groups()]
    for index, label, lines in sorted(groups, key=lambda group: group[0]):
        cells = [[monster.index for monster in line] for line in lines]
        yield index, label, *cells, *[""] * (5 - len(cells))
