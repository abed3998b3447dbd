"""The sieges' maps: the islands of the clan hideouts, the private hideouts and the server war's thrones."""

import math
import random

from buildings import castle, ship, tower
from hideouts import sheep
from nature import bush, cloud, island
from palette import BARK, BLUE, CREAM, GOLD, GREEN, INK, PINK, PURPLE, RED, TEAL, WHITE, light, shade
from shapes import box, curve, oval, puff
from svg import clip, fill, join, line, picture, place, solid
from things import flag
from world_map import SEA, bush_tree, compass, is_ashore, looks, ragged, winding

WIDTH, HEIGHT = 1280, 720
# The map's window lays its icons out below the 72 high bar, so an icon at layout (x, y) has its centre at
# (640 + x, 396 - y) on the picture and its building stands 23 lower.
BAR, ICON_DROP = 72, 23
# The clan hideouts' icons, as the map window places them.
CLAN_ICONS = ((-480, 120), (-320, -160), (-160, 120), (0, -160), (160, 120), (320, -160), (480, 120))
# The world's regions of the windmill fort, mossy watchtower, lighthouse keep, mirage palace, frost gate and furnace
# bastion; the crown castle has lands of its own.
CLAN_LOOKS = (0, 1, 2, 3, 6, 9)
# The private hideouts' icons, as their map window places them; between the shepherd's pasture and the cloud garden
# lie the world's forest, coast, desert, crystal cave, snow and autumn highlands.
PRIVATE_ICONS = tuple((120 * index - 420, -150 if index % 2 else 130) for index in range(8))
PRIVATE_LOOKS = (1, 2, 3, 5, 6, 8)
# The server war's thrones, bronze, silver and gold, for the map window to place its icons 11520 + i on.
SERVER_ICONS = ((-400, -120), (400, -120), (0, 110))
# Where the six servers' strongholds stand about the war's field.
STRONGHOLDS = ((150, 250), (350, 190), (560, 640), (720, 640), (930, 190), (1130, 250))
# The roofs of the six servers' strongholds.
SERVER_COLOURS = (RED, BLUE, GREEN, GOLD, PURPLE, TEAL)


def ground_point(icon):
    x, y = icon
    return 640 + x, (HEIGHT + BAR) / 2 - y + ICON_DROP


def shore(chance, left=40, top=104, right=1240, bottom=700, bays=()):
    """A rounded island that fills the picture, with a bay cut in at each (turn, depth, width)."""
    centre_x, centre_y = (left + right) / 2, (top + bottom) / 2
    half_x, half_y = (right - left) / 2, (bottom - top) / 2
    points = []
    for turn in range(0, 360, 9):
        sine, cosine = math.sin(math.radians(turn)), -math.cos(math.radians(turn))
        # A squared-off oval: the corners stay round but the sides run straight.
        reach = (abs(sine) ** 5 + abs(cosine * half_x / half_y) ** 5) ** -0.2
        reach -= sum(depth * math.exp(-((turn - at + 180) % 360 - 180) ** 2 / width ** 2) for at, depth, width in bays)
        reach *= chance.uniform(0.97, 1.0)
        points.append((centre_x + half_x * reach * sine, centre_y + half_y * reach * cosine * half_x / half_y))
    return points


def clear_of(x, y, sites, road, width):
    """Whether a prop at (x, y) keeps off the icons, their plates and pills, and the road."""
    return (all(abs(x - sx) > 100 or not -150 < y - sy < 96 for sx, sy in sites)
            and all(math.dist((x, y - 10), point) > width for point in road))


def band_at(x, sites):
    """The region whose site is nearest across: the regions run side by side as the road zigzags."""
    return min(range(len(sites)), key=lambda index: abs(x - sites[index][0]))


def bands(chance, sites, colours):
    """Each region's ground, from the top of the picture to its bottom, between wavering borders."""
    borders = [[(-40, y) for y in range(-40, HEIGHT + 80, 40)]]
    for (left, _), (right, _) in zip(sites, sites[1:]):
        middle, lean, phase = (left + right) / 2, chance.choice((-1, 1)) * chance.uniform(30, 60), chance.uniform(0, 6)
        borders.append([(middle + lean * (y / HEIGHT - 0.5) + 22 * math.sin(y / 90 + phase), y)
                        for y in range(-40, HEIGHT + 80, 40)])
    borders.append([(WIDTH + 40, y) for y in range(-40, HEIGHT + 80, 40)])
    grounds = []
    for index, colour in enumerate(colours):
        outline = curve(borders[index] + borders[index + 1][::-1], closed=True)
        x, y = sites[index]
        spots = [(x + chance.uniform(-120, 120), chance.uniform(BAR, HEIGHT)) for _ in range(40)]
        tufts = "".join(f"M{px:.0f} {py:.0f}l3 -5l3 5l3 -5l3 5" for px, py in spots if band_at(px, sites) == index)
        grounds.append(join(line(outline, colour, 20, 0.4), fill(outline, colour), line(tufts, shade(colour, 0.18), 2)))
    return grounds


def scatter(chance, coast, sites, road, kinds, landmarks, count=1800):
    """Each region's props, strewn clear of the shore, the road, the icons and the landmarks."""
    spots = []
    for _ in range(count):
        x, y = chance.uniform(50, WIDTH - 50), chance.uniform(BAR + 40, HEIGHT - 20)
        if (all(math.dist((x, y), spot) > 34 for spot in spots) and clear_of(x, y, sites, road, 30)
                and all(abs(x - at_x) > 50 or not -24 < y - at_y < 60 for at_x, at_y, _, _ in landmarks)
                and all(is_ashore(x + dx, y + dy, coast) for dx, dy in ((-34, 0), (34, 0), (0, 16), (0, -20)))):
            spots.append((x, y))
    return [(y, place(chance.choice(kinds[band_at(x, sites)]), x, y, chance.uniform(0.22, 0.28)))
            for x, y in spots]


def clearing(x, y, ground):
    """The trodden ground that a hideout's building stands on."""
    return join(fill(puff(x, y - 30, 104, 70, 11), light(ground, 0.16)),
                fill(oval(x, y + 4, 80, 26), shade(ground, 0.16)))


def island_map(seed, icons, regions, landmarks, bays=(), extras=()):
    """Regions round each icon's site on one island, a road through the sites in order, and the sea about it."""
    chance = random.Random(seed)
    sites = [ground_point(icon) for icon in icons]
    coast = list(ragged(shore(chance, bays=bays), chance))
    outline = curve(coast, closed=True)
    waves = "".join(f"M{chance.randrange(WIDTH)} {chance.randrange(HEIGHT)}q8 8 16 0q8 8 16 0" for _ in range(120))
    grounds = bands(chance, sites, [look[0] for look in regions])
    bends = list(winding(sites))
    road = [(ax + (bx - ax) * t / 6, ay + (by - ay) * t / 6) for (ax, ay), (bx, by) in zip(bends, bends[1:])
            for t in range(6)]
    path = curve(bends)
    props = scatter(chance, coast, sites, road, [look[2] for look in regions], landmarks)
    standing = [(y, place(drawing, x, y, scale)) for x, y, scale, drawing in landmarks]
    return join(fill(box(0, 0, WIDTH, HEIGHT), SEA), line(waves, light("#6fd2ff"), 2.5, 0.45),
                place([line(outline, "#4ab4e8", 80), line(outline, "#7cd8f0", 40), line(outline, WHITE, 12),
                       fill(outline, "#a8744c"), line(outline, BARK, 4)], 0, 14),
                fill(outline, "#86c860"), clip(outline, grounds, line(outline, CREAM, 14, 0.45)),
                line(outline, BARK, 3.5), extras,
                [clearing(x, y, look[0]) for (x, y), look in zip(sites, regions)],
                line(path, BARK, 22, 0.75), line(path, "#fbe7b4", 16), line(path, "#c9803d", 5, dash="2 16"),
                [drawing for _, drawing in sorted(standing + props, key=lambda prop: prop[0])])


def crown_land():
    """The royal lawns under the crown castle: pennants, clipped trees and a gilded tower."""
    lawn = "#b3a2e6"
    return (lawn, [place(tower(170, GOLD, pane=PINK), -30), place(flag(PURPLE), 46, -40, 1.2)],
            [bush_tree(PURPLE), bush_tree("#7fc060"), place(flag(GOLD), 0, -40, 1.1), bush(GREEN, PINK)])


def pasture():
    """The shepherd's meadow: the world's, with a flock."""
    ground, landmark, props = looks()[0]
    return ground, landmark, [*props, sheep(), sheep()]


def cloud_garden():
    """Lawns above the clouds: floating islets, clouds drifting low and flowering bushes."""
    return ("#d6ecff", place(island(place(bush(GREEN, PINK), 0, 0, 1.4)), 0, -90, 0.9),
            [place(cloud(), 0, -10, 1.1), place(island(bush(GREEN, WHITE)), 0, -80), bush("#7fd0a0", PINK),
             place(cloud("#fff6fb", "#d8c4f0"), 0, -10, 0.9)])


def hideout_map(seed, icons, picked, bays, extras):
    # Each hideout's landmark stands in the gap across the road from it.
    landmarks = [(640 + x, 615 if y > 0 else 240, 0.4, look[1]) for (x, y), look in zip(icons, picked)]
    return island_map(seed, icons, picked, landmarks, bays, [extras, place(cloud(), 1200, 110, 0.6),
                                                              place(cloud(), 90, 130, 0.5)])


def clan_map(regions):
    picked = [regions[index] for index in CLAN_LOOKS] + [crown_land()]
    return hideout_map(25, CLAN_ICONS, picked, ((200, 0.1, 7),),
                       [place(ship(), 560, 60, 0.32), place(ship(), 1236, 660, 0.3, flip=True),
                        place(compass(), 70, 660, 0.6)])


def private_map(regions):
    picked = [pasture(), *(regions[index] for index in PRIVATE_LOOKS), cloud_garden()]
    return hideout_map(26, PRIVATE_ICONS, picked, ((228, 0.12, 8),),
                       [place(ship(), 470, 700, 0.34), place(ship(), 1250, 420, 0.28, flip=True)])


def tent(cloth):
    """A war camp's tent under its server's pennant."""
    return join(solid("M-44 0L0 -62L44 0Z", cloth, fill("M-8 -62L8 -62L20 0H-20Z", light(cloth, 0.45))),
                fill("M-12 0L0 -30L12 0Z", INK), line("M0 -62V-84", BARK, 3), fill("M0 -84l18 5l-18 5Z", cloth))


def war_camps(look, servers):
    """A region of the war's map: its own props among two servers' camps."""
    ground, landmark, props = look
    return ground, landmark, [*props, *props, *(tent(colour) for colour in servers)]


def server_map(regions):
    # Drawn from left to right: the bronze throne, the golden one and the silver one.
    icons = [SERVER_ICONS[rank] for rank in (0, 2, 1)]
    lands = (regions[8], crown_land(), regions[6])
    picked = [war_camps(land, SERVER_COLOURS[2 * index:2 * index + 2]) for index, land in enumerate(lands)]
    # The six servers' strongholds look on from the edges of the field.
    strongholds = [(x, y, 0.27, castle(colour)) for (x, y), colour in zip(STRONGHOLDS, SERVER_COLOURS)]
    return island_map(27, icons, picked, strongholds, ((180, 0.08, 9),),
                      [place(ship(), 60, 560, 0.32), place(ship(), 1230, 560, 0.3, flip=True),
                       place(cloud(), 1200, 110, 0.6), place(cloud(), 90, 130, 0.5)])


def sprites():
    regions = looks()
    yield "ui_siege_map_server", picture(WIDTH, HEIGHT, server_map(regions))
    yield "ui_siege_map_clan", picture(WIDTH, HEIGHT, clan_map(regions))
    yield "ui_siege_map_private", picture(WIDTH, HEIGHT, private_map(regions))
