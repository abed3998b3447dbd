"""The pictures of the lobby's buttons and of the battle, roster and option controls."""

import armoury
import symbols
import things
from armoury import crossed, sword
from items import rune_stone
from lettering import word
from marks import card_back
from palette import (BLUE, CREAM, GOLD, GREEN, NIGHT, ORANGE, PINK, PURPLE, RED, RUBY, SILVER, SKY, STONE, TEAL, WHITE,
                     WOOD, YELLOW)
from shapes import box, disc, oval
from svg import icon, line, mirrored, place, solid, tube
from symbols import badged, rising
from treasure import bevelled_star, chest, coin, crown, feather, gem, gift, glint, key, medal, sack, trophy


def hub_pictures():
    swords = crossed(sword(), sword())
    cards = [place(card_back(), x, y, 0.19, turn) for x, y, turn in ((-15, 2, -16), (14, 0, 12))]
    bridge = [tube("M-40 -2Q0 22 40 -2M-20 8V26M0 10V30M20 8V26", CREAM, 3, 2), tube("M-40 22Q0 40 40 22", WOOD, 11),
              mirrored(tube("M-39 -14V38", WOOD, 8)), place(swords, 0, -22, 0.55)]
    return {
        "portal": things.portal(), "library": things.book(), "inn": things.cottage(),
        "making": [place(things.anvil(), 0, 6, 0.95), place(things.hammer(), 8, -20, 0.62, flip=True)],
        "option": things.cog(), "friend": things.friends(), "collection": things.book(RED, armoury.helmet()),
        "inventory": things.backpack(), "dungeon": badged(things.treasure_map(), swords), "battle": swords,
        "ranking": trophy(), "arrive": badged(things.bust(), bevelled_star(GOLD)), "equipment": armoury.armor(),
        "siege": things.keep(RED), "mail": things.envelope(), "shop": things.stall(),
        "pvp": [swords, place(armoury.shield(5), 0, 6, 0.58)], "logbridge": bridge,
        "chest": badged(chest(PURPLE), key()), "clan": things.banner(BLUE), "gift": gift(),
        "event": badged(gift(TEAL, PINK), bevelled_star(GOLD)), "chat": things.speech(), "farm": things.sprout(),
        "shortcut": badged(things.flag(), symbols.chevrons(GOLD)), "games": things.gamepad(), "achievement": medal(),
        "leaderboard": trophy(SILVER), "special_summon": badged(cards, gem(RUBY)),
        "infinity": badged(things.cave(PURPLE), tube("M0 0C50 -60 50 60 0 0S-50 60 0 0", GOLD, 13, 6)),
        "day_dungeon": badged(things.cave(), things.calendar()), "rune": rune_stone(SKY, symbols.lightning()),
        "pet": things.paw(), "quest": things.scroll(), "elite": badged(things.treasure_map(), symbols.horned_skull()),
        "town": things.keep(), "daily": things.calendar(), "level_bonus": badged(gift(BLUE), rising()),
        "story": things.book(GREEN), "deck": cards, "princess": crown(), "tower": things.tower(),
        "boss": symbols.horned_skull(), "mine": badged(things.pickaxe(), gem(RUBY)), "trial": symbols.target(),
        "potion": things.potion(RED),
        "raid": badged(things.friends(), swords), "private_hideout": badged(things.cottage(PURPLE), key()),
        "hideout": badged(things.keep(GREEN, STONE), things.banner(BLUE)),
        "clan_boss": badged(things.banner(BLUE), symbols.horned_skull()),
        "server_battle": badged(things.globe(), swords),
        "five_wins": [swords, solid(disc(24, 22, 23), RED, width=4), place(word("5", WHITE, 8, 3), 24, 22, 0.9)],
        "trial_average": badged(symbols.target(), symbols.hourglass()),
        "world_boss": badged(things.globe(), symbols.horned_skull()),
    }


def control_pictures():
    note = [tube("M-14 26V-28L32 -38V16", WHITE, 7, 4), solid(oval(-25, 28, 15, 12) + oval(21, 18, 15, 12), WHITE)]
    speaker = [solid("M-42 -14H-24L2 -36V36L-24 14H-42Z", WHITE, width=4.5),
               tube("M16 -13Q25 0 16 13M28 -28Q48 0 28 28", SKY, 6)]
    return {
        "pause": mirrored(solid(box(-30, -34, 22, 68, 7), WHITE, width=5)),
        "play": solid("M-26 -38L38 0L-26 38Z", WHITE, width=5), "speed": symbols.chevrons(WHITE),
        "auto": [symbols.turning_arrows(GOLD), place(word("A", WHITE), scale=0.62)],
        "retry": symbols.turning_arrows(WHITE), "home": things.cottage(), "music": note, "sound": speaker,
        "language": things.globe(), "sort": symbols.bars((76, 54, 32)),
        "filter": solid("M-40 -36H40L10 2V30L-10 42V2Z", WHITE, width=5), "sweep": things.broom(),
        "sell": sack(WOOD, coin()), "feed": things.drumstick(),
        "fuse": [place(things.orb(BLUE), -18, 12, 0.7), place(things.orb(ORANGE), 18, 12, 0.7),
                 place(bevelled_star(GOLD), 0, -18, 0.62)],
        "enchant": [things.hammer(), glint(-28, -24, 17), glint(30, 26, 13)], "reroll": things.die(),
        "storehouse": things.crate(), "level_up": rising(), "grade_up": badged(bevelled_star(GOLD), rising()),
        "skill_up": badged(things.book(PURPLE), rising()), "album": things.book(), "search": things.lens(),
        "info": [solid(disc(0, 0, 43), BLUE, width=5), line("M0 -22V-21M0 -2V24", WHITE, 13)],
        "help": [solid(disc(0, 0, 43), ORANGE, width=5), word("?", WHITE, 11, 0)],
        "edit": feather(WHITE), "bell": things.bell(), "clock": things.clock(), "hero": things.bust(),
        "crown": crown(), "flag": things.flag(), "skull": symbols.skull(), "boss": symbols.horned_skull(),
        "attack": sword(), "health": symbols.heart(), "defense": armoury.shield(), "critical": symbols.blast(),
        "mana": symbols.drop(), "power": crossed(sword(3), sword(2)), "effects": [glint(-8, 6, 38), glint(26, -24, 20)],
        "video": [solid(box(-43, -32, 86, 64, 12), NIGHT, width=4), solid("M-13 -18L20 0L-13 18Z", YELLOW, depth=2)],
        "server": things.tower(STONE, RED),
    }


def sprites():
    for name, drawing in hub_pictures().items():
        yield f"hub_{name}", icon(drawing, size=80)
    for name, drawing in control_pictures().items():
        yield f"icon_{name}", icon(drawing, size=48)
