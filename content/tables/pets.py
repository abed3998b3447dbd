"""Pets at each of their levels, and the experience that all pets share."""

import curves
import effects
from cast import PETS, Text
from sheet import NONE, numbered, table

LEVELS = range(1, 11)
SHARED_LEVELS = range(1, 51)
GIFTS_PER_PET = 3

# What a gift is worth at level 1, in the battle's order of kinds.
GIFTS = {effects.GOLD: 5, effects.LOOT: 5, effects.HEALTH_PERCENT: 5, effects.MANA_PERCENT: 5,
         effects.CRITICAL_BLOCKS: 1, effects.ATTACK_PERCENT: 4, effects.LIFE_STEAL: 1, effects.REFLECT: 2,
         effects.CRITICAL: 2, effects.STONES: 5}

# The mana pool looks only at a pet's first two gifts.
GIFTS_OF = {
    "pet_chick": [effects.GOLD],
    "pet_puppy": [effects.LOOT],
    "pet_slime": [effects.HEALTH_PERCENT],
    "pet_kitten": [effects.CRITICAL, effects.GOLD],
    "pet_sprout": [effects.HEALTH_PERCENT, effects.LOOT],
    "pet_owl": [effects.MANA_PERCENT, effects.STONES],
    "pet_bat": [effects.LIFE_STEAL, effects.CRITICAL],
    "pet_crab": [effects.CRITICAL_BLOCKS, effects.REFLECT],
    "pet_fox": [effects.ATTACK_PERCENT, effects.CRITICAL],
    "pet_ghost": [effects.MANA_PERCENT, effects.LIFE_STEAL, effects.LOOT],
    "pet_golem": [effects.HEALTH_PERCENT, effects.REFLECT, effects.STONES],
    "pet_phoenix": [effects.ATTACK_PERCENT, effects.HEALTH_PERCENT, effects.LIFE_STEAL],
    "pet_dragon": [effects.ATTACK_PERCENT, effects.MANA_PERCENT, effects.CRITICAL],
}


def pet_row(category, pet, level):
    gifts = GIFTS_OF[pet.key]
    pairs = [(list(GIFTS).index(gift), GIFTS[gift] * (level + 1) // 2) for gift in gifts]
    pairs += [(NONE, 0)] * (GIFTS_PER_PET - len(gifts))
    # Commas separate the gifts, so their formats must hold none.
    about = Text(*(",".join(words) for words in zip(*(gift.says("{0}") for gift in gifts))))
    need_level, rubies = 1 + 3 * category, 100 + 50 * category**2
    # The second extra figure makes an enchant from this level succeed once in that many tries and one more.
    extra = (0, level // 2, 0, 0, 0, 0)
    return category, level, *pairs, pet.index, True, need_level, rubies, pet.face, pet.model, pet.name, extra, about


@table("PET", """index category level first*2 second*2 third*2 character in_use need_level rubies sprite model name*4
                 extra*6 about*4""")
def pets():
    return numbered(pet_row(category, pet, level) for category, pet in enumerate(PETS) for level in LEVELS)


@table("PLT", "level span min_exp mana_per_second")
def pet_levels():
    total = 0
    for level in SHARED_LEVELS:
        yield level, curves.pet_span(level), total, curves.pet_mana_per_second(level)
        total += curves.pet_span(level)
