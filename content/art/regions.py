"""The fourteen regions' battle backgrounds."""

from buildings import (barrel, brazier, castle, clock_tower, cogwheel, column, fence, grave, lamp, lighthouse,
                       long_house, pyramid, rampart, ship, temple, tower, windmill, workshop)
from landscape import WIDTH, Landscape, paved, strip_pictures
from nature import (SNOW, bush, cactus, cloud, crystal, dead_tree, flower, great_tree, island, mesa, moon, mountain,
                    mushroom, palm, pine, pool, reeds, rock, stalagmite, sun, tree, tuft, volcano)
from palette import (BRONZE, CREAM, GOLD, GREEN, IRON, ORANGE, PINK, PURPLE, RED, SKY, STEEL, STONE, TEAL, WHITE,
                     YELLOW, shade)
from shapes import box, star
from svg import fill, glow, join, picture, place, scaled, soft, tinted, vertical

SANDSTONE, MARBLE, BASALT, CAVE_ROCK, DREAD_STONE = "#e0915a", "#e6dfc8", "#54394a", "#54488f", "#51446f"


def sunbeams():
    paint = vertical((0, CREAM, 0.55), (1, CREAM, 0.05))
    return join(fill(f"M{x} -200h{w}l-240 660h{-w * 2}Z", paint)
                for x, w in ((420, 40), (700, 70), (1010, 36), (1200, 60)))


def cave_roof():
    def teeth(colour, y, count, shift):
        return join(fill(box(0, -200, WIDTH, y + 204), shade(colour, 0.2)),
                    [place(stalagmite(colour), i * WIDTH / count + shift, y, 0.75 + i % count * 7 % 5 / 9, 180)
                     for i in range(-1, count + 1)])
    return join(glow(640, 330, 420, TEAL, 0.35), teeth("#40397f", 70, 16, 40), teeth("#2c265c", 0, 16, 0))


def aurora():
    return join(fill(f"M0 {y}Q320 {y - 110} 640 {y}T1280 {y}v110Q960 {y + 220} 640 {y + 110}T0 {y + 110}Z",
                     vertical((0, colour, 0), (0.6, colour, 0.4), (1, colour, 0)))
                for y, colour in ((20, TEAL), (90, PINK)))


def floating(prop, height):
    return place(island(prop), 0, -height, 0.8)


def dread_castle():
    return castle("#8a2c5c", DREAD_STONE, "#ff6fb0", 110)


def meadow():
    return Landscape(("#3f9ff0", "#86d2ff", "#e2f7ff"), "#7ccf52", "#ecca8a",
                     [mountain("#6c9fd0", SNOW), mountain("#68b0a0"), scaled(castle(), 0.62)],
                     [windmill(), tree(), tree("#8ad24a", RED), tree("#4db85c")],
                     [bush(GREEN, WHITE), bush("#4db85c", PINK), fence()],
                     [tuft("#54b044"), flower(WHITE), tuft("#a2e068"), flower(YELLOW)], place(sun(), 1020, 110),
                     density=6)


def forest():
    return Landscape(("#2f8f7c", "#7fd0a0", "#dcf5b8"), "#4a9f4a", "#b9925e",
                     [join(place(pine("#2c7a62"), x, 0, s) for x, s in ((-110, 1.1), (110, 1.2), (0, 1.45)))],
                     [great_tree("#58b84a"), pine("#2f8f58"), great_tree("#3a9e55"), great_tree("#2f8a58")],
                     [bush("#3a9e55"), rock(STONE, GREEN), scaled(mushroom(RED), 0.28)],
                     [tuft("#2f8044"), tuft("#74c458"), scaled(mushroom(ORANGE), 0.14), flower(SKY)], sunbeams(),
                     cloud="", motes=YELLOW, density=8)


def coast():
    starfish = soft(star(0, -6, 13, 6, turn=14), "#ff8a70", depth=2)
    return Landscape(("#2b9cf2", "#7ad8ff", "#e8fbff"), "#f7e0a0", "#e2bd80",
                     [place(ship(), 0, -8, 0.8), scaled(mountain("#3fa07a"), 0.5), ""],
                     [lighthouse(), palm(), place(palm(), flip=True), scaled(rock("#b9a79c"), 1.7)],
                     [rock("#b9a79c"), bush("#43b55a", PINK), barrel()],
                     [starfish, tuft("#a5c860"), scaled(rock(CREAM), 0.3)], place(sun(), 300, 110), water="#1fa5dc")


def desert():
    return Landscape(("#3f9fe8", "#9fdcf0", "#ffe6b0"), "#f2c46e", "#dda05c",
                     [pyramid("#e5ac5c"), mesa(SANDSTONE), scaled(pyramid("#e5ac5c"), 0.7)],
                     [mesa(SANDSTONE), cactus(), column("#eec88a", 110, False), palm(), scaled(cactus(), 1.2)],
                     [rock(SANDSTONE), scaled(cactus(), 0.4)], [tuft("#c49a48"), scaled(rock(SANDSTONE), 0.35)],
                     place(sun(), 900, 140, 1.3), cloud="", density=6)


def marsh():
    return Landscape(("#3a3a86", "#6a78b0", "#a8dcc4"), "#4c8f74", "#8f8468",
                     [scaled(mushroom(PURPLE), 1.45), scaled(dead_tree("#3c4c70"), 1.3), scaled(mushroom(TEAL), 1.1)],
                     [scaled(mushroom("#f0587a"), 1.6), mushroom(TEAL), scaled(mushroom(PURPLE), 1.25),
                      mushroom(ORANGE)],
                     [bush("#3c8070"), scaled(mushroom(PINK), 0.3), reeds()],
                     [tuft("#2f6c5e"), pool("#58c0b0", "#35705f"), scaled(mushroom(SKY), 0.15), tuft("#76b884")],
                     place(moon("#e0ffe8"), 260, 120, 0.7), cloud("#7c86bc", "#6a78b0"), True, motes="#b8ff8a")


def cave():
    return Landscape(("#171540", "#2c2c70", "#3f6cae"), "#4a4488", "#7a76b4",
                     [scaled(stalagmite(CAVE_ROCK), 1.4), scaled(crystal(SKY), 2)],
                     [scaled(crystal(PINK), 2.5), stalagmite(CAVE_ROCK), scaled(crystal(SKY), 1.8),
                      scaled(stalagmite(CAVE_ROCK), 1.3), scaled(crystal(TEAL), 1.3)],
                     [rock(CAVE_ROCK), scaled(crystal(SKY), 0.6)],
                     [scaled(rock("#6a60a8"), 0.4), scaled(crystal(PINK), 0.3), scaled(rock(CAVE_ROCK), 0.3)],
                     cave_roof(),
                     cloud="", motes=SKY, density=8)


def snow_peaks():
    return Landscape(("#3a62c0", "#8cb8f0", "#e4f0ff"), "#e6f0ff", "#aecbee",
                     [scaled(mountain("#5a78c0", WHITE), 1.15), mountain("#7090d0", WHITE)],
                     [scaled(long_house(RED, "#d8a870", snowy=True), 0.7), pine("#2f8078", SNOW),
                      scaled(pine("#3a7090", SNOW), 1.3), scaled(crystal("#a8e4ff"), 1.1)],
                     [rock(STEEL, SNOW), bush(SNOW), fence()], [scaled(rock("#b4c8e8", WHITE), 0.4), tuft("#b4cdf0")],
                     aurora(), motes=WHITE, density=8)


def ruins():
    return Landscape(("#48b0d0", "#a4e2dc", "#fff4cc"), "#86b858", "#d2c8a4",
                     [pyramid("#8fa88a"), scaled(temple(MARBLE), 0.9), mountain("#6aa890")],
                     [scaled(temple(MARBLE), 1.15), column(MARBLE), tree("#5cab52"), column(MARBLE, 100, False)],
                     [bush("#5cab52", YELLOW), rock(MARBLE, "#86b858"), scaled(column(MARBLE, 60, False), 0.8)],
                     [tuft("#5f9a48"), scaled(rock(MARBLE), 0.35), flower(WHITE)], place(sun(), 240, 130),
                     surface=paved)


def highlands():
    leaf = soft(star(0, -4, 9, 5), RED, depth=1)
    return Landscape(("#7a8fd8", "#ffbf94", "#ffe9b4"), "#d2a648", "#b9845a",
                     [mountain("#9a6c9c", CREAM), mountain("#b8746c")],
                     [scaled(tower(170, RED, STONE), 1.05), tree(ORANGE), tree("#e8563c"), pine("#6c8a48"), tree(GOLD)],
                     [bush("#e8763c"), rock(), fence()], [tuft("#b07c34"), leaf, tuft("#eccb68")],
                     place(sun("#ffe0a0"), 880, 200, 1.2), cloud("#fff0dc", "#f0a090"), motes=ORANGE, density=8)


def volcano_fields():
    return Landscape(("#341634", "#96303a", "#ff9a48"), "#4c3240", "#80585a",
                     [scaled(volcano("#3c2438"), 0.95), mountain("#3c2438")],
                     [scaled(volcano(BASALT), 0.9), stalagmite(BASALT), dead_tree("#34222e"), scaled(rock(BASALT), 2)],
                     [rock(BASALT), scaled(crystal(ORANGE), 0.55)],
                     [scaled(rock("#6a4852"), 0.4), pool("#ff8420", "#a8302c"), scaled(rock(BASALT), 0.3)],
                     cloud=cloud("#57304a", "#c04838"), motes=ORANGE)


def graveyard():
    return Landscape(("#141638", "#34386e", "#6c90a0"), "#41606a", "#7c7c94",
                     [scaled(castle(IRON, IRON, "#b8ff8a"), 0.62), scaled(dead_tree("#22264a"), 1.2),
                      mountain("#2c3460")],
                     [tinted(long_house(PURPLE, STONE), "#34386e", 0.45), scaled(dead_tree("#3c3454"), 1.3),
                      scaled(grave(STEEL), 1.5), lamp("#a0ffb0"), dead_tree("#4a3c5c")],
                     [grave("#8c90ac"), bush("#34505c"), fence("#3c4060", True)],
                     [tuft("#2e4856"), tuft("#5c8484"), scaled(rock(STEEL), 0.3)], place(moon(), 940, 140, 1.3),
                     cloud("#4a4e86", "#34386e"), True, motes="#a0ffb0", density=8)


def sky_islands():
    bank = join(place(cloud(), x, y, 1.2) for x, y in ((-70, 0), (80, 10)))
    return Landscape(("#4a8cff", "#8cc4ff", "#f4d4f0"), "#cfe0ff", "#f0dca8",
                     [floating(scaled(castle(GOLD), 0.36), 160), bank, floating(scaled(tree(), 0.5), 170)],
                     [floating(scaled(temple(WHITE), 0.6), 190), floating(scaled(tree(PINK), 0.7), 150), cloud(),
                      floating(scaled(column(WHITE), 0.6), 110), floating(scaled(windmill(), 0.55), 210)],
                     [scaled(cloud(), 0.6), scaled(cloud("#ffeefa"), 0.5)], ["", scaled(cloud(), 0.45)],
                     place(sun(), 640, 90), surface=paved, density=6)


def clockwork_city():
    return Landscape(("#3c7c94", "#d8b484", "#ffdf9c"), "#7c6a68", "#b89c7c",
                     [scaled(clock_tower(), 0.82), scaled(cogwheel(), 2), workshop("#a86a54")],
                     [clock_tower(), workshop("#c07858"), cogwheel(GOLD, 84), workshop("#8c8ca0")],
                     [cogwheel(BRONZE, 32), barrel(), scaled(lamp(), 0.7)], [cogwheel(STEEL, 11), cogwheel(BRONZE, 14)],
                     place(sun("#ffe0a0"), 360, 170), cloud("#f4e0c4", "#c09c84"), surface=paved)


def citadel():
    spire = tower(180, "#8a2c5c", DREAD_STONE, "#ff6fb0", 120)
    return Landscape(("#120a2c", "#43206a", "#b0488c"), "#382c54", "#6a5c8c",
                     [scaled(dread_castle(), 0.66), mountain("#241a44"), scaled(stalagmite("#241a44"), 1.3)],
                     [scaled(dread_castle(), 0.84), rampart(212, 100, DREAD_STONE), spire,
                      scaled(crystal(PURPLE), 1.5)],
                     [rock(DREAD_STONE), fence("#2c2444", True), brazier("#d060ff")],
                     [scaled(rock(DREAD_STONE), 0.35), scaled(crystal(PURPLE), 0.3)],
                     place(moon("#ff9ab0"), 380, 140, 1.4),
                     cloud("#3a2260", "#8a3880"), True, motes="#e080ff", surface=paved)


REGIONS = [draw() for draw in (meadow, forest, coast, desert, marsh, cave, snow_peaks, ruins, highlands, volcano_fields,
                               graveyard, sky_islands, clockwork_city, citadel)]


def sprites():
    for index, region in enumerate(REGIONS):
        strips = region.strips(index)
        yield from strip_pictures(f"battle_{index}", strips)
        yield f"vista_{index}", picture(640, 360, strips, view=(0, 0, WIDTH, 720))
