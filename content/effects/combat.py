"""Projectiles, hits and skills, in every element."""

from emitters import effect, emitter, pop, ripple, rising, spray, steady, streaks, stream
from palette import WHITE


def of_element(name, element):
    deep, bright = element.deep, element.bright
    mote, impact, slash, comet = (f"{shape}_{name}" for shape in ("mote", "impact", "slash", "comet"))

    def motes(count, reach, size=24, **more):
        return spray(mote, size, count, reach, fall=element.fall, degrees=(-30, 30), **more)

    def wake(size, spread):
        return stream(mote, size, 0.3, 3, at=(-20, 0), scatter=(0, spread), heading=180, distance=(50, 90),
                      end_size=size / 3)

    def explosion(size, start=0):
        reach = 200 * size
        return (ripple(2 * reach, bright, 0.6, start=start),
                spray("puff", 85 * size, 7, reach * 0.7, 0.58, at=(0, 25), fan=190, colour=bright, end_colour=deep,
                      start=start),
                pop(impact, 1.4 * reach, 0.36, (0, 70), degrees=(0, 90), start=start),
                streaks(8, reach, bright, start=start), motes(9, reach, 40, life=0.58, fan=200, start=start))

    sigil = ripple(300, deep, 0.6, "sigil")
    return {
        "arrow": effect(wake(14, 5), steady(f"arrow_{name}", 92), sound="Shoot", flies=True),
        "bolt": effect(steady("glow", 84, at=(10, 0), colour=bright), wake(22, 14),
                       steady(comet, 70, 0.15, end_size=(78, 62)), flies=True),
        "rock": effect(wake(16, 10), steady(f"rock_{name}", 42, 0.5, spin=-360), sound="Shoot", flies=True),
        "wave": effect(wake(30, 60), stream(slash, (100, 160), 0.25, 2, heading=180, distance=80, end_size=(60, 100),
                                            fade=(0, 1)),
                       steady(slash, (120, 190)), sound="Sword4", flies=True),
        "burst": effect(*explosion(1), sound="Explosion"),
        "pillar": effect(sigil, ripple(260, bright, 0.4, loops=True), pop(f"beam_{name}", (220, 440), 0.25, (0, 200)),
                         steady(f"beam_{name}", (130, 440), 0.2, at=(0, 200), start=0.12, end_size=(155, 440)),
                         rising(mote, 36, 8, 70, 340, 0.55, loops=True, over=0.55), sound="Explosion"),
        "rain": effect(sigil, stream(f"arrow_{name}", 100, 0.3, 9, at=(-140, 400), scatter=(190, 0), heading=-70,
                                     distance=410, aimed=True, fade=(0.3, 0.05)),
                       stream(impact, 24, 0.22, 4, start=0.15, at=(0, 18), scatter=(170, 16), end_size=74, brake=1),
                       sound="Shoot"),
        "storm": effect(ripple(300, bright, 0.5, loops=True),
                        stream(f"whirl_{name}", (90, 44), 0.6, 6, at=(0, 10), heading=90, distance=230, orbit=(16, 0),
                               end_size=(300, 110)),
                        stream(mote, 32, 0.6, 6, at=(0, 110), scatter=(0, 90), fan=360, orbit=(150, 26), spin=360),
                        sound="Sword4"),
        "slashes": effect(stream(slash, (70, 170), 0.24, 3, at=(0, 70), scatter=(70, 25), end_size=(110, 250),
                                 degrees=(0, 360), spin=-50, brake=1),
                          stream(impact, 40, 0.24, 1, at=(0, 70), scatter=(50, 25), end_size=120, brake=1),
                          motes(6, 150, 28, loops=True), sound="Sword4"),
        "meteor": effect(sigil, *explosion(1.35, start=0.2),
                         emitter(comet, (330, 240), 0.24, at=(-230, 470), heading=-62, distance=480, aimed=True,
                                 fade=0), sound="Explosion"),
        "hit_slash": effect(pop(impact, 84, 0.18), pop(slash, (76, 170), 0.24, degrees=(-60, 60), spin=-30),
                            motes(3, 85), sound="HitSlash"),
        "hit_arrow": effect(pop(impact, 92, 0.2, scatter=12, degrees=(0, 90)), streaks(5, 85, bright),
                            sound="HitArrow"),
        "hit_magic": effect(pop("ring", 150, 0.32, colour=deep), pop(impact, 110, 0.22, degrees=(0, 90)),
                            motes(5, 95, 28),
                            sound="HitMagic"),
        "cast": effect(ripple(210, bright, 0.6, "sigil", end_colour=deep), rising(mote, 28, 5, 70, over=0.15, life=0.5),
                       emitter("spark", 70, 0.25, at=(50, 85), end_size=10, spin=90, colour=WHITE), sound="Cast"),
    }
