"""An effect and the emitters that many effects share. Here y points up. docs/figures.md explains the attributes."""

from palette import WHITE

CHEST = (0, 60)  # of a unit, whose effects have their origin at its feet


def emitter(sprite, size, life, **attributes):
    return dict(sprite=f"fx_{sprite}", size=size, life=life, **({"fade": (0, 0.4)} | attributes))


def effect(*emitters, sound="", flies=False):
    return dict(sound=sound, flies=flies), emitters


def steady(sprite, size, life=1, **attributes):
    """One picture that stays."""
    return emitter(sprite, size, life, loops=True, fade=0, **attributes)


def stream(sprite, size, life, count, **attributes):
    """Particles that keep coming, evenly."""
    return emitter(sprite, size, life, count=count, over=life, loops=True, **({"fade": (0.15, 0.4)} | attributes))


def pop(sprite, size, life=0.25, at=CHEST, **attributes):
    """One picture that swells and fades."""
    small = tuple(side * 0.4 for side in size) if isinstance(size, tuple) else size * 0.4
    return emitter(sprite, small, life, end_size=size, brake=1, at=at, **attributes)


def ripple(width, colour, life=0.45, sprite="ring", **attributes):
    """A ring that spreads on the ground."""
    return pop(sprite, (width, width * 0.28), life, (0, 0), colour=colour, **attributes)


def spray(sprite, size, count, reach, life=0.45, **attributes):
    """Particles thrown out all at once."""
    usual = dict(at=CHEST, heading=90, fan=360, brake=0.9, variety=0.4, distance=(reach * 0.55, reach))
    return emitter(sprite, size, life, count=count, **(usual | attributes))


def streaks(count, reach, colour=WHITE, life=0.28, **attributes):
    return spray("streak", (reach * 0.6, 18), count, reach, life, end_size=(reach * 0.3, 7), aimed=True, colour=colour,
                 **attributes)


def rising(sprite, size, count, width, height=110, life=0.7, **attributes):
    """Particles that float up from the ground, one after another."""
    usual = dict(at=(0, 20), scatter=(width, 14), heading=90, distance=(height * 0.6, height), over=0.35, variety=0.4,
                 fade=(0.15, 0.4))
    return emitter(sprite, size, life, count=count, **(usual | attributes))
