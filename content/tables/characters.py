"""The cast as a table."""

import curves
from cast import BY_KEY, EVERYONE, HEROES, PRINCESS_NAME
from hero_stories import STORIES
from sheet import NO_TEXT, NONE, at_their_index, table
from skills import skill_slots

AWAKENED_FORMS = {hero.base: hero.index for hero in HEROES if hero.base}


def character_row(kind):
    is_hero = kind.role == "hero"
    family = BY_KEY[kind.base or kind.key].index
    return (kind.index, kind.grade, kind.is_monster, 0, AWAKENED_FORMS.get(kind.key, NONE), curves.battle_class(kind),
            skill_slots(kind), kind.element, family, kind.face, kind.portrait if is_hero else "", kind.height,
            kind.model, PRINCESS_NAME if kind.role == "princess" else kind.name, STORIES.get(kind.key, NO_TEXT))


@table("CHT", """index grade is_monster card_drop awakened_form class skill*4 element family face illustration height
                 model name*4 story*4""")
def characters():
    return at_their_index(map(character_row, EVERYONE))
