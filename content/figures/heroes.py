"""How each hero, each of the princess's dresses and each special weapon looks."""

from dataclasses import replace

import headgear as hat
import ornaments as orn
import weapons as arms
from outfits import apron, cape, coat, gown, plate, robe, scarf, shield, tunic, wings
from palette import (BARK, BLUE, BRONZE, CREAM, GOLD, GREEN, IRON, NAVY, ORANGE, PINK, PURPLE, RED, RUBY, SILVER, SKY,
                     STEEL, STONE, TEAL, WHITE, WOOD, YELLOW)
from pen import chip, egg, form, group, put
from people import Look
from shapes import star
from weapons import cradled, staff, upright, wand

BLACK, SNOW, GREY, BROWN, AUBURN = "#463d5e", "#f1f2ff", "#b9b8cc", "#8f5a38", "#b8532f"
BLOND, HONEY, GINGER, CRIMSON, VIOLET = "#ffdd75", "#ffc95e", "#f58a34", "#d42f4b", "#7a4fc4"
MINT, JADE, FOREST, OLIVE, AQUA, ICE = "#9af0c8", "#3fc596", "#35914f", "#8d9a45", "#62dbe0", "#bfe8ff"
PLUM, OCHRE, LAVENDER, ROSE = "#7c3a78", "#dba040", "#c9aaf5", "#f77f9b"
TAN, DARK_SKIN, PALE = "#eab488", "#b9784e", "#f7e6e6"

STAR = form(star(0, -1, 15), YELLOW, depth=2)
DROP = form("M0 -17C14 0 12 11 0 11C-12 11 -14 0 0 -17Z", SKY, depth=2)
ECLIPSE = group(chip(star(0, -2, 19, 12, 12), LAVENDER), orn.orb(0, -2, 11, "#33284d"))
LION_EAR = form(egg(4, -12, 9), HONEY, chip(egg(4, -11, 4.5), BROWN))

HEROES = {
    "bram": Look("messy tousled", BROWN, "round open", tunic, "#e0b872", CREAM, arms.sword("#dba56a", WOOD, length=52),
                 shield=shield(STEEL, SILVER, round_=True)),
    "wren": Look("swept ponytail", AUBURN, "round smile lashes", tunic, GREEN, CREAM, arms.bow(reach=29),
                 [hat.hood(FOREST)]),
    "pip": Look("messy", GINGER, "round open", robe, RED, CREAM, wand(upright(orn.flame(), 0.8)),
                [hat.wizard_hat(RED, CREAM, 56)]),
    "mina": Look("straight bob", BLOND, "round smile lashes", robe, SNOW, GOLD, staff(arms.bell()),
                 [hat.pin(orn.ribbon(WHITE))], eyes=BLUE),
    "otto": Look("short beard_short", BLACK, "calm firm", coat, BLUE, CREAM, arms.spear("#dba56a", width=14),
                 [hat.cap(NAVY, BLUE)], skin=TAN),
    "flick": Look("messy spiky", RED, "keen open", tunic, "#b5653a", ORANGE, arms.bow(reach=29), back=scarf(ORANGE)),
    "dewey": Look("straight", BLUE, "round firm", robe, "#4a78d8", ICE, wand(DROP), [hat.GLASSES]),
    "sorrel": Look("parted braids", GREEN, "round open lashes", apron, FOREST, CREAM, staff(upright(orn.leaf(), 1.2)),
                   [hat.brimmed_hat("#f2d083")]),
    "hilda": Look("swept braids", "#e2503a", "keen open lashes", apron, CREAM, BROWN, arms.hammer(),
                  [hat.bandana(WHITE, covers=False)]),
    "corin": Look("messy", "#e2bd7c", "round firm", plate, STEEL, GREEN, arms.spear(), [hat.helmet(STEEL, SILVER)]),
    "grub": Look("messy", BLACK, "keen smirk", tunic, "#6a5578", PURPLE, arms.axe(STEEL),
                 [hat.EYE_PATCH, hat.bandana(PURPLE)], skin=TAN),
    "marina": Look("swept twintails", TEAL, "round open lashes", coat, SNOW, BLUE, arms.crossbow(),
                   [hat.cap(WHITE, NAVY)]),
    "tobin": Look("short beard_full", BROWN, "keen firm", coat, WOOD, CREAM, arms.bow(BARK, 37),
                  [hat.fur_hat(BARK, "#d9bd94")]),
    "lark": Look("parted bob", BLOND, "calm open", tunic, YELLOW, RED, arms.bow(GOLD), [hat.cap(CRIMSON, GOLD, WHITE)],
                 cape(CRIMSON), eyes=TEAL),
    "gale": Look("swept tousled bob", MINT, "round open lashes", robe, SNOW, JADE, wand(upright(orn.feather(WHITE))),
                 back=cape(GREEN)),
    "nyx": Look("straight long", BLACK, "calm smirk lashes", robe, VIOLET, LAVENDER, wand(orn.crescent()),
                [hat.hood(VIOLET, ears=True)], eyes=GOLD),
    "basil": Look("short beard_long", GREY, "calm firm", robe, BROWN, OCHRE, staff(cradled(STONE, WOOD)),
                  [hat.wizard_hat(BROWN, OLIVE)]),
    "coral": Look("parted curls", PINK, "round smile lashes", gown, AQUA, WHITE, staff(cradled(SNOW, PINK)),
                  [hat.pin(orn.fan_of(orn.leaf(CREAM), (-40, 40, 0), 0, 6, 0.7))]),
    "cinna": Look("swept bun", BROWN, "round open lashes", apron, SNOW, RED,
                  staff(form("M-13 -6L13 -6C13 14 -13 14 -13 -6Z", SILVER), STEEL), [hat.chef_hat()]),
    "moss": Look("bald", BROWN, "shut smile", robe, OLIVE, ORANGE, staff(arms.crook()),
                 [hat.Gear(group([orn.orb(x, 31 - abs(x - 3) / 4, 4, WOOD) for x in range(-15, 22, 7)]))], skin=TAN),
    "roland": Look("swept tousled", BLOND, "keen smile", plate, SILVER, WHITE, arms.sword(), shield=shield(SNOW),
                   eyes=BLUE),
    "nerissa": Look("swept wavy", "#3b55a8", "keen smirk lashes", coat, BLUE, GOLD, arms.sabre(width=14),
                    [hat.tricorn(NAVY)]),
    "boulder": Look("short beard_full", GINGER, "keen firm", plate, BRONZE, BARK, arms.hammer(STONE, BRONZE),
                    [hat.helmet(BRONZE, IRON, horns=CREAM)]),
    "sable": Look("swept", SILVER, "keen firm", tunic, BLACK, PURPLE, arms.crossbow(BLACK, SILVER),
                  [hat.MASK, hat.hood(BLACK, VIOLET)], scarf(VIOLET)),
    "fenn": Look("parted long", "#c6eda0", "calm smile elf", tunic, FOREST, CREAM,
                 arms.bow(reach=38, tips=put(orn.leaf(), scale=0.6)), [hat.pin(orn.leaf())], cape(GREEN)),
    "saffron": Look("swept", BLACK, "keen smile lashes", coat, CREAM, ORANGE, arms.bow(CRIMSON, jewel=SKY),
                    [hat.turban(ORANGE)], scarf(ORANGE), skin=DARK_SKIN),
    "ember": Look("messy twintails", CRIMSON, "keen open lashes", gown, BLACK, RED, staff(upright(orn.flame()), BLACK,
            ORANGE), [hat.wizard_hat(BLACK, RED)]),
    "lumen": Look("messy tousled", SNOW, "calm smile", robe, CREAM, GOLD, staff(orn.lantern(), BARK), back=scarf(GOLD),
                  eyes=ORANGE),
    "isolde": Look("parted long", "#9fd4ff", "calm firm lashes", robe, SNOW, SKY, staff(upright(orn.crystal(ICE)),
            SILVER, SKY), [hat.hood(ICE, WHITE)], skin=PALE),
    "vesper": Look("straight", PURPLE, "calm smile lashes", robe, BLACK, SNOW, staff(arms.candle(), IRON, PURPLE),
                   [hat.veil(BLACK, SNOW)]),
    "clement": Look("parted", BROWN, "calm smile", robe, SNOW, GOLD, staff(orn.sun(), GOLD), [hat.GLASSES, hat.mitre()],
                    cape(CRIMSON), eyes=BROWN),
    "willow": Look("parted wavy", GREEN, "round smile lashes elf", gown, CREAM, GREEN,
                   staff(orn.flower(0, -2, 14, PINK)), [hat.wreath(FOREST, PINK)]),
    "kaen": Look("swept topknot", BLACK, "keen firm", plate, CRIMSON, GOLD, arms.sabre(width=5),
                 [hat.bandana(RED, covers=False)], scarf(SNOW)),
    "sigrun": Look("parted braids", BLOND, "keen smile lashes", plate, SILVER, JADE, arms.lance(band=JADE),
                   [hat.helmet(SILVER, wings=WHITE)], shield=shield(JADE, round_=True)),
    "yukina": Look("straight bob", SNOW, "keen smile lashes", coat, "#9fd4ff", WHITE,
                   arms.bow(ICE, tips=put(orn.crystal(SKY), scale=0.55), jewel=BLUE),
                   [hat.sprouting(put(orn.ear(SNOW, PINK), scale=1.25), turn=20)]),
    "cog": Look("messy spiky", ORANGE, "round open", apron, "#5f8f9c", BROWN, arms.crossbow(BRONZE, GOLD),
                [hat.goggles()], eyes=TEAL),
    "corvus": Look("swept tousled", BLACK, "calm smirk", robe, "#3a3358", PURPLE, staff(put(orn.skull(), scale=1.15),
            BLACK, PURPLE), back=wings(orn.feathered_wing(BLACK, NAVY), 0.8), skin=PALE, eyes=RUBY),
    "tempest": Look("messy spiky", YELLOW, "keen open", robe, "#6f7c9e", YELLOW, staff(upright(orn.bolt()), IRON,
            YELLOW), [hat.circlet(SILVER, JADE)], cape(IRON, YELLOW)),
    "ondine": Look("parted wavy", AQUA, "calm smile lashes elf", gown, BLUE, ICE, staff(arms.prongs(ICE), SILVER, SKY),
                   [hat.spikes(put(orn.leaf(SKY), scale=0.85), SILVER, WHITE)]),
    "sienna": Look("straight long", BLACK, "round smile lashes", gown, RED, WHITE, staff(upright(orn.flame(RED)),
            CRIMSON, ORANGE), [hat.pin(orn.ribbon(RED))]),
    "grimwald": Look("swept long", SNOW, "keen firm", plate, BLACK, PURPLE, arms.sword("#8d83b8", BLACK, PURPLE, 76, 9),
                     [hat.helmet(BLACK, PURPLE, horns=GREY)], cape(VIOLET), skin=PALE, eyes=RUBY),
    "ignatia": Look("parted wavy", "#f0483c", "keen smile lashes", gown, CRIMSON, GOLD, staff(cradled(ORANGE), GOLD,
            ORANGE), [hat.wizard_hat("#9c2444", GOLD, 60)], cape("#9c2444", GOLD), eyes=GOLD),
    "aurelio": Look("messy curls", HONEY, "calm smile", tunic, SNOW, GOLD, arms.bow(GOLD, 37,
            put(orn.sun(), scale=0.55), ORANGE), [hat.wreath(GREEN)], cape(YELLOW, WHITE), eyes=BLUE),
    "terra": Look("parted braids", BARK, "calm smile lashes", robe, OCHRE, TEAL, staff(orn.fan_of(orn.crystal(ORANGE),
            (-30, 30, 0), 0, 11, 0.85), BARK, GOLD), [hat.circlet(GOLD, ORANGE)], cape(BROWN, GOLD), skin=DARK_SKIN),
    "morwen": Look("straight long", GREY, "calm smirk lashes", gown, PLUM, LAVENDER, staff(orn.crescent(SILVER), BLACK,
            PURPLE), [hat.sprouting(put(orn.feather(LAVENDER), scale=0.8), 12, 28)], wings(orn.clear_wing(LAVENDER)),
                   skin=PALE),
    "celeste": Look("parted long", SKY, "round smile lashes", gown, SNOW, SKY, staff(STAR, GOLD, SKY),
                    [hat.veil(WHITE)]),
    "sylvan": Look("swept long", BLOND, "keen smile elf", coat, JADE, GOLD, arms.bow(CREAM, 38,
            put(orn.feather(WHITE), scale=0.7), JADE), [hat.circlet(GOLD, JADE)], cape(FOREST, GOLD)),
    "aldric": Look("short tousled", BROWN, "keen smile", plate, SILVER, GOLD, arms.sword(jewel=BLUE, length=68,
            width=7), [hat.circlet(GOLD, BLUE)], cape(BLUE, GOLD), shield(BLUE), eyes=BLUE),
    "glacia": Look("swept ponytail", SNOW, "keen firm lashes", plate, "#9fd4ff", WHITE, arms.lance(ICE, BLUE),
                   [hat.spikes(orn.crystal(ICE), SILVER, BLUE)], cape(BLUE, WHITE), shield(SKY, WHITE), skin=PALE),
    "leonhart": Look("short mane beard_short", "#f2a93b", "keen fangs", plate, BRONZE, GOLD, arms.axe(double=True),
                     [hat.Gear(hat.sprouting(LION_EAR).behind)], cape(CRIMSON, CREAM), skin=TAN),
    "pyrrha": Look("messy ponytail", ORANGE, "keen open lashes", coat, CRIMSON, GOLD,
                   arms.bow(GOLD, 38, put(orn.flame(), scale=0.7), RUBY),
                   [hat.pin(orn.fan_of(orn.feather(RED), (-28, 0), scale=0.8))], wings(orn.feathered_wing(GOLD, RED),
                           0.85)),
    "nocturne": Look("swept", SILVER, "keen fangs elf", coat, BLACK, CRIMSON,
                     arms.bow(BLACK, 38, put(orn.bat_wing(CRIMSON), scale=0.35, turn=50), RUBY),
                     [hat.Gear(behind=form("M-16 32L-50 4L-20 8L24 8L48 4L18 32Z", CRIMSON))], cape(BLACK, CRIMSON),
                     skin=PALE, eyes=RUBY),
    "astra": Look("straight wavy", LAVENDER, "round open lashes", robe, NAVY, GOLD,
                  staff(group(orn.fan_of(orn.feather(SKY), (10, 40), scale=0.85), STAR), SILVER, YELLOW),
                  [hat.wizard_hat(NAVY, GOLD, 56, "stars")], cape(VIOLET, GOLD)),
    "nereus": Look("short long beard_long", SNOW, "keen firm", robe, "#2a56b0", AQUA, staff(arms.prongs(), GOLD, SKY),
                   [hat.spikes(orn.antler(ROSE))], cape(TEAL, GOLD), skin=TAN),
    "aria": Look("swept twintails", PINK, "round open lashes elf", gown, MINT, WHITE, staff(arms.harp(), GOLD, MINT),
                 [hat.tiara(GOLD, JADE)], wings(orn.clear_wing(), 1.1)),
    "elderbloom": Look("messy curls wavy", "#6fb544", "calm smile lashes elf", gown, BROWN, GREEN,
                       staff(group(orn.fan_of(orn.leaf(), (-50, 50), 0, -4, 0.8), orn.orb(0, 0, 10, RED)), BARK, GREEN),
                       [hat.sprouting(put(orn.antler("#d9bd94"), scale=1.15), 18), hat.wreath(FOREST, WHITE)],
                       skin=TAN),
    "drakan": Look("messy spiky", RED, "keen smirk", plate, "#b82840", GOLD, arms.sword("#ffd9a8", BLACK, RUBY, 78, 9,
            burning=True), [hat.circlet(BLACK), hat.Gear(hat.sprouting(orn.horn(BLACK)).behind)], cape(BLACK, RED),
                   eyes=GOLD),
    "zephyra": Look("parted long", JADE, "keen smile lashes", coat, SNOW, JADE,
                    arms.bow(SILVER, 40, put(orn.bolt(MINT), scale=0.7), JADE),
                    [hat.spikes(put(orn.feather(WHITE), scale=0.8), GOLD, JADE)], cape(WHITE, GOLD), eyes=GOLD),
    "umbriel": Look("swept long", VIOLET, "calm smirk lashes elf", robe, BLACK, SILVER, staff(ECLIPSE, SILVER, PURPLE),
                    [hat.sprouting(put(orn.horn(GREY), scale=1.2)), hat.circlet(SILVER, PURPLE)],
                    cape("#33284d", SILVER), skin=PALE, eyes=RUBY),
    "seraphine": Look("straight wavy", BLOND, "calm smile lashes", gown, SNOW, GOLD, staff(put(orn.sun(WHITE),
            scale=1.2), GOLD, YELLOW), [hat.halo(), hat.circlet(GOLD, SKY)], cape(CREAM, GOLD), eyes=BLUE),
}


def _awakened(key, colour, trim, wing):
    look = HEROES[key]
    return replace(look, colour=colour, trim=trim, back=wings(wing, 1.25), gear=[*look.gear, hat.tiara(GOLD, WHITE)])


HEROES |= {
    "drakan_awakened": _awakened("drakan", GOLD, CRIMSON, orn.bat_wing(RED, GOLD)),
    "zephyra_awakened": _awakened("zephyra", JADE, GOLD, orn.feathered_wing(WHITE, MINT)),
    "umbriel_awakened": _awakened("umbriel", "#33284d", GOLD, orn.feathered_wing(BLACK, PURPLE)),
    "seraphine_awakened": _awakened("seraphine", YELLOW, WHITE, orn.feathered_wing(WHITE, YELLOW)),
}


def _dress(colour, trim, gear, back=None):
    sceptre = wand(group(orn.orb(0, -2, 10, trim), put(orn.crown(), 0, -10, 0.42)), GOLD)
    return Look("parted wavy", HONEY, "round open lashes", gown, colour, trim, sceptre, [gear], back, eyes=BLUE)


DRESSES = {
    "princess_travel": _dress(ROSE, CREAM, hat.pin(orn.ribbon(RUBY)), cape(BROWN)),
    "princess_clover": _dress(GREEN, WHITE, hat.wreath(GREEN, WHITE)),
    "princess_forest": _dress(FOREST, OCHRE, hat.hood("#27734a", GOLD), cape("#27734a")),
    "princess_pearl": _dress(AQUA, WHITE, hat.tiara(SILVER, SKY, orn.orb(0, -2, 5, WHITE))),
    "princess_amber": _dress(OCHRE, CREAM, hat.veil("#ffdf9c", ORANGE)),
    "princess_glowcap": _dress(VIOLET, TEAL, hat.brimmed_hat(PURPLE, TEAL, MINT)),
    "princess_prism": _dress(PINK, SKY, hat.spikes(put(orn.crystal("#ffc4ec"), scale=0.8), SILVER)),
    "princess_snow": _dress(SNOW, ICE, hat.fur_hat(ICE, WHITE), cape(ICE, WHITE)),
    "princess_maple": _dress(RED, ORANGE, hat.pin(orn.fan_of(orn.leaf(RED), (-55, 55, 0), 0, 5, 0.8))),
    "princess_flame": _dress(CRIMSON, BLACK, hat.tiara(GOLD, RUBY, put(orn.flame(), 0, 4, 0.5)), cape(BLACK, RED)),
    "princess_moon": _dress(NAVY, LAVENDER, hat.tiara(SILVER, SKY, put(orn.crescent(), 0, -6, 0.7))),
    "princess_sky": _dress(SNOW, SKY, hat.circlet(GOLD, SKY), wings(orn.feathered_wing(WHITE), 0.9)),
    "princess_royal": _dress("#3560d0", GOLD, hat.tiara(GOLD, BLUE), cape(SNOW, GOLD)),
    "princess_coronation": _dress(SNOW, GOLD, hat.crown(size=1.1), cape(CRIMSON, WHITE)),
}

# In the order of the special weapon table's categories.
SPECIAL_WEAPONS = [
    arms.sword(RUBY, GOLD, WHITE, 74, 8),
    arms.axe(GOLD, double=True),
    arms.spear(MINT, FOREST, 13),
    arms.bow(ORANGE, 38, put(orn.sun(), scale=0.55), YELLOW),
    arms.bow(VIOLET, 38, put(orn.crescent(LAVENDER), scale=0.7), SKY),
    arms.bow(CRIMSON, 38, put(orn.feather(GOLD), scale=0.7), RUBY),
    staff(group(orn.fan_of(orn.crystal(SKY), (-35, 35, 0)), STAR), NAVY, SKY),
    staff(cradled(PURPLE, SILVER), SILVER, PURPLE),
    staff(group(upright(orn.flame(RED), 1.2), orn.orb(0, 2, 6, WHITE)), GOLD, ORANGE),
    staff(group(orn.sun(), arms.bell(WHITE)), GOLD, YELLOW),
    staff(group(orn.crescent(LAVENDER), put(STAR, 6, -4, 0.45)), SILVER, LAVENDER),
    staff(group(orn.fan_of(orn.leaf(), (-115, 115), scale=0.9), orn.flower(0, -2, 15, WHITE, PINK)), JADE, MINT),
]
