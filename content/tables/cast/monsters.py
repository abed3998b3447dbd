"""Monsters and bosses. Each look starts with the body that the figure is built on."""

from dataclasses import replace

from .kinds import ARCHER, DARK, EARTH, FIRE, KNIGHT, LIGHT, MAGICIAN, WATER, WIND, Kind, Text
from .regions import REGIONS


def monster(index, key, army, element, name, look):
    return Kind(index, key, "monster", army, element, 1, name, look)


def boss(index, key, army, element, name, look):
    return Kind(index, key, "boss", army, element, 1, name, look)


# Three to a region: one that charges, one that shoots and one more.
MONSTERS = [
    # Clover Meadow
    monster(180, "dew_slime", KNIGHT, WIND, Text("이슬 슬라임", "Dew Slime", "しずくスライム"),
            "slime: lime green with a clover sprout"),
    monster(181, "bumble", ARCHER, WIND, Text("붕붕벌", "Bumbler", "ブンブンバチ"),
            "flyer: fat yellow striped bee"),
    monster(182, "tusker", KNIGHT, EARTH, Text("아기 멧돼지", "Tusker", "ウリボウ"),
            "beast: small brown boar"),
    # Whisperwood
    monster(183, "grey_wolf", KNIGHT, WIND, Text("회색 늑대", "Grey Wolf", "灰色オオカミ"),
            "beast: grey wolf"),
    monster(184, "goblin_scout", ARCHER, EARTH, Text("고블린 정찰병", "Goblin Scout", "ゴブリン斥候"),
            "humanoid: green goblin with a bow"),
    monster(185, "stumpling", MAGICIAN, WIND, Text("그루터기 요정", "Stumpling", "切り株こぞう"),
            "plant: walking tree stump with leaves"),
    # Pearl Coast
    monster(186, "pincher", KNIGHT, WATER, Text("집게 게", "Pincher", "ハサミガニ"),
            "bug: red crab"),
    monster(187, "gull_raider", ARCHER, WIND, Text("도둑 갈매기", "Gull Raider", "どろぼうカモメ"),
            "flyer: white gull with a bandana"),
    monster(188, "jelly", MAGICIAN, WATER, Text("방울 해파리", "Bubble Jelly", "あわクラゲ"),
            "ghost: translucent blue jellyfish"),
    # Amber Dunes
    monster(189, "scorpion", KNIGHT, FIRE, Text("모래 전갈", "Sand Scorpion", "砂サソリ"),
            "bug: amber scorpion"),
    monster(190, "prickler", ARCHER, EARTH, Text("가시 선인장", "Prickler", "トゲサボテン"),
            "plant: cactus with a pink flower"),
    monster(191, "mummy", MAGICIAN, DARK, Text("꼬마 미라", "Mummy", "ミイラ"),
            "humanoid: bandaged mummy with a staff"),
    # Glowcap Marsh
    monster(192, "capling", KNIGHT, EARTH, Text("버섯돌이", "Capling", "キノコっこ"),
            "plant: red spotted mushroom"),
    monster(193, "bog_toad", ARCHER, WATER, Text("늪 두꺼비", "Bog Toad", "沼ガエル"),
            "slime: squat purple toad"),
    monster(194, "marsh_wisp", MAGICIAN, LIGHT, Text("도깨비불", "Marsh Wisp", "沼の鬼火"),
            "ghost: teal flame with eyes"),
    # Prism Hollow
    monster(195, "geode", KNIGHT, EARTH, Text("정동석 골렘", "Geodeling", "晶洞ゴーレム"),
            "golem: small grey rock with violet crystals"),
    monster(196, "cave_bat", ARCHER, DARK, Text("동굴 박쥐", "Cave Bat", "洞窟コウモリ"),
            "flyer: indigo bat"),
    monster(197, "prism_slime", MAGICIAN, LIGHT, Text("프리즘 슬라임", "Prism Slime", "プリズムスライム"),
            "slime: pink with crystal spikes"),
    # Frosthorn Peaks
    monster(198, "snow_wolf", KNIGHT, WATER, Text("눈 늑대", "Snow Wolf", "雪オオカミ"),
            "beast: white wolf with an icy mane"),
    monster(199, "snowling", ARCHER, WATER, Text("눈뭉치", "Snowling", "雪ん子"),
            "golem: snowman with a bucket hat"),
    monster(200, "frost_sprite", MAGICIAN, WATER, Text("서리 정령", "Frost Sprite", "霜の精"),
            "ghost: pale blue spirit with an ice crown"),
    # Lost Sanctum
    monster(201, "sentry", KNIGHT, EARTH, Text("돌 파수꾼", "Stone Sentry", "石の番兵"),
            "golem: mossy sandstone with glowing runes"),
    monster(202, "lizard_hunter", ARCHER, WIND, Text("도마뱀 사냥꾼", "Lizard Hunter", "トカゲの狩人"),
            "humanoid: teal lizardman with a bow"),
    monster(203, "scarab", MAGICIAN, LIGHT, Text("황금 풍뎅이", "Gold Scarab", "黄金スカラベ"),
            "bug: gold and turquoise beetle"),
    # Maple Heights
    monster(204, "ember_fox", KNIGHT, FIRE, Text("단풍 여우", "Maple Fox", "もみじギツネ"),
            "beast: orange fox"),
    monster(205, "crow", ARCHER, WIND, Text("심술 까마귀", "Spite Crow", "いじわるガラス"),
            "flyer: black crow"),
    monster(206, "pumpkin", MAGICIAN, EARTH, Text("호박 머리", "Gourdling", "カボチャあたま"),
            "plant: grinning pumpkin on vine legs"),
    # Mount Cinder
    monster(207, "magma_slime", KNIGHT, FIRE, Text("용암 슬라임", "Magma Slime", "マグマスライム"),
            "slime: glowing orange with a black crust"),
    monster(208, "imp", ARCHER, FIRE, Text("불꽃 임프", "Cinder Imp", "火の粉インプ"),
            "humanoid: red horned imp with a fork"),
    monster(209, "salamander", MAGICIAN, FIRE, Text("샐러맨더", "Salamander", "サラマンダー"),
            "dragon: small wingless red lizard with a flame tail"),
    # Moonshade Yard
    monster(210, "rattler", KNIGHT, DARK, Text("해골 병사", "Rattlebones", "ガイコツ兵"),
            "humanoid: skeleton with a rusty sword"),
    monster(211, "grave_spider", ARCHER, DARK, Text("무덤 거미", "Grave Spider", "墓グモ"),
            "bug: black and violet spider"),
    monster(212, "sheet_ghost", MAGICIAN, DARK, Text("울보 유령", "Weeper", "泣き虫おばけ"),
            "ghost: white sheet ghost with a lantern"),
    # Zephyr Isles
    monster(213, "cloud_ram", KNIGHT, WIND, Text("구름 양", "Cloud Ram", "雲ヒツジ"),
            "beast: fluffy white ram with gold horns"),
    monster(214, "storm_hawk", ARCHER, WIND, Text("폭풍 매", "Storm Hawk", "嵐タカ"),
            "flyer: blue and gold hawk"),
    monster(215, "thunderpuff", MAGICIAN, LIGHT, Text("번개 구름", "Thunderpuff", "かみなり雲"),
            "ghost: grey cloud with a lightning tail"),
    # Tickerton
    monster(216, "tin_soldier", KNIGHT, EARTH, Text("양철 병정", "Tin Soldier", "ブリキの兵隊"),
            "humanoid: wind-up soldier in red, with a key in its back"),
    monster(217, "gear_beetle", ARCHER, FIRE, Text("톱니 딱정벌레", "Gear Beetle", "歯車ムシ"),
            "bug: brass beetle with cog wheels"),
    monster(218, "boiler", MAGICIAN, WATER, Text("증기 로봇", "Boilerbot", "蒸気ロボ"),
            "golem: round copper boiler with a chimney"),
    # Umbral Citadel
    monster(219, "hollow_guard", KNIGHT, DARK, Text("공허 근위병", "Hollow Guard", "うつろの衛兵"),
            "humanoid: empty black armour with violet eyes"),
    monster(220, "gargoyle", ARCHER, DARK, Text("가고일", "Gargoyle", "ガーゴイル"),
            "flyer: horned slate gargoyle"),
    monster(221, "shade", MAGICIAN, DARK, Text("그림자 술사", "Shade", "影法師"),
            "ghost: hooded black wraith"),
]

MINION = monster(128, "gloomling", KNIGHT, DARK, Text("어둑이", "Gloomling", "くらやみっこ"),
                 "slime: inky violet with yellow eyes and little horns")

# One to a region, in the regions' order.
BOSSES = [
    boss(141, "king_slime", KNIGHT, WIND, Text("슬라임 왕 푸딩", "King Pudding", "キング・プリン"),
         "slime: huge and green, with a crown and a red cape"),
    boss(142, "old_oak", MAGICIAN, WIND, Text("고목 그럼블", "Old Grumbleoak", "古木グランブル"),
         "plant: huge oak with a mossy beard"),
    boss(143, "captain_claw", KNIGHT, WATER, Text("집게 선장", "Captain Claw", "ハサミ船長"),
         "bug: huge crab in a pirate hat"),
    boss(144, "pharaoh", MAGICIAN, FIRE, Text("모래왕 세케트", "Sekhet the Dry", "砂の王セケト"),
         "humanoid: mummy king with a gold headdress"),
    boss(145, "madam_morel", MAGICIAN, EARTH, Text("모렐 부인", "Madam Morel", "モレル夫人"),
         "plant: huge glowing violet mushroom"),
    boss(146, "prism_colossus", KNIGHT, LIGHT, Text("수정 거인", "Prism Colossus", "水晶の巨人"),
         "golem: huge, of pink and blue crystal"),
    boss(147, "yeti", KNIGHT, WATER, Text("설인 서리뿔", "Frosthorn Yeti", "雪男フロストホーン"),
         "golem: huge white-furred yeti with ice horns"),
    boss(148, "warden", KNIGHT, EARTH, Text("신전의 수호자", "Sanctum Warden", "神殿の守護者"),
         "golem: huge gold-masked idol"),
    boss(149, "ninetails", MAGICIAN, FIRE, Text("구미호 홍엽", "Ninetail Akane", "九尾のアカネ"),
         "beast: huge white and red fox with many tails"),
    boss(150, "cinder_dragon", MAGICIAN, FIRE, Text("화룡 스코치", "Scorch the Red", "火竜スコーチ"),
         "dragon: red, with a glowing belly"),
    boss(151, "lich", MAGICIAN, DARK, Text("해골 백작", "Count Marrow", "ガイコツ伯爵"),
         "humanoid: crowned skeleton in a violet robe"),
    boss(152, "roc", ARCHER, WIND, Text("천둥새", "Thunder Roc", "サンダーロック"),
         "flyer: huge gold and blue bird"),
    boss(153, "titan", KNIGHT, EARTH, Text("시계탑 거인", "Big Tock", "大時計ゴーレム"),
         "golem: huge brass robot with a clock face"),
    boss(154, "regent", KNIGHT, DARK, Text("그림자 섭정", "The Dusk Regent", "宵闇の摂政"),
         "humanoid: towering black knight with a violet cape"),
]

GREAT_BOSSES = [
    # The thief of the crown, met in the opening battle, and his dragon.
    boss(155, "hollow_king", MAGICIAN, DARK, Text("공허의 왕 모르베인", "Morvane", "虚ろの王モルヴェイン"),
         "humanoid: towering shadow king wearing the stolen gold crown"),
    boss(156, "night_dragon", MAGICIAN, DARK, Text("밤의 용", "Night Dragon", "夜の竜"),
         "dragon: black, with violet fire"),
    # Raid, clan and world bosses.
    boss(174, "leviathan", MAGICIAN, WATER, Text("리바이어던", "Leviathan", "リヴァイアサン"),
         "dragon: sea-blue, with fins"),
    boss(175, "ashfang", KNIGHT, FIRE, Text("지옥 사냥개", "Ashfang", "灰牙の魔犬"),
         "beast: huge black hound with a mane of fire"),
    boss(176, "hive_queen", ARCHER, WIND, Text("여왕벌", "Hive Queen", "女王バチ"),
         "flyer: huge crowned bee"),
    boss(177, "gold_golem", KNIGHT, LIGHT, Text("황금 골렘", "Gilded Golem", "黄金ゴーレム"),
         "golem: huge, of gold studded with rubies"),
    boss(178, "reaper", MAGICIAN, DARK, Text("수확자", "The Reaper", "刈り取る者"),
         "ghost: huge hooded wraith with a scythe"),
    # The four calamities of the last difficulty, which wake slowly.
    boss(222, "tide_calamity", MAGICIAN, WATER, Text("해일의 재앙", "Tide Calamity", "大渦の災厄"),
         "dragon: ice white and deep blue, crystal spines"),
    boss(223, "blaze_calamity", KNIGHT, FIRE, Text("겁화의 재앙", "Blaze Calamity", "劫火の災厄"),
         "golem: huge, of obsidian and lava"),
    boss(224, "storm_calamity", ARCHER, WIND, Text("폭풍의 재앙", "Storm Calamity", "暴風の災厄"),
         "dragon: emerald, with lightning horns"),
    boss(225, "void_calamity", MAGICIAN, DARK, Text("공허의 재앙", "Void Calamity", "虚無の災厄"),
         "ghost: huge starry void with one gold eye"),
]


def natives_of(region):
    return MONSTERS[3 * region.index:3 * region.index + 3]


def leader(index, base, rank, title, look):
    return replace(base, index=index, key=f"{base.key}_{rank}", role="leader", name=title.fill(name=base.name),
                   look=f"{base.look}; {look}", base=base.key)


# A chief ends a region's ordinary stages and an elder its fifth: each is a native, grown large.
CHIEFS = [leader(106 + region.index, natives_of(region)[0], "chief",
                 Text("<name> 대장", "<name> Chief", "<name>の親分"), "larger, with a bronze crown")
          for region in REGIONS]
ELDERS = [leader(158 + region.index, natives_of(region)[2], "elder",
                 Text("<name> 장로", "Elder <name>", "<name>の長老"), "larger and darker, with a silver crown")
          for region in REGIONS]
