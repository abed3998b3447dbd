"""The clips of each build of figure, as key poses. Here y points up and turns are counter-clockwise degrees."""

import math
from typing import NamedTuple

FRAMES_PER_SECOND = 30
# Loose parts take each pose this much later than the body, which gives them their follow-through.
LAG_SECONDS = {"mane": 0.07, "back": 0.07, "head": 0.02}


class Pose(NamedTuple):
    turn: float = 0
    x: float = 0
    y: float = 0
    wide: float = 1
    tall: float = 1
    opacity: float = 1


class Clip(NamedTuple):
    seconds: float
    keys: list  # (share of the length, {bone: a Pose, or only its turn})
    loops: bool = False
    hit: float = None  # the share of the length at which the blow lands
    moods: tuple = ()


def squash(amount, turn=0, x=0, y=0):
    return Pose(turn, x, y, 1 + amount, 1 - amount)


def idle(high, low=None, breaths=2):
    """Breathes between two poses, and blinks once."""
    keys = [(step / (2 * breaths), high if step % 2 else low or {}) for step in range(2 * breaths + 1)]
    return Clip(2.8, keys, loops=True, moods=((0.8, "blink"), (0.85, "")))


def cycle(seconds, *poses):
    return Clip(seconds, [(step / len(poses), pose) for step, pose in enumerate(poses + poses[:1])], loops=True)


def blow(wind_up, strike, seconds=0.7):
    """A slow wind-up, a fast strike, a moment's hold and the way back."""
    held = {bone: pose for bone, pose in strike.items() if bone != "trail"}
    keys = [(0, {}), (0.28, wind_up), (0.34, wind_up), (0.45, strike), (0.64, held), (1, {})]
    return Clip(seconds, keys, hit=0.45, moods=((0.05, "fierce"), (0.8, "")))


def feat(crouch, peak, strike, seconds=1.0):
    """A skill: it gathers itself, rises, hangs there and lets go."""
    held = {bone: pose for bone, pose in strike.items() if bone != "trail"}
    keys = [(0, {}), (0.16, crouch), (0.38, peak), (0.52, peak), (0.62, strike), (0.8, held), (1, {})]
    return Clip(seconds, keys, hit=0.62, moods=((0, "fierce"), (0.9, "")))


def fall(reel, landed, bounce):
    return Clip(0.8, [(0, {}), (0.25, reel), (0.6, landed), (0.76, bounce), (1, landed)], moods=((0, "out"),))


def _stride(side, swing):
    return dict(leg_near=swing * side, leg_far=-swing * side, arm_near=-32 * side, arm_far=9 * side, weapon=-4,
                body=-7, head=3, back=-16, mane=-9)


def _hop(height):
    return dict(root=Pose(y=height), body=-5, head=1, back=-5, mane=-2, shadow=Pose(wide=0.88))


_LIMP = dict(head=-8, arm_far=-50, arm_near=-20, weapon=-55, leg_far=18, back=30, mane=24)
_BREATH = dict(body=Pose(y=-1.6), head=Pose(-1.5, y=-0.6), arm_far=-3, arm_near=-4, weapon=2, back=4, mane=3)
_ON_FOOT = {
    "idle": idle(_BREATH),
    # Bystanders pick one of these: they breathe, sway or wave.
    "idle1": idle(_BREATH),
    "idle2": idle(dict(body=3, head=5, mane=-5, back=-5), dict(body=-3, head=-4, mane=4, back=4)),
    "idle3": idle(dict(_BREATH, arm_near=-100), dict(arm_near=-65, head=3), 4),
    "run": cycle(0.52, _stride(1, 38), _hop(6), _stride(-1, 38), _hop(6)),
    "die": fall(dict(root=Pose(28, -6, 16), head=12, arm_far=55, arm_near=-60, leg_far=35, mane=-14),
                dict(_LIMP, root=Pose(80, 22, 15), shadow=Pose(x=-28, wide=1.7)),
                dict(_LIMP, root=Pose(72, 22, 22), shadow=Pose(x=-28, wide=1.6))),
}
_CROUCH = dict(root=squash(0.1), body=-6, head=-5, arm_far=-15, arm_near=15)
_LUNGE = dict(leg_near=-28, leg_far=26, back=-24, mane=-15, shadow=Pose(x=14))
_AIRBORNE = dict(leg_near=-22, leg_far=14, back=-14, mane=-10, shadow=Pose(wide=0.7, tall=0.7))
_RAISED = dict(body=10, head=Pose(6, -3), arm_far=Pose(56, 13, 10), weapon=-33, arm_near=20)
_CUT = dict(_LUNGE, root=Pose(x=17), body=-15, head=2, arm_far=-2, weapon=-62, arm_near=-35, trail=Pose())

KNIGHT = _ON_FOOT | {
    "attack1": blow(dict(_RAISED, root=Pose(x=-6)), _CUT),
    "attack2": blow(dict(root=Pose(x=-11), body=9, arm_far=Pose(-40, -6), weapon=-28, arm_near=25),
                    dict(_LUNGE, root=Pose(x=26), body=-12, head=7, arm_far=Pose(38, 5), weapon=-86, arm_near=-45,
                         trail=Pose(20, 12, -6, 1.1, 0.3))),
    "attack3": blow(dict(root=squash(0.07, x=-3), body=-12, arm_far=-30, weapon=-55),
                    dict(_AIRBORNE, root=Pose(x=15, y=16), body=10, arm_far=Pose(52, 10, 6), weapon=-44, arm_near=-40,
                         trail=Pose(0, 0, 26, 1, -0.9))),
    "skill": feat(_CROUCH, dict(_AIRBORNE, **_RAISED, root=Pose(6, 4, 44)),
                  dict(_CUT, root=squash(0.09, x=26), trail=Pose(0, 0, 8, 1.3, 1.3))),
}


def _shot(aim, root=Pose(), **more):
    """The bow is drawn and loosed, pointing `aim` degrees above level."""
    return (dict(more, root=root, body=7, head=aim / 4 - 4, arm_far=Pose(aim + 4, aim / 3),
                 weapon=Pose(-6, wide=1.25, tall=0.9),
                 arm_near=Pose(88 + aim / 2, 6)),
            dict(more, root=root._replace(x=-7), body=-4, arm_far=Pose(aim + 12, 5 + aim / 4),
                 weapon=Pose(-8, wide=0.85, tall=1.08),
                 arm_near=-70, mane=-10, back=-14))


# An archer stands still to shoot, and would fall far behind the party if that took long.
_SHOT_SECONDS = 0.4
ARCHER = _ON_FOOT | {
    "attack1": blow(*_shot(0), seconds=_SHOT_SECONDS),
    "attack2": blow(*_shot(24), seconds=_SHOT_SECONDS),
    "attack3": blow(*_shot(-6, squash(0.08), leg_near=-30, leg_far=30), seconds=_SHOT_SECONDS),
    "skill": feat(_CROUCH, *_shot(30, Pose(8, y=34), **_AIRBORNE)),
}

_ALOFT = dict(body=5, head=7, arm_far=Pose(42, 3, 4), weapon=-42, arm_near=-75)
_POINTED = dict(root=Pose(x=9), body=-11, head=3, arm_far=Pose(20, 4), weapon=-52, arm_near=-40, back=-22, mane=-14)
_BLESSING = dict(_AIRBORNE, **_ALOFT, root=Pose(y=11))

MAGICIAN = _ON_FOOT | {
    "attack1": blow(dict(root=Pose(x=-5), body=10, arm_far=Pose(30, 6), weapon=-26, arm_near=30), _POINTED),
    "attack2": blow(dict(_ALOFT, root=Pose(y=7)), dict(_POINTED, root=squash(0.06, x=6))),
    "attack3": blow(dict(_CROUCH, weapon=-45), dict(_BLESSING, root=Pose(x=6, y=12))),
    "skill": feat(_CROUCH, dict(_BLESSING, root=Pose(y=30)), dict(_POINTED, root=Pose(x=10, y=14))),
}
HEALER = MAGICIAN | {
    "attack1": blow(_CROUCH, _BLESSING),
    "attack3": MAGICIAN["attack1"],
    "skill": feat(_CROUCH, dict(_BLESSING, root=Pose(y=24)), dict(_BLESSING, root=Pose(y=30), arm_near=-110)),
}


def _creature(breath, run, wind_up, strike, death):
    """Three attacks and a skill from one pair of poses: a lunge, a pounce, a jab and a leap."""
    def moved(pose, root):
        return dict(pose, root=root, shadow=Pose(x=root.x, wide=1 - root.y / 150))
    return {
        "idle": breath, "run": run, "die": death,
        "attack1": blow(moved(wind_up, squash(0.1, 5, -9)), moved(strike, squash(-0.04, -7, 24))),
        "attack2": blow(moved(wind_up, squash(-0.08, 10, -2, 20)), moved(strike, squash(0.13, -3, 20))),
        "attack3": blow(moved(wind_up, squash(0.15, 0, -5)), moved(strike, squash(-0.09, 7, 15, 12))),
        "skill": feat(moved(wind_up, squash(0.17)), moved(wind_up, squash(-0.1, 10, -4, 30)),
                      moved(strike, squash(0.16, -3, 16)), 1.3),
    }


def _collapse(flatten, drop=0, **limbs):
    return fall(dict(root=squash(-0.12, 14, -8, 12), head=16), dict(limbs, root=squash(flatten, 0, -12, -drop)),
                dict(limbs, root=squash(flatten / 2, 3, -12, 3 - drop)))


def _flap(angle, height, **more):
    return dict(more, wing_near=Pose(angle, tall=1 - abs(angle) / 200),
                wing_far=Pose(-angle, tall=1 - abs(angle) / 200),
                body=Pose(y=height), back=angle / 5)


_SWING = dict(arm_near=-50, arm_far=70, back=-12), dict(arm_near=75, arm_far=-18, back=14)

BLOB = _creature(
    idle(dict(root=squash(0.05), back=4, arm_near=-8, arm_far=8, head=-3), dict(root=squash(-0.03)), 3),
    cycle(0.56, dict(root=squash(0.15)), dict(root=squash(-0.1, -4, y=13), back=-8, leg_near=-25, arm_near=-25),
          dict(root=Pose(y=18), shadow=Pose(wide=0.8), leg_far=25, arm_far=25), dict(root=squash(-0.06, 3, y=7))),
    *_SWING, _collapse(0.42))
BEAST = _creature(
    idle(dict(body=Pose(y=-1.6), head=-3, back=-10, arm_near=7, arm_far=-7, wing_near=12, wing_far=-12), breaths=3),
    cycle(0.44, dict(leg_near=Pose(x=7), leg_far=Pose(x=-7), back=12, head=-3, arm_near=8),
          dict(root=Pose(3, y=6), leg_far=Pose(y=3), wing_near=20, wing_far=-20),
          dict(leg_near=Pose(x=-7), leg_far=Pose(x=7), back=12, head=-3, arm_far=8),
          dict(root=Pose(-3, y=6), leg_near=Pose(y=3), wing_near=20, wing_far=-20)),
    dict(head=Pose(18, -4), back=-18, arm_near=40, arm_far=45, wing_near=-22, wing_far=22),
    dict(head=Pose(-10, 7), back=20, arm_near=-25, arm_far=-28, wing_near=35, wing_far=-35),
    _collapse(0.14, body=Pose(y=-11), head=Pose(-18, y=-5), back=32, arm_near=-25, arm_far=-25, wing_near=45,
              wing_far=-45))
FLYER = _creature(
    idle(_flap(38, 4), _flap(-14, -2), 6), cycle(0.3, _flap(42, 4, root=-7), _flap(-18, -2, root=-7)),
    _flap(-25, 4), _flap(50, -4), _collapse(0.16, 11, wing_near=25, wing_far=-60, body=Pose(20)))
GHOST = _creature(
    idle(dict(body=Pose(2, y=5), back=8, arm_near=-12, arm_far=8), dict(body=Pose(-2, y=-2))),
    cycle(0.8, dict(body=Pose(-10, y=5), back=-16, arm_near=-20), dict(body=Pose(-6, y=-2), back=-4)),
    *_SWING, fall(dict(root=squash(-0.15, 12, -8, 8)), dict(root=Pose(0, -12, -8, 1.2, 0.55, 0.6)),
                  dict(root=Pose(0, -12, -6, 1.1, 0.65, 0.7))))
BRUTE = _creature(
    idle(dict(body=Pose(y=-2.4), head=Pose(y=-1), arm_near=-4, arm_far=4)),
    cycle(0.7, _stride(1, 24), _hop(4), _stride(-1, 24), _hop(4)),
    dict(body=10, head=5, arm_near=-65, arm_far=140), dict(body=-13, arm_near=Pose(80, 12), arm_far=50, leg_near=-14),
    _collapse(0.1, body=Pose(-12, y=-14), head=Pose(-20, 4, -6), arm_near=-35, arm_far=40, leg_near=-60, leg_far=60))

MOTIONS = dict(knight=KNIGHT, archer=ARCHER, magician=MAGICIAN, healer=HEALER, blob=BLOB, beast=BEAST, flyer=FLYER,
               ghost=GHOST, brute=BRUTE)
# Bosses move with more weight, and their skill winds up long enough for a player to break it.
MOTIONS |= {f"{name}_heavy": {state: clip._replace(seconds=1.8 if state == "skill" else clip.seconds * 1.3)
                              for state, clip in clips.items()} for name, clips in MOTIONS.items()}


def _pose_of(bone, key):
    pose = key.get(bone, Pose(opacity=0 if bone == "trail" else 1))
    return pose if isinstance(pose, Pose) else Pose(pose)


def _sample(clip, bone, share):
    lag = LAG_SECONDS.get(bone, 0) / clip.seconds
    share = (share - lag) % 1 if clip.loops else share - lag * math.sin(math.pi * share)
    for (start, first), (end, second) in zip(clip.keys, clip.keys[1:]):
        if share <= end + 1e-9:
            eased = (1 - math.cos(math.pi * (share - start) / (end - start))) / 2
            return Pose(*(a + (b - a) * eased for a, b in zip(_pose_of(bone, first), _pose_of(bone, second))))


def _clip_xml(state, clip):
    following = "idle" if clip.hit else ""
    xml = f'<clip name="{state}" seconds="{clip.seconds:.3f}" loops="{int(clip.loops)}" next="{following}">\n'
    for share, name in ((clip.hit, "AttackEvent"), (1, "AttackEndEvent")) if clip.hit else ():
        xml += f'<event at="{share * clip.seconds:.3f}" name="{name}"/>\n'
    xml += "".join(f'<mood at="{share * clip.seconds:.3f}" name="{name}"/>\n' for share, name in clip.moods)
    frames = round(clip.seconds * FRAMES_PER_SECOND)
    for bone in sorted({"trail"}.union(*(key for _, key in clip.keys))):
        poses = [_sample(clip, bone, frame / frames) for frame in range(frames + 1)]
        numbers = [n for p in (poses if len(set(poses)) > 1 else poses[:1])
                   for n in (p.x, p.y, p.turn, p.wide, p.tall, p.opacity)]
        xml += f'<track bone="{bone}">{" ".join(f"{round(n, 3):g}" for n in numbers)}</track>\n'
    return xml + "</clip>\n"


def motion_xml(clips):
    return "<motion>\n" + "".join(_clip_xml(state, clip) for state, clip in clips.items()) + "</motion>\n"
