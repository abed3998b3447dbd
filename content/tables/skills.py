"""Every attack and skill, and which of them each kind uses."""

from itertools import count

import curves
import skill_styles as styles
from cast import BY_KEY, EVERYONE, Army, Element, Text
from modes import THRONE_KEEPER, THRONE_KEEPER_SKILL_GAIN
from sheet import NONE, at_their_index, table

ELEMENT_WORDS = {
    Element.WATER: Text("물결", "Tide", "潮"),
    Element.FIRE: Text("불꽃", "Flame", "炎"),
    Element.WIND: Text("질풍", "Gale", "疾風"),
    Element.LIGHT: Text("광휘", "Radiant", "光"),
    Element.DARK: Text("어둠", "Shadow", "闇"),
    Element.EARTH: Text("대지", "Stone", "大地"),
}
# The lower colour of a skill's banner; the upper is white.
BANNER_COLOURS = {
    Element.WATER: [90, 190, 255],
    Element.FIRE: [255, 130, 70],
    Element.WIND: [120, 230, 130],
    Element.LIGHT: [255, 220, 90],
    Element.DARK: [200, 140, 255],
    Element.EARTH: [225, 175, 110],
}
OWN_SIDE, OTHER_SIDE = 0, 1

HERO_ATTACKS = {Army.KNIGHT: styles.SWING, Army.ARCHER: styles.SHOT, Army.MAGICIAN: styles.SPELL,
                Army.HEALER: styles.TEND, Army.ROVODUVAD: styles.SWING}
MONSTER_ATTACKS = {Army.KNIGHT: styles.BITE, Army.ARCHER: styles.LOB, Army.MAGICIAN: styles.SPARK}
BOSS_STYLES = {Army.KNIGHT: styles.BURST, Army.ARCHER: styles.STORM, Army.MAGICIAN: styles.METEOR}
STYLE_OF_HERO = {key: style for style, keys in styles.HERO_STYLES.items() for key in keys.split()}

# A skill is (style, element, attack multiple); a normal attack has no multiple. The battle knows these by position.
FIXED_SKILLS = {
    0: (styles.SPARK, Element.LIGHT, 0),  # a healer left alone
    1: (styles.attack(hit="hit_blunt"), Element.EARTH, 0),  # a returned hit
    54: (styles.attack(hit="", target=styles.HURT_ALLY), Element.DARK, 0),  # life steal
    78: (styles.PILLAR, Element.FIRE, 1),  # the three passives that follow a critical skill
    79: (styles.BURST, Element.WATER, 1),
    80: (styles.METEOR, Element.LIGHT, 1),
}


def attack_of(kind):
    attacks = MONSTER_ATTACKS if kind.is_monster else HERO_ATTACKS
    return attacks.get(kind.army, styles.SPARK), kind.element, 0


def skill_of(kind):
    if kind.role == "hero":
        style = STYLE_OF_HERO[kind.key]
        spans = curves.SKILL_HEALING if style.heals else curves.SKILL_DAMAGE
        return style, kind.element, spans * style.power * curves.hero_skill_factor(kind.grade) / curves.ATTACK[kind.army]
    if kind.role in ("leader", "boss"):
        style = BOSS_STYLES[kind.army] if kind.role == "boss" else styles.SMASH
        gain = THRONE_KEEPER_SKILL_GAIN if kind.key == THRONE_KEEPER else 1
        return style, kind.element, curves.BOSS_SKILL_MULTIPLE * style.power * gain
    return None


def assign_positions():
    """The thrones' keeper's own skill comes after all the others, so that it moves none of them."""
    positions = {skill: position for position, skill in FIXED_SKILLS.items()}
    free = (position for position in count() if position not in FIXED_SKILLS)
    shared = [skill for kind in EVERYONE for skill in (attack_of(kind), kind.key != THRONE_KEEPER and skill_of(kind))]
    for skill in shared + [skill_of(BY_KEY[THRONE_KEEPER])]:
        if skill and skill not in positions:
            positions[skill] = next(free)
    return positions


POSITIONS = assign_positions()


def skill_slots(kind):
    """The three normal attacks, which differ only in their animation, and the skill."""
    attack = POSITIONS[attack_of(kind)]
    return attack, attack, attack, POSITIONS.get(skill_of(kind), NONE)


def skill_row(position, style, element, multiple):
    def tinted(name):
        return name.replace("<e>", element.name.lower())

    is_skill = multiple > 0
    banner = ([255, 255, 255], BANNER_COLOURS[element]) if is_skill else ("", "")
    # Auto-cast waits until someone of this side is in reach, so even a single heal looks for enemies.
    side = OWN_SIDE if style.heals and style.reach else OTHER_SIDE
    follows = style.hits > 1 and not style.reach
    return (position, is_skill, 1, style.name.fill(e=ELEMENT_WORDS[element]), style.about, banner, style.target,
            curves.SKILL_MANA if is_skill else 0, style.lands, style.speed, style.curved, float(multiple or 1),
            style.hits, style.interval, follows, style.reach > 0, side, style.reach,
            tinted("cast_<e>") if is_skill else "", tinted(style.effect), tinted(style.hit), tinted(style.icon),
            style.push)


@table("SKT", """index is_skill default_multiple name*4 about*4 banner*2 target mana lands speed curved multiple hits
                 interval follows is_area side reach cast_effect flight_effect hit_effect icon push""")
def skills():
    return at_their_index(skill_row(position, *skill) for skill, position in POSITIONS.items())
