"""Currencies and the other things that rewards are paid in."""

from palette import GOLD, RUBY, TEAL
from svg import icon
from treasure import bevelled_star, coin, gem, ticket


def sprites():
    yield "icon_gold", icon(coin())
    yield "icon_ruby", icon(gem(RUBY))
    yield "icon_ticket", icon(ticket(TEAL))
    yield "icon_star", icon(bevelled_star(GOLD))
