"""The fourteen regions along the Crownlane. A region's index is also its battle map."""

from typing import NamedTuple

from .kinds import Text


class Region(NamedTuple):
    index: int
    theme: str
    name: Text


REGIONS = [
    Region(0, "meadow", Text("클로버 초원", "Clover Meadow", "クローバー草原")),
    Region(1, "forest", Text("속삭임의 숲", "Whisperwood", "ささやきの森")),
    Region(2, "coast", Text("진주 해안", "Pearl Coast", "真珠海岸")),
    Region(3, "desert", Text("호박빛 사막", "Amber Dunes", "琥珀砂漠")),
    Region(4, "mushroom marsh", Text("초롱버섯 늪", "Glowcap Marsh", "灯りダケの沼")),
    Region(5, "crystal cave", Text("프리즘 동굴", "Prism Hollow", "プリズム洞窟")),
    Region(6, "snow peaks", Text("서리뿔 봉우리", "Frosthorn Peaks", "霜角の峰")),
    Region(7, "ancient ruins", Text("잊힌 신전", "Lost Sanctum", "忘れられた神殿")),
    Region(8, "autumn highlands", Text("단풍 고원", "Maple Heights", "もみじ高原")),
    Region(9, "volcano", Text("잿불 화산", "Mount Cinder", "残り火の山")),
    Region(10, "haunted graveyard", Text("달그늘 묘지", "Moonshade Yard", "月影の墓地")),
    Region(11, "sky islands", Text("산들바람 군도", "Zephyr Isles", "そよ風の浮島")),
    Region(12, "clockwork city", Text("태엽 도시", "Tickerton", "ぜんまいの都")),
    Region(13, "shadow citadel", Text("그림자 성채", "Umbral Citadel", "影の城塞")),
]
