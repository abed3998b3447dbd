"""How each monster, boss, pet and battle suit looks. Every entry is a function that makes a new figure."""

import animals
import dread_bosses
import giant_bosses
import great_beasts
import headgear as hat
import ornaments as orn
import outfits
import weapons as arms
import wild_bosses
from animals import bat, beast, bee, beetle, bird, brush, button_nose, crab, dragon, muzzle, snout
from faces import embers, features
from golems import golem, robot, snowman, yeti
from heroes import AQUA, BLACK, BROWN, CRIMSON, GREY, ICE, LAVENDER, MINT, SNOW, TAN, VIOLET
from palette import (BARK, BLUE, BRONZE, CREAM, GOLD, GREEN, INK, IRON, NAVY, ORANGE, PINK, PURPLE, RED, RUBY, SILVER,
                     SKY, STEEL, STONE, TEAL, WHITE, WOOD, YELLOW, shade)
from pen import chip, egg, flat, fluff, form, group, line, put, rod
from people import Look, person
from shapes import twinkle
from soft_bodies import bulb, cactus, cloud, ghost, jellyfish, mushroom, pumpkin, slime, toad, tree, wisp

BONE, SAND, COPPER, SLATE, WITCHFIRE = "#f1ead6", "#d9bd84", "#dd8552", "#78809e", "#d08bff"


def sweet(colour, mouth="open"):
    return features(colour, "round", mouth)


def mean(colour, mouth="fangs"):
    return features(colour, "keen", mouth, blush=False)


def _tail(colour, tip):
    return put(brush(colour, tip), turn=-42)


def _ruff(colour):
    return form(fluff(-8, 6, 35, 33, 11, 0.68, 0.3), colour)


def _canine(colour, pale, eyes, mane=None, tail=None, socks=None):
    return beast(colour, pale, mean(eyes, None), muzzle(pale), tail or _tail(colour, pale), mane=mane, socks=socks)


def _cub(colour, pale, eyes, tail, **more):
    return beast(colour, pale, sweet(eyes, None), put(button_nose(), -4, 1), tail, **more)


def _stars(*places):
    return [flat(twinkle(x, y, 5), YELLOW) for x, y in places]


def _horns(colour, x, y, size=0.7):
    return [put(orn.horn(colour), x + side * 17, y, size, flip=side < 0) for side in (-1, 1)]


def _walker(motion, *look, **more):
    return lambda: person(Look(*look, **more), motion, element=4)


def _suit(colour, trim, eyes, plume=None, marks=None):
    return lambda: robot(colour, trim, eyes, top=plume and orn.fan_of(orn.feather(plume), (-55, -25), 2, -16, 0.9),
                         marks=marks)


def _dark_knight(plume):
    return _walker("knight", "bald", BLACK, "embers none", outfits.plate, "#544c74", PURPLE,
                   arms.sword("#a79ed0", BLACK, PURPLE, 60, 8),
                   [hat.helmet("#544c74", LAVENDER, plume=plume)], None, outfits.shield(BLACK, LAVENDER),
                   "#211936", WITCHFIRE)


_MUMMY = Look("bald", BONE, "embers wrapped", outfits.wrappings, BONE, TEAL, arms.staff(arms.crook(GOLD), BARK),
              back=outfits.scarf(BONE), skin=BONE, eyes=YELLOW)
_RAM_HORN = rod("M-8 -20C-34 -34 -44 2 -24 6C-12 6 -14 -10 -23 -7", GOLD, 9)
_FLOPPY_EAR = form("M4 -2C-14 -8 -26 16 -18 28C-8 32 0 12 4 -2Z", BROWN)

MONSTERS = {
    "dew_slime": lambda: slime("#8fe04e", sweet(BARK), top=orn.fan_of(orn.leaf("#3fae52"), (-65, 45, -10), -3, -76,
            0.65)),
    "bumble": lambda: bee(YELLOW, mean(BARK, "smirk")),
    "tusker": lambda: beast(BROWN, "#c99a6a", mean(RED, None), snout("#f2a0a0"), rod("M0 0Q-14 -2 -11 -11Q-5 -14 -6 -6",
            BROWN, 3), put(orn.ear(BROWN, PINK), scale=0.7), _ruff(BARK), socks=BLACK),
    "grey_wolf": lambda: _canine("#8f98b4", SNOW, GOLD, _ruff(SLATE)),
    "goblin_scout": _walker("archer", "bald", BARK, "keen fangs elf", outfits.tunic, BROWN, SAND, arms.bow(BARK, 29),
                            [hat.bandana(BARK)], skin="#93cf5a", eyes=RED),
    "stumpling": lambda: tree(GREEN, mean(GREEN, "firm")),
    "pincher": lambda: crab("#f2604a", mean(NAVY, "smirk")),
    "gull_raider": lambda: bird(SNOW, WHITE, mean(NAVY, None), SLATE, top=put(hat.bandana(RED).front, 1, -58, 0.8)),
    "jelly": lambda: jellyfish("#7cc8ff", sweet(NAVY, "smile")),
    "scorpion": lambda: animals.scorpion("#eda53f", mean(RED)),
    "prickler": lambda: cactus(mean(BARK, "open")),
    "mummy": lambda: person(_MUMMY, "magician", element=4),
    "capling": lambda: mushroom(RED, CREAM, mean(BARK, "firm")),
    "bog_toad": lambda: toad("#9a6ad0", "#e6dba8"),
    "marsh_wisp": lambda: wisp(TEAL, sweet(NAVY)),
    "geode": lambda: golem(STONE, WITCHFIRE, orn.crystal(PURPLE)),
    "cave_bat": lambda: bat("#5a56b8", VIOLET, mean(YELLOW)),
    "prism_slime": lambda: slime(PINK, sweet(PURPLE, "smile"), behind=orn.fan_of(put(orn.crystal(ICE), 0, -30),
            (-62, 40, -30, 8), 0, -30, 1.1)),
    "snow_wolf": lambda: _canine(SNOW, WHITE, BLUE, orn.fan_of(put(orn.crystal(SKY), 0, -18), (-140, -112, -84, -56),
                                                               -4), _tail(SNOW, SKY), SKY),
    "snowling": snowman,
    "frost_sprite": lambda: ghost(ICE, features(BLUE, "calm", "smirk", True),
                                  put(hat.spikes(orn.crystal(WHITE), SKY, BLUE).front, 2, -64, 0.8)),
    "sentry": lambda: golem(SAND, "#5ff0d8", moss=GREEN),
    "lizard_hunter": _walker("archer", "bald spiky", ORANGE, "keen smile", outfits.tunic, SAND, RED, arms.bow(BONE),
                             [hat.Gear(put(muzzle(TEAL), 4, 7))], form("M-10 -34Q-36 -16 -52 -36Q-48 -2 -8 -18Z", TEAL),
                             skin=TEAL, eyes=YELLOW),
    "scarab": lambda: beetle(TEAL, GOLD, mean(NAVY, "firm")),
    "ember_fox": lambda: _canine(ORANGE, CREAM, GREEN, tail=put(brush(ORANGE, CREAM), scale=1.25, turn=-36),
                                 socks=BARK),
    "crow": lambda: bird(BLACK, "#655c86", mean(RED, None), NAVY, GREY, crest=orn.leaf(BLACK)),
    "pumpkin": lambda: pumpkin(ORANGE),
    "magma_slime": lambda: slime("#ff7a2a", mean(YELLOW), form(fluff(-14, -66, 40, 20, 8), "#4a3340",
                                                               line("M-30 -58L-16 -54L-8 -64L6 -56", YELLOW, 2)),
                                 put(orn.flame(), -3, -72, 0.7)),
    "imp": _walker("magician", "bald", BLACK, "keen fangs elf", outfits.tunic, BLACK, GOLD,
                   arms.staff(arms.prongs(STEEL), BLACK), [hat.sprouting(orn.horn(CREAM), 18)],
                   outfits.wings(orn.bat_wing(CRIMSON), 0.75), skin="#f2604a", eyes=YELLOW),
    "salamander": lambda: animals.newt(CRIMSON, ORANGE, mean(GOLD, None)),
    "rattler": _walker("knight", "bald", BONE, "embers teeth", outfits.ribs, BONE, VIOLET, arms.sword("#c08a62", IRON),
                       shield=outfits.shield(WOOD, IRON, True), skin=BONE, eyes=SKY),
    "grave_spider": lambda: animals.spider(BLACK, WITCHFIRE),
    "sheet_ghost": lambda: ghost(SNOW, mean(PURPLE, "open"), held=put(orn.lantern(), 46, -30)),
    "cloud_ram": lambda: beast("#d9c8d8", CREAM, mean(BLUE, None), put(button_nose(), -4, 1),
                               form(fluff(-6, 0, 9, 9, 6), WHITE), form(fluff(0, -2, 13, 10, 6), WHITE),
                               form(fluff(-6, 0, 30, 29, 10), WHITE), _RAM_HORN, form(fluff(-10, -38, 34, 22, 11),
                                       WHITE, depth=5), GOLD),
    "storm_hawk": lambda: bird(BLUE, CREAM, mean(GOLD, None), GOLD, crest=orn.bolt()),
    "thunderpuff": lambda: cloud("#929ab8", mean(YELLOW, "firm")),
    "tin_soldier": _walker("knight", "short", BARK, "round firm", outfits.coat, RED, GOLD, arms.spear(shaft=BARK,
            width=6), [hat.shako(NAVY)], outfits.wind_up_key(), skin=SILVER, eyes=BLACK),
    "gear_beetle": lambda: beetle(BRONZE, STEEL, embers(ORANGE), cogs=True),
    "boiler": lambda: robot(COPPER, IRON, SKY, group(chip(egg(0, 2, 14), INK), put(orn.flame(), 0, 13,
            0.65), line("M-6 -10L-6 14M6 -10L6 14", IRON, 2.4)), form(fluff(-30, -28, 10, 7, 6), WHITE)),
    "hollow_guard": _dark_knight(plume=VIOLET),
    "gargoyle": lambda: bat(SLATE, IRON, mean(RUBY), put(orn.horn(GREY), turn=-15)),
    "shade": lambda: ghost(BLACK, embers(WITCHFIRE), hood=True),
    "gloomling": lambda: slime("#54408c", embers(YELLOW, 12), behind=_horns(LAVENDER, 4, -56)),
}

BOSSES = {
    "king_slime": wild_bosses.king_slime,
    "old_oak": wild_bosses.old_oak,
    "captain_claw": wild_bosses.captain_claw,
    "pharaoh": dread_bosses.pharaoh,
    "madam_morel": wild_bosses.madam_morel,
    "prism_colossus": giant_bosses.prism_colossus,
    "yeti": lambda: yeti(SNOW, "#7fa8d8"),
    "warden": giant_bosses.warden,
    "ninetails": wild_bosses.ninetails,
    "cinder_dragon": wild_bosses.cinder_dragon,
    "lich": dread_bosses.lich,
    "roc": wild_bosses.roc,
    "titan": giant_bosses.titan,
    "regent": dread_bosses.regent,
    "hollow_king": dread_bosses.hollow_king,
    "night_dragon": great_beasts.night_dragon,
    "leviathan": lambda: animals.serpent("#2f86d6", MINT, mean(GOLD, None), orn.antler(PINK),
                                         put(orn.leaf(AQUA), scale=0.8)),
    "ashfang": great_beasts.ashfang,
    "hive_queen": great_beasts.hive_queen,
    "gold_golem": giant_bosses.gold_golem,
    "reaper": dread_bosses.reaper,
    "tide_calamity": great_beasts.tide_calamity,
    "blaze_calamity": giant_bosses.blaze_calamity,
    "storm_calamity": great_beasts.storm_calamity,
    "void_calamity": dread_bosses.void_calamity,
}

COMPANIONS = {
    "pet_chick": lambda: bird(YELLOW, CREAM, sweet(BARK, None), beak=ORANGE, crest=put(orn.leaf(YELLOW), scale=0.8),
                              size=0.55),
    "pet_puppy": lambda: _cub(TAN, CREAM, BARK, put(brush(TAN, CREAM), scale=0.6, turn=-30),
                              ears=chip(egg(0, 4, 4), TAN), horns=group(put(_FLOPPY_EAR, 22, -22, 0.7, flip=True),
                                      put(_FLOPPY_EAR, -14, -24), rod("M-18 22Q0 30 16 24", RED),
                                              orn.orb(4, 30, 4, GOLD))),
    "pet_slime": lambda: slime(SKY, sweet(NAVY), top=put(orn.ribbon(RUBY), -16, -62, turn=-25)),
    "pet_kitten": lambda: _cub("#5c5278", GREY, GOLD, rod("M0 0C-24 -4 -8 -26 -20 -36", "#5c5278", 7), socks=WHITE),
    "pet_sprout": lambda: bulb(sweet(GREEN)),
    "pet_owl": lambda: bird(BROWN, CREAM, group(sweet(GOLD, None), put(hat.GLASSES.front, -8, -7)), BARK,
                            top=[put(orn.ear(BROWN, BARK), x, -78, 0.6, x * 2) for x in (-14, 16)], size=0.6),
    "pet_bat": lambda: bat(PINK, "#e86aa8", sweet(PURPLE, "fangs")),
    "pet_crab": lambda: crab("#58a8f5", sweet(NAVY)),
    "pet_fox": lambda: _cub(ORANGE, CREAM, BARK, put(orn.flame(), scale=1.4, turn=-40)),
    "pet_ghost": lambda: ghost(CREAM, sweet(BARK)),
    "pet_golem": lambda: golem("#c2b6a8", SKY, heart=RUBY),
    "pet_phoenix": lambda: bird(RED, YELLOW, sweet(GOLD, None), GOLD, crest=orn.flame()),
    "pet_dragon": lambda: dragon(GOLD, CREAM, sweet(GREEN, None), put(orn.horn(), scale=0.6),
                                 put(orn.bat_wing(ORANGE), scale=0.7)),
    "suit_oak": _suit(WOOD, IRON, MINT, marks=line("M-20 -78L-24 -20M-6 -78L-8 -20M20 -78L22 -20", shade(WOOD, 0.5))),
    "suit_copper": _suit(COPPER, TEAL, YELLOW),
    "suit_iron": _suit(SLATE, BLACK, ORANGE),
    "suit_silver": _suit(SILVER, BLUE, SKY, BLUE),
    "suit_gold": _suit(GOLD, CRIMSON, SKY, RED),
    "suit_star": _suit(NAVY, GOLD, YELLOW, WHITE, _stars((-18, -56), (-10, -42), (26, -42))),
}

CREATURES = MONSTERS | BOSSES | COMPANIONS


def promoted(figure, elder):
    """A monster's chief wears a crown; its elder also has a ring of runes at its back."""
    x, y = figure.brow
    figure.add("head", put(orn.crown(SILVER, PURPLE) if elder else orn.crown(), x, y, 0.85, -8))
    if elder:
        face_x, face_y, half = figure.face
        ring = egg(face_x, face_y, half + 4)
        runes = orn.fan_of(orn.gem(0, -half - 4, 4.5, WITCHFIRE), (-100, -66, -33, 33, 66, 100), face_x, face_y)
        figure.add("head", line(ring, WITCHFIRE, 7, 0.3), line(ring, LAVENDER, 2), runes, behind=True)
    return figure
