"""The ways to attack. A skill is one of these styles in its user's element."""

from dataclasses import dataclass

from cast import Text

NEAREST, WEAKEST, STRONGEST, HURT_ALLY = range(4)
ON_THE_SPOT, ON_TARGET, AMONG_ALLIES, AMONG_ENEMIES, THROUGH_ENEMIES = range(5)


@dataclass(frozen=True)
class Style:
    """In names, <e> stands for the element."""

    name: Text
    about: Text
    icon: str = ""
    effect: str = ""  # what flies, or what appears where it lands
    hit: str = "hit_magic_<e>"
    power: float = 1.0  # against a plain skill's, over all its hits
    hits: int = 1
    interval: float = 0.6  # between hits; how long a single hit's effect stays
    target: int = NEAREST
    lands: int = ON_TARGET
    speed: int = 0  # 0 strikes at once
    curved: bool = False
    reach: int = 0  # above 0 it touches everyone this near
    push: int = 0

    @property
    def heals(self):
        return self.target == HURT_ALLY


FLIGHT = 130
SLASH_HIT, ARROW_HIT = "hit_slash_<e>", "hit_arrow_<e>"


def attack(**traits):
    return Style(Text("공격", "Attack", "攻撃"), Text("일반 공격", "A normal attack.", "通常攻撃"), interval=0.1, **traits)


SWING = attack(hit=SLASH_HIT, push=2)
SHOT = attack(effect="arrow_<e>", hit=ARROW_HIT, speed=FLIGHT, push=4)
SPELL = attack(effect="bolt_<e>", speed=FLIGHT, reach=130, push=4)
SPARK = attack(effect="bolt_<e>", speed=FLIGHT, push=3)
TEND = attack(hit="heal", target=HURT_ALLY)
BITE = attack(hit="hit_blunt", push=4)
LOB = attack(effect="rock_<e>", hit="hit_blunt", speed=100, curved=True, push=4)

SMASH = Style(Text("<e>의 강타", "<e> Smash", "<e>の強打"),
              Text("앞의 적을 멀리 날려 버린다.", "Sends the nearest foe flying.", "目の前の敵を吹き飛ばす。"),
              "skill_burst_<e>", "burst_<e>", SLASH_HIT, push=60)
FLURRY = Style(Text("<e>의 난무", "<e> Flurry", "<e>の乱舞"),
               Text("한 적을 연달아 벤다.", "Cuts one foe again and again.", "一体の敵を連続で斬る。"),
               "skill_slash_<e>", "slashes_<e>", SLASH_HIT, power=1.25, hits=5, interval=0.14, push=3)
CLEAVE = Style(Text("<e>의 회전베기", "<e> Whirl", "<e>の回転斬り"),
               Text("가까운 적을 모두 벤다.", "Cuts every foe nearby.", "近くの敵をまとめて斬る。"),
               "skill_storm_<e>", "slashes_<e>", SLASH_HIT, power=0.7, hits=3, interval=0.22, reach=240, push=10)
WAVE = Style(Text("<e>의 파동", "<e> Surge", "<e>の波動"),
             Text("일직선의 적을 모두 꿰뚫는다.", "Pierces every foe in line.", "一直線に敵を貫く。"),
             "skill_wave_<e>", "wave_<e>", power=0.65, lands=THROUGH_ENEMIES, speed=FLIGHT, reach=90, push=25)
SNIPE = Style(Text("<e>의 저격", "<e> Snipe", "<e>の狙撃"),
              Text("가장 강한 적을 노린다.", "Strikes the mightiest foe.", "最も強い敵を狙い撃つ。"),
              "skill_arrow_<e>", "arrow_<e>", ARROW_HIT, power=1.3, interval=0.1, target=STRONGEST, speed=FLIGHT,
              push=15)
VOLLEY = Style(Text("<e>의 연사", "<e> Volley", "<e>の連射"),
               Text("가장 약한 적에게 연달아 쏜다.", "Riddles the frailest foe.", "最も弱い敵に連射する。"),
               "skill_bolt_<e>", "arrow_<e>", ARROW_HIT, power=1.15, hits=4, interval=0.12, target=WEAKEST,
               speed=FLIGHT, push=3)
RAIN = Style(Text("<e>의 화살비", "<e> Rain", "<e>の矢の雨"),
             Text("넓은 곳에 화살을 퍼붓는다.", "Showers a wide field with arrows.", "広い範囲に矢を降らせる。"),
             "skill_rain_<e>", "rain_<e>", ARROW_HIT, power=0.65, hits=5, interval=0.2, lands=ON_THE_SPOT, reach=320)
BURST = Style(Text("<e>의 폭발", "<e> Burst", "<e>の爆発"),
              Text("폭발로 적들을 밀어낸다.", "Blasts a knot of foes back.", "爆発で敵を押し返す。"),
              "skill_burst_<e>", "burst_<e>", power=0.75, lands=ON_THE_SPOT, reach=220, push=30)
PILLAR = Style(Text("<e>의 기둥", "<e> Pillar", "<e>の柱"),
               Text("가장 강한 적을 기둥에 가둔다.", "Engulfs the mightiest foe.", "最も強い敵を柱で包む。"),
               "skill_pillar_<e>", "pillar_<e>", power=1.35, hits=3, interval=0.3, target=STRONGEST)
STORM = Style(Text("<e>의 폭풍", "<e> Storm", "<e>の嵐"),
              Text("한동안 폭풍이 몰아친다.", "Rages over the foes for a while.", "しばらく嵐が吹き荒れる。"),
              "skill_storm_<e>", "storm_<e>", power=0.9, hits=8, interval=0.22, lands=ON_THE_SPOT, reach=300, push=2)
METEOR = Style(Text("<e>의 유성", "<e> Meteor", "<e>の流星"),
               Text("적진에 별을 떨어뜨린다.", "Drops a star on the enemy ranks.", "敵陣に星を落とす。"),
               "skill_meteor_<e>", "meteor_<e>", power=0.85, interval=1.0, lands=ON_THE_SPOT, reach=400, push=45)
MEND = Style(Text("<e>의 치유", "<e> Mending", "<e>の癒し"),
             Text("가장 다친 아군을 치유한다.", "Heals the ally who is worst off.", "最も傷ついた味方を癒す。"),
             "skill_heal", hit="heal", target=HURT_ALLY)
RENEW = Style(Text("<e>의 재생", "<e> Renewal", "<e>の再生"),
              Text("아군 하나를 서서히 치유한다.", "Heals one ally over time.", "味方一人を少しずつ癒す。"),
              "skill_revive", hit="heal", power=1.5, hits=6, interval=0.6, target=HURT_ALLY)
BLESSING = Style(Text("<e>의 축복", "<e> Blessing", "<e>の祝福"),
                 Text("모든 아군을 치유한다.", "Heals the whole party.", "味方全員を癒す。"),
                 "skill_heal", "heal_area", "heal", power=0.9, hits=3, interval=0.35, target=HURT_ALLY,
                 lands=AMONG_ALLIES, reach=700)

HERO_STYLES = {
    SMASH: "bram hilda boulder leonhart",
    FLURRY: "grub nerissa kaen",
    CLEAVE: "otto roland grimwald drakan drakan_awakened",
    WAVE: "corin sigrun aldric glacia tobin fenn aurelio isolde",
    SNIPE: "wren marina sable nocturne",
    VOLLEY: "flick lark cog",
    RAIN: "saffron yukina sylvan pyrrha zephyra zephyra_awakened",
    BURST: "pip dewey gale",
    PILLAR: "basil lumen corvus ember",
    STORM: "tempest nereus terra umbriel umbriel_awakened",
    METEOR: "ignatia astra nyx",
    MEND: "mina coral cinna vesper",
    RENEW: "sorrel moss ondine morwen sienna",
    BLESSING: "clement willow celeste aria elderbloom seraphine seraphine_awakened",
}
