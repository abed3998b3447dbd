"""The hideouts' buildings on their plinths: seven clan strongholds and eight homes, each in its land's dress."""

from buildings import (barrel, castle, fence, gabled_house, lighthouse, long_house, ship, tower, windmill, workshop)
from nature import SNOW, bush, cloud, crystal, great_tree, island, palm, pine, pool, tree, volcano
from palette import BARK, BLUE, CREAM, GOLD, GREEN, INK, IRON, ORANGE, PINK, RED, SKY, STONE, TEAL, WHITE, light
from regions import BASALT, CAVE_ROCK, SANDSTONE
from shapes import oval, puff
from svg import fill, inked, join, line, place, scaled, solid
from treasure import CROWN, crystals
from world_map import marker

BARK_ROOF = "#c08a5c"


def sheep():
    wool = puff(0, -34, 40, 26, 9)
    return join(line("M-20 -10V0M-6 -8V2M10 -8V2M22 -10V0", INK, 6), solid(wool, CREAM, depth=4),
                solid(oval(40, -40, 15, 12), IRON, depth=2), fill(oval(46, -44, 3, 3), WHITE))


def moss(x, scale):
    """Ivy over a tower's stones."""
    return place([fill(puff(-14, -40, 22, 30, 7), "#4aa444"), fill(puff(16, -120, 16, 22, 6), "#3a9e55"),
                  fill(puff(-8, -96, 10, 12, 5), "#62c64a")], x, 0, scale)


def strongholds():
    """The clan hideouts in the order of their table, each on the ground of its land; the eighth is spare."""
    return (("#8fd858", [place(windmill(), 80, 6, 0.7), place(castle(RED), -34, 0, 0.6)]),
            ("#3f9e50", [place(pine("#2f8f58"), -92, 6, 0.9), place(tower(170, GREEN), 10, 0, 0.9), moss(10, 0.9),
                         place(bush("#48b050"), 78, 8, 1.3)]),
            ("#f7e6ac", [place(lighthouse(), -84, 0, 0.9), place(castle(BLUE), 40, 4, 0.56)]),
            ("#f2c066", [place(palm(), -104, 0, 0.8), place(castle(ORANGE, light(SANDSTONE, 0.4)), 20, 0, 0.62)]),
            ("#eef6ff", [place(pine("#3a7090", SNOW), -100, 4, 0.9), place(castle(SKY, "#e8f2ff"), 14, 0, 0.62),
                         place(pine("#2f8078", SNOW), 110, 8, 0.7)]),
            ("#8a5450", [place(volcano(BASALT, 140), -70, -10, 0.75),
                         place(castle(RED, "#8a6a7a", ORANGE), 40, 0, 0.56)]),
            ("#b3a2e6", [place(castle(GOLD), 0, 0, 0.6), place(inked(CROWN, GOLD, 5, BARK), 0, -214, 0.5)]),
            ("#8fd858", scaled(castle(GOLD, STONE), 0.63)))


def homes():
    """The private hideouts in the order of their table, each on the ground of its land."""
    return (("#8fd858", [place(fence(), -70, 4, 0.9), place(gabled_house(BARK_ROOF), 10, 0, 0.72),
                         place(sheep(), -104, 10, 0.8), place(sheep(), 108, 12, 0.7)]),
            ("#3f9e50", [place(great_tree("#48b050"), 0, 0, 0.8), place(gabled_house(GREEN), 0, -110, 0.5)]),
            ("#f7e6ac", [place(ship(), -56, -10, 0.9), place(long_house(BLUE), 40, 0, 0.62),
                         place(barrel(), 108, 6, 0.9)]),
            ("#f2c066", [place(palm(), -96, 0, 0.85), place(pool("#3aa5ff", SANDSTONE), 80, 8, 0.8),
                         place(gabled_house(ORANGE, "#fff0d0"), 0, 0, 0.7)]),
            ("#7468b4", [place(workshop("#8a7ad0"), 0, 0, 0.9), place(crystal(PINK), -98, 4, 1.1),
                         place(crystals(SKY, 2), 98, -30, 1.6), place(crystal(CAVE_ROCK), 80, 6, 0.7)]),
            ("#eef6ff", [place(pine("#2f8078", SNOW), -96, 4, 0.8), place(gabled_house(RED, snowy=True), 14, 0, 0.72),
                         place(pine("#3a7090", SNOW), 110, 8, 0.6)]),
            ("#e0aa4c", [place(tree(ORANGE), -100, 2, 0.7), place(long_house(RED), 0, 0, 0.7),
                         place(tree("#e8563c"), 104, 6, 0.6)]),
            ("#d6ecff", [place(cloud(), -70, -10, 0.9), place(island(place(gabled_house(TEAL), 0, 0, 0.5),
                                                                      place(bush(GREEN, PINK), -70, 0, 0.8)), 0, -70),
                         place(cloud(WHITE), 80, 0, 0.8)]))


def sprites():
    for number, ((ground, building), (yard, home)) in enumerate(zip(strongholds(), homes()), 1):
        yield f"ui_guildworld_{number}", marker(ground, building)
        yield f"ui_personalworld_{number}", marker(yard, home)
