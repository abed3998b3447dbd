"""Those who march with the heroes: the princess in each of her dresses, the pets, and the robot Rovoduvad."""

from .kinds import DARK, EARTH, FIRE, LIGHT, PET, PRINCESS, ROVODUVAD, WATER, WIND, Kind, Text

PRINCESS_NAME = Text("마리벨 공주", "Princess Maribel", "マリベル姫")


def dress(index, key, name, look):
    return Kind(index, key, "princess", PRINCESS, LIGHT, 1, name, f"long honey-blonde hair, sceptre; {look}")


def pet(index, key, element, name, look):
    return Kind(index, key, "pet", PET, element, 1, name, look)


def suit(index, key, name, look):
    return Kind(index, key, "suit", ROVODUVAD, EARTH, 1, name, look)


# In the order they are sewn. She wears the Royal Regalia in the opening battle.
DRESSES = [
    dress(61, "princess_travel", Text("여행복", "Travelling Dress", "旅のドレス"),
          "simple rose dress, brown cape, ribbon"),
    dress(62, "princess_clover", Text("클로버 드레스", "Clover Frock", "クローバードレス"),
          "green and white frock, flower crown"),
    dress(63, "princess_forest", Text("숲의 망토", "Woodland Cloak", "森のマント"),
          "deep green hooded cloak"),
    dress(64, "princess_pearl", Text("진주 드레스", "Pearl Gown", "真珠のドレス"),
          "aqua gown, pearl tiara"),
    dress(65, "princess_amber", Text("호박빛 비단옷", "Amber Silks", "琥珀の絹衣"),
          "amber silks, veil"),
    dress(66, "princess_glowcap", Text("초롱 드레스", "Lantern Dress", "灯りのドレス"),
          "violet dress with teal spots, wide cap"),
    dress(67, "princess_prism", Text("프리즘 드레스", "Prism Gown", "プリズムドレス"),
          "pink and blue gown, crystal tiara"),
    dress(68, "princess_snow", Text("눈꽃 코트", "Snowflake Coat", "雪花のコート"),
          "white fur-trimmed coat and hat"),
    dress(69, "princess_maple", Text("단풍 예복", "Maple Robes", "もみじの礼服"),
          "red and orange robes, leaf hairpin"),
    dress(70, "princess_flame", Text("불꽃 드레스", "Flame Gown", "炎のドレス"),
          "crimson and black gown, ruby tiara"),
    dress(71, "princess_moon", Text("달빛 드레스", "Moonlight Gown", "月光のドレス"),
          "midnight blue gown, crescent tiara"),
    dress(72, "princess_sky", Text("하늘 깃옷", "Skyfeather Dress", "天の羽衣"),
          "white and sky-blue dress, small wings"),
    dress(73, "princess_royal", Text("왕실 예복", "Royal Regalia", "王家の正装"),
          "royal blue and gold gown, ermine cape, tiara"),
    dress(74, "princess_coronation", Text("대관식 드레스", "Coronation Gown", "戴冠のドレス"),
          "white and gold gown, red cape, the crown"),
]

PETS = [
    pet(75, "pet_chick", LIGHT, Text("삐약이", "Peep", "ピヨ"),
        "flyer: round yellow chick"),
    pet(76, "pet_puppy", EARTH, Text("비스킷", "Biscuit", "ビスケット"),
        "beast: tan puppy with a red collar"),
    pet(77, "pet_slime", WATER, Text("방울이", "Droplet", "しずく"),
        "slime: sky blue with a bow"),
    pet(78, "pet_kitten", DARK, Text("까망이", "Soot", "スス"),
        "beast: black kitten"),
    pet(79, "pet_sprout", WIND, Text("새싹이", "Sprig", "ふたば"),
        "plant: bulb with two leaves"),
    pet(80, "pet_owl", WIND, Text("부엉 박사", "Professor Hoot", "ホー博士"),
        "flyer: brown owl with glasses"),
    pet(81, "pet_bat", DARK, Text("송곳니", "Nibbles", "カプリ"),
        "flyer: pink bat"),
    pet(82, "pet_crab", WATER, Text("딸깍이", "Clicky", "チョッキン"),
        "bug: small blue crab"),
    pet(83, "pet_fox", FIRE, Text("불씨", "Kindle", "ほむら"),
        "beast: fox cub with a flame tail"),
    pet(84, "pet_ghost", LIGHT, Text("몽실이", "Mallow", "マシュ"),
        "ghost: plump and cream, with rosy cheeks"),
    pet(85, "pet_golem", EARTH, Text("조약돌", "Pebble", "コイシ"),
        "golem: tiny, with a ruby heart"),
    pet(86, "pet_phoenix", FIRE, Text("노을이", "Sunset", "ユウヒ"),
        "flyer: red and gold firebird chick"),
    pet(87, "pet_dragon", LIGHT, Text("금동이", "Nugget", "コガネ"),
        "dragon: golden hatchling"),
]

SUITS = [
    suit(88, "suit_oak", Text("참나무 로보두바드", "Oak Rovoduvad", "樫のロボドゥバド"),
         "golem: barrel-bodied wooden robot"),
    suit(89, "suit_copper", Text("구리 로보두바드", "Copper Rovoduvad", "銅のロボドゥバド"),
         "golem: copper robot"),
    suit(90, "suit_iron", Text("강철 로보두바드", "Iron Rovoduvad", "鉄のロボドゥバド"),
         "golem: iron robot"),
    suit(91, "suit_silver", Text("백은 로보두바드", "Silver Rovoduvad", "銀のロボドゥバド"),
         "golem: silver robot with a blue plume"),
    suit(92, "suit_gold", Text("황금 로보두바드", "Gold Rovoduvad", "金のロボドゥバド"),
         "golem: gold robot with a red plume"),
    suit(93, "suit_star", Text("별빛 로보두바드", "Starlit Rovoduvad", "星のロボドゥバド"),
         "golem: midnight robot with glowing stars"),
]
