"""The ticket mine: a timbered tunnel in a green hill, a cart on its rails heaped with the haul, and crystals in the rock."""

from dungeons import gateway
from nature import crystal, tuft
from palette import BARK, GOLD, GREEN, INK, IRON, PURPLE, SKY, TEAL, WOOD, light, shade
from shapes import box, disc
from svg import fill, glow, inked, join, line, picture, place, solid, vertical
from treasure import coin, key, ticket

WIDTH, HEIGHT = 520, 200
GROUND = 176


def hill():
    slope = f"M0 {GROUND}C60 40 200 8 300 20C420 34 480 70 {WIDTH} 96V{HEIGHT}H0Z"
    return inked(slope, vertical(light(GREEN, 0.2), shade(GREEN, 0.35)), 4)


def timbers():
    """Two posts and a lintel round the tunnel's mouth."""
    posts = [solid(box(x, 56, 20, GROUND - 56), WOOD, depth=3) for x in (148, 272)]
    return join(posts, solid(box(136, 44, 168, 22, 4), shade(WOOD, 0.1), depth=3))


def rails():
    sleepers = [fill(box(196 + 44 * i, GROUND - 4 + i * 0.5, 30, 10, 2), BARK) for i in range(7)]
    return join(sleepers, line(f"M200 {GROUND}L{WIDTH} {GROUND + 4}", IRON, 5),
                line(f"M200 {GROUND + 10}L{WIDTH} {GROUND + 14}", IRON, 5))


def cart():
    body = "M-62 -60H62L50 0H-50Z"
    wheels = [inked(disc(x, 4, 14), vertical(light(IRON, 0.3), IRON), 3) for x in (-34, 34)]
    haul = [place(coin(), -30, -66, 0.45), place(ticket(SKY), 8, -74, 0.5), place(key(), 40, -66, 0.42),
            place(coin(), 12, -56, 0.4)]
    return join(haul, solid(body, shade(WOOD, 0.15), line("M-56 -30H56", shade(WOOD, 0.5), 3), depth=4), wheels)


def mine():
    sky = fill(box(0, 0, WIDTH, HEIGHT), vertical(light(SKY, 0.35), SKY))
    return join(sky, glow(420, 40, 120, GOLD, 0.45), hill(),
                place(gateway(100, 104, GOLD), 220, GROUND), timbers(), rails(),
                place(cart(), 400, GROUND - 12),
                [place(crystal(colour), x, y, scale) for colour, x, y, scale in (
                    (PURPLE, 60, GROUND + 4, 0.7), (TEAL, 96, GROUND + 8, 0.5), (PURPLE, 470, 120, 0.45))],
                [place(tuft(shade(GREEN, 0.2)), x, GROUND + 10, 0.8) for x in (30, 130, 330)],
                line(f"M0 {HEIGHT - 1}H{WIDTH}", INK, 2))


def sprites():
    yield "mine_scene", picture(WIDTH, HEIGHT, mine())
