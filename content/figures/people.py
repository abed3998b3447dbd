"""Assembles a person from a look: heroes, the princess, and the monsters that walk like them."""

from dataclasses import dataclass

import faces
import hair as hairdo
import outfits
import svg
from palette import BARK, GOLD, SKIN, WHITE, light, mix, shade
from pen import Art, egg, flat, form, group, inside, line, put
from rig import Figure, part
from weapons import Weapon

ELEMENT_COLOURS = ("#3fa9f5", "#ff6a3c", "#4fd37a", "#ffd84a", "#a566f0", "#d99a4e")
HEAD = (1, -81)
NECK = (0, -55)
_HOLLOW = "#2f2140"
_SKULL = "M-30 -4C-30 -38 32 -38 32 -4C33 6 33 12 29 18Q22 27 4 27C-18 27 -30 16 -30 -4Z"


@dataclass
class Look:
    """`hair` and `face` are words: a fringe, then tufts, a fall or a beard; an eye shape, a mouth, then extras."""

    hair: str
    hair_colour: str
    face: str
    outfit: object  # one of the bodies in `outfits`
    colour: str
    trim: str
    weapon: Weapon
    gear: tuple = ()
    back: Art = None
    shield: Art = None
    skin: str = SKIN
    eyes: str = None  # the element's colour unless given


def _ear(skin, pointed):
    outline = "M-23 3Q-34 -2 -47 -5Q-40 14 -23 15Z" if pointed else egg(-26, 9, 5.5, 6.5)
    return form(outline, skin, line("M-25 7Q-29 7 -27 12", shade(skin, 0.4), 1.1), depth=1.5)


def _face(look, iris):
    eyes, mouth, *extras = look.face.split()
    if eyes != "embers":
        return put(faces.features(iris, eyes, mouth, "lashes" in extras), 8, 7)
    markings = {
        "teeth": group([flat(egg(x, 6, 9, 9.5), _HOLLOW) for x in (-4, 20)], flat("M9 13L6 18L12 18Z", _HOLLOW),
                       line("M-6 21Q9 24 24 20M0 20L0 26M6 21L6 27M12 21L12 27M18 20L18 25", width=1.2)),
        "wrapped": group(line("M-32 -18L32 -10L-32 -4M-32 14L32 20L-20 26M-20 -28L32 -20", shade(look.skin, 0.45), 1.2),
                         line("M-14 5L29 7", _HOLLOW, 13)),
    }
    return group(inside(_SKULL, markings.get(mouth)), put(faces.embers(iris, 12), 8, 6))


def _head(look, iris):
    fringe, *styles = look.hair.split()
    has_hair = fringe != "bald"
    colour = look.hair_colour
    fringe_shadow = has_hair and put(flat(hairdo.FRINGES[fringe], mix(look.skin, "#b0485a", 0.3)), -1, 3)
    return group([gear.behind for gear in look.gear], [hairdo.tufts(style, colour) for style in styles],
                 form(_SKULL, look.skin, fringe_shadow, depth=2), _face(look, iris),
                 [hairdo.beard(style[6:], colour) for style in styles if style.startswith("beard_")],
                 has_hair and hairdo.fringe(fringe, colour),
                 "embers" not in look.face and _ear(look.skin, "elf" in look.face), [gear.front for gear in look.gear])


def _trail(colour):
    """The smear that a swung blade leaves."""
    arc = "M20 -132C92 -128 128 -66 92 -6C100 -60 78 -108 20 -132Z"
    return flat(arc, svg.vertical((0, colour, 0), (0.45, light(colour, 0.4), 0.9), (1, WHITE, 1)))


def person(look, motion, element, grade=1):
    accent = ELEMENT_COLOURS[element]
    armoured = look.outfit is outfits.plate
    skirted = look.outfit in (outfits.robe, outfits.gown)
    bare = look.outfit in (outfits.ribs, outfits.wrappings)
    boots = look.colour if armoured or bare else shade(look.colour, 0.4) if skirted else BARK
    trousers = look.colour if bare else shade(look.colour, 0.55)
    limb = dict(sleeve=shade(look.colour, 0.3) if armoured else look.colour, skin=look.colour
                if armoured else look.skin,
                cuff=None if bare else look.trim, pauldron=look.colour if armoured else GOLD if grade >= 6 else None)
    falls = [hairdo.fall(style, look.hair_colour) for style in look.hair.split()]
    # A bow is held further out and before the head, which would hide it.
    shoots = motion == "archer"
    hand = outfits.BOW_HAND if shoots else outfits.FAR_HAND
    weapon = part("weapon", hand, put(look.weapon.art, *hand), turn=look.weapon.turn)
    return Figure(motion, [
        part("back", (-4, -54), look.back or shoots and outfits.quiver()),
        part("mane", (HEAD[0] - 8, HEAD[1] - 14), put(falls, *HEAD)),
        part("leg_far", (8, -23), outfits.leg(8, shade(trousers, 0.15), shade(boots, 0.12))),
        part("leg_near", (-9, -23), outfits.leg(-9, trousers, boots)),
        not shoots and weapon,
        part("arm_far", outfits.FAR_SHOULDER, outfits.arm(outfits.FAR_SHOULDER, hand, **limb)),
        part("body", (0, -22), look.outfit(look.colour, look.trim), outfits.finery(grade, accent)),
        part("head", NECK, put(_head(look, look.eyes or accent), *HEAD)),
        shoots and weapon,
        part("arm_near", outfits.NEAR_SHOULDER, outfits.arm(outfits.NEAR_SHOULDER, outfits.NEAR_HAND, **limb),
             look.shield),
        motion == "knight" and part("trail", (10, -50), _trail(accent)),
    ], face=(3, -87, 46), brow=(0, -112))
