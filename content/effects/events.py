"""Effects that have no element: blessings, states, rewards and reveals."""

from emitters import CHEST, effect, emitter, pop, ripple, rising, spray, steady, streaks, stream
from palette import CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SKY, WHITE, YELLOW

HEALING = "#6ff08a"
MIDDLE = (0, 0)


def _aura(colour, *emitters, sound="Buff"):
    return effect(ripple(140, colour, 0.8, loops=True), *emitters, sound=sound)


def _reveal(size, colour, *more):
    """Behind or over a card, about its middle."""
    return effect(pop("rays", size, 1.6, MIDDLE, spin=50, colour=colour), pop("ring", size * 0.9, 0.55, MIDDLE,
            colour=colour),
                  pop("glow", size * 0.9, 0.45, MIDDLE), streaks(12, size * 0.45, CREAM, 0.5, at=MIDDLE),
                  spray("star", 44, 12, size * 0.5, 1.2, at=MIDDLE, fall=110, spin=260),
                  spray("spark", 50, 14, size * 0.45, 0.7, at=MIDDLE, over=0.8, end_size=8), *more)


# The flip of a new hero's card below the grand grades: its rays take the grade's colour and widen, it throws more
# stars, and from grade 4 rings burst from it.
REVEAL_LOOKS = [(600, CREAM), (630, GREEN), (660, SKY), (700, PURPLE), (760, GOLD), (820, ORANGE)]


def _graded_reveal(grade, size, colour):
    rings = [pop("ring", size, 0.7, MIDDLE, count=grade - 3, over=0.5, colour=colour, end_colour=WHITE)] if grade > 3 else []
    return _reveal(size, colour, spray("star", 36, 3 * grade, size * 0.55, 1.3, at=MIDDLE, fall=90, spin=220), *rings)


EVENTS = {
    "EmptyArrow": effect(),
    "hit_blunt": effect(pop("impact_light", 104, 0.2, degrees=(0, 90)), spray("star", 24, 3, 85, fall=30, spin=180),
                        sound="HitBlunt"),
    "heal": effect(ripple(130, HEALING), pop("glow", 130, 0.5, colour=HEALING), rising("plus", 32, 5, 50, 140),
                   sound="Heal"),
    "heal_area": effect(ripple(520, HEALING, 0.9, "sigil"), ripple(560, WHITE, 0.7, loops=True),
                        rising("plus", 36, 10, 220, 170, loops=True, over=0.7),
                        rising("spark", 30, 8, 220, 220, loops=True, over=0.7, colour=CREAM), sound="Heal"),
    # The princess's skills: on herself, then on each hero for as long as they last.
    "3D_Recovery_04": effect(ripple(220, GOLD, 1, "sigil"), pop("beam_light", (130, 280), 0.7, (0, 128), fade=(0, 0.9)),
                             rising("mote_light", 30, 8, 55, 190), sound="Buff"),
    "heist": _aura(SKY, stream("streak", (90, 13), 0.35, 4, at=(10, 65), scatter=(0, 50), heading=180, distance=110,
                               colour="#c8f4ff")),
    "guard": _aura(GOLD, steady("bubble", 165, at=(0, 68), colour=YELLOW), sound="Guard"),
    "2xattack": _aura(RED, rising("chevron", 38, 4, 62, 150, loops=True, over=0.7, colour=ORANGE, end_colour=RED)),
    "2D_Status_Sleep_01": effect(emitter("star", 24, 0.5, count=3, at=(0, 132), fan=360, orbit=(36, 9), fade=0),
                                 emitter("star", 24, 0.5, count=3, at=(0, 132), fan=360, orbit=(36, 9), start=0.5),
                                 sound="Stun"),
    "2D_Guard_02": effect(pop("ring", 120, 0.3, (34, 62), colour=SKY), pop("shield", 76, 0.45, (34, 62)),
                          sound="Guard"),
    "ChargeEnd_1shot": effect(pop("bubble", 170, 0.35, colour=PINK), streaks(6, 130, PINK, heading=0, fan=100),
                              sound="Guard"),
    "bossSkillCancel": effect(pop("impact_light", 240, 0.3, (0, 140)), pop("cross", 120, 0.8, (0, 140)),
                              spray("star", 34, 7, 160, 0.7, at=(0, 140), fall=70, spin=200), sound="HitCritical"),
    "vanish": effect(spray("puff", 80, 9, 70, 0.8, over=0.3, end_size=110, fall=-40), spray("spark", 34, 6, 120, 0.7,
            colour=YELLOW), sound="Vanish"),
    "Coin": effect(spray("puff", 44, 5, 55, 0.4, at=(0, 35)), spray("coin", 28, 6, 190, 0.75, at=(0, 40), fan=55,
            fall=170, variety=0.15, fade=(0, 0.2)), sound="GetCoin2"),
    "boss_warning": effect(ripple(380, RED, 0.6), ripple(380, RED, 0.6, start=0.5),
                           pop("alert", 90, 0.5, (0, 300), count=3, over=1.5), sound="BossWarning"),
    "level_up": effect(ripple(200, GOLD, 0.7), pop("beam_light", (150, 300), 0.9, (0, 138), fade=(0, 0.9)),
                       rising("chevron", 36, 6, 55, 200, colour=YELLOW, over=0.6), spray("star", 28, 7, 150, 0.9,
                               fan=160, fall=80, spin=200), sound="LevelUp"),
    "summon": effect(ripple(260, SKY, 1.1, "sigil"), pop("beam_water", (170, 380), 0.8, (0, 175), fade=(0, 0.8)),
                     rising("spark", 34, 10, 80, 240, colour=CREAM, over=0.5), streaks(8, 170, at=CHEST),
                     sound="Summon"),
    **{f"card_reveal_{grade}": _graded_reveal(grade, *look) for grade, look in enumerate(REVEAL_LOOKS, 1)},
    "card_reveal_grand": _reveal(900, PINK, pop("ring", 900, 0.7, MIDDLE, count=3, over=0.9, colour=SKY,
                                                end_colour=GOLD),
                                 stream("mote_light", 46, 1, 10, scatter=(260, 240), end_size=12, start=0.6)),
    "rune_made": effect(ripple(160, SKY, 0.8, "sigil"), pop("ring", 160, 0.6, count=2, over=0.4, colour=SKY,
                                                          end_colour=GOLD),
                        spray("spark", 26, 8, 120, 0.8, fan=360, fall=20, spin=120, colour=CREAM)),
    "pet_enchanted": effect(ripple(180, PINK, 0.8), pop("ring", 170, 0.6, count=2, over=0.4, colour=PINK,
                                                         end_colour=GOLD),
                            rising("star", 30, 8, 60, 180, colour=YELLOW, over=0.5),
                            spray("spark", 24, 8, 130, 0.8, fan=360, fall=20, spin=120, colour=CREAM), sound="LevelUp"),
    "sparkle": effect(stream("spark", 34, 0.9, 5, scatter=60, end_size=8, spin=60, colour=CREAM)),
}
