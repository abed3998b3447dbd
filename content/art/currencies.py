"""Currencies, shop goods, chests and mail."""

from armoury import crossed, shield, sword
from lettering import word
from palette import (BLUE, BRONZE, GOLD, GREEN, IRON, ORANGE, PARCHMENT, PURPLE, RED, RUBY, SILVER, SKY, TEAL, WHITE,
                     WOOD, shade)
from shapes import ngon, star
from svg import icon, place, solid
from symbols import badged, skull
from things import envelope, keep
from treasure import bevelled_star, chest, coin, crystals, gem, gift, glint, heap, key, medal, sack, ticket, trophy


def enchant_stone():
    return [solid(ngon(0, 0, 44, 6), PURPLE, width=4.5), solid(ngon(0, 0, 27, 6), SKY, width=2.5), glint(0, 0, 20)]


def hoard(piece, cloth):
    """Five growing amounts of one currency."""
    return heap(piece, 1), heap(piece, 2), heap(piece, 3), sack(cloth, piece), chest(WOOD, loot=piece)


def sprites():
    for drawing, *names in (
            (coin(), "icon_gold", "loby_icon_coin", "item_44"),
            (gem(RUBY), "icon_ruby", "loby_icon_ruby", "ruby"),
            (medal(), "icon_medal", "loby_icon_medal"),
            (enchant_stone(), "icon_enchant_stone", "loby_icon_EnchantStone"),
            (ticket(TEAL), "icon_ticket"), (key(), "icon_key"), (crystals(GREEN), "icon_kryptonite"),
            (bevelled_star(GOLD), "icon_star"), (bevelled_star(IRON), "icon_star_empty"), (gift(), "icon_gift"),
            ([solid(star(0, 0, 47, 37, 10), GREEN, width=4), place(word("XP", WHITE), scale=0.72)], "icon_exp")):
        for name in names:
            yield name, icon(drawing)
    for name, piece, cloth in (("coin", coin(), PARCHMENT), ("ruby", gem(RUBY), PURPLE)):
        for number, drawing in enumerate(hoard(piece, cloth), 1):
            yield f"ui_shop_{name}{number}", icon(drawing, size=96)
    for grade, colour in ((5, PURPLE), (6, RED), (7, SKY)):
        yield f"ui_shop_ticket{grade}s", icon(ticket(colour), size=96)
    # The four ores to refine: the higher the grade, the rarer the stone.
    for grade, colour in enumerate((GREEN, TEAL, PURPLE, RED), start=1):
        glints = [glint(x, y, 9) for x, y in ((-22, -30), (22, -24), (4, -52))][:grade - 1]
        yield f"icon_kryptonite_{grade}", icon([crystals(colour), *glints])
    for name, wood, metal in (("wood", WOOD, IRON), ("silver", BLUE, SILVER), ("gold", ORANGE, GOLD),
                              ("ruby", shade(RUBY, 0.15), GOLD)):
        yield f"chest_{name}", icon(chest(wood, metal), size=96)
        yield f"chest_{name}_open", icon(chest(wood, metal, gem(RUBY) if name == "ruby" else coin()), size=96)
    for rank, metal in enumerate((GOLD, SILVER, BRONZE), 1):
        yield f"icon_rank{rank}", icon(trophy(metal))
    letters = (envelope(), chest(WOOD), badged(shield(2, IRON), skull()),
               badged(crossed(sword(), sword()), trophy()), keep())
    for number, drawing in enumerate(letters, 1):
        yield f"ui_mail_icon{number}", icon(drawing, size=80)
