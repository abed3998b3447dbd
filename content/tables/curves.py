"""The game's balance: every curve that decides how hard a fight is and how fast a player grows.

Strength is counted in spans. A level's span of experience is also the base of a unit's attack and hit points, so the
same few ratios hold at every level: a knight has 30 spans of hit points, and a party deals about 20 spans a second.
"""

from cast import Army

AREAS = 70
STAGES_PER_AREA = 10
# The last elite boss stands at level 1207.
HIGHEST_LEVEL = 1300


def span(level):
    """The constant keeps the first levels close together. Siege hit points overflow if span(100) passes 10,737."""
    return 700 + 100 * level


def battle_exp(level):
    """A level takes four battles at first and one more for every five levels."""
    return round(span(level) / (4 + min(level, 100) / 5))


def battle_gold(level):
    """Feeding a hero costs one gold for each point of experience, so a battle pays for a few of its own kind."""
    return span(level) * 3 // 5


def drop_rolls(level):
    return min(2 + level // 20, 10)


def entry_level(area):
    """1, 3, 5, 7, 10 ... 306: gentle while heroes have only their levels, steeper once they have gear and runes."""
    return round(1 + 2 * area + 0.035 * area**2)


def tower_level(floor):
    return 1 + 2 * floor


def material_tier(monster_level):
    """Which of the six tiers of material a stage drops."""
    return 1 + sum(monster_level >= level for level in (20, 40, 60, 80, 130))


def skill_price(skill_level):
    return 500 * (skill_level + 1) ** 2


def pet_span(pet_level):
    return 100 * pet_level


def pet_mana_per_second(pet_level):
    return 0.1 * (pet_level - 1)


# What the battle gives each class, in spans.
ATTACK = {Army.KNIGHT: 1, Army.ARCHER: 16, Army.MAGICIAN: 14, Army.HEALER: 4}
HIT_POINTS = {Army.KNIGHT: 30, Army.ARCHER: 20, Army.MAGICIAN: 10, Army.HEALER: 10}

# What a grade-1 hero's plain skill deals or heals, in spans, and the mana it costs on top of the battle's own price.
SKILL_DAMAGE = 42
SKILL_HEALING = 20
SKILL_MANA = 20
# How much a hero's skill gains for each grade that it is born with, on top of what the battle adds for the grade. A
# fresh five-star then outranks the starter of its class whatever the styles of their skills.
SKILL_GRADE_GAIN = 1.1


def hero_skill_factor(grade):
    return SKILL_GRADE_GAIN ** (grade - 1)


# A boss's skill, as a multiple of its normal attack.
BOSS_SKILL_MULTIPLE = 2.5


def battle_class(kind):
    """The class whose numbers a kind fights with.

    A monster with an archer's or a magician's numbers fells a knight of its level in a shot or two, so those that
    shoot take the healer's. Bosses take Rovoduvad's, which has twice a knight's hit points.
    """
    if not kind.is_monster:
        return kind.army
    if kind.role != "monster":
        return Army.ROVODUVAD
    return Army.KNIGHT if kind.army == Army.KNIGHT else Army.HEALER


def wave_sizes(area, extra_waves):
    """How many monsters each wave before the last holds."""
    sizes = (2, 2, 3, 2) if area == 0 else (2, 3, 3, 3) if area < 4 else (3, 3, 4, 3) if area < 28 else (4, 4, 5, 4)
    return sizes[:3 + extra_waves]


def equipment_spans(tier):
    """The unit of a piece's flat bonuses.

    A monster has more spans of hit points the higher its level (twice as many at 25), and equipment makes up for that.
    """
    level = 10 * tier + 5
    return span(level) * level / 25


def equipment_price(tier):
    return 1000 * (tier + 1) ** 3


def costume_price(tier):
    return 3000 * tier**3


def enchanted(value, enchant):
    """A rune's or special weapon's effect doubles over its ten enchant levels."""
    return value * (1 + enchant / 10)


RUNE_GRADE_FACTORS = (1, 2, 4)


def enchant_step(grade, level):
    """(chance in percent, rubies, enchant stones) of reaching `level`; `grade` counts from 0."""
    return 108 - 8 * level, 10 * level * (grade + 1), level * (grade + 1)
