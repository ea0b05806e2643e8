"""Heads, and the eyes, brows and mouths from which expressions are put together.

An eye takes the character and a side, -1 or 1, and is drawn about its centre with +x towards the ear.
A mouth takes the character and is drawn about its centre.
"""
from cast.brush import OUTLINE, disc, ink, solid, symmetric
from kit.lettering import text
from kit.materials import light_pool, sphere
from kit.palette import AMBER, GOLD, WHITE, darken, lighten, mix
from kit.svg import circle, clip, ellipse, line, linear, mirrored, path, place

_CRANIUM = "M0 -43C20 -43 34 -30 34 -8"
OVAL = symmetric(_CRANIUM + "C34 4 34 14 30 24C25 36 12 43 0 43")
HEART = symmetric(_CRANIUM + "C34 4 34 13 29 22C22 34 9 42 0 42")
ROUND = symmetric(_CRANIUM + "C35 2 39 12 37 23C33 38 16 44 0 44")
SQUARE = symmetric(_CRANIUM + "C34 6 35 20 31 31C27 39 18 44 11 45C7 45 3 45 0 45")
LEAN = symmetric(_CRANIUM + "C34 4 32 16 27 27C21 38 12 47 0 47")

EYE_X, EYE_Y = 15, 3
_THROAT = "#5c1020"
_TONGUE = "#f0707c"
_BLUSH = "#ff4f5e"


def head(character):
    skin = character.skin
    ear = solid(disc(35, 7, 5.5, 8), skin, 1.5) + line("M36 3Q39 6 36 11", skin.dark, 1.2)
    cheeks = mirrored(light_pool(22, 18, 12, 9, _BLUSH, 0.42 if character.lips else 0.24))
    return mirrored(ear) + solid(character.jaw, skin, 4.5) + light_pool(-6, -16, 24, 18, skin.light, 0.6) + cheeks


def nose(character):
    skin = character.skin
    shape = (
        light_pool(1, 1.5, 7, 5, skin.dark, 0.45)
        + ellipse(-0.6, -1.4, 2, 1.6, lighten(skin.light, 0.3), opacity=0.8)
        + line("M-3.6 1.8Q0 4.8 3.6 1.8", mix(skin.dark, OUTLINE, 0.3), 1.1)
    )
    return place(shape, 0, 15, character.nose)


def _pair(draw):
    return "".join(place(draw(side), side * EYE_X, EYE_Y, (side, 1)) for side in (-1, 1))


def eyes(character, left, right):
    return _pair(lambda side: (left if side < 0 else right)(character, side))


def brows(character, lift, slant):
    """`slant` is in degrees: a positive one raises the inner ends in sorrow, a negative one scowls."""
    thickness = 2.6 if character.lips else 5
    brow = path(
        f"M-8 1.5Q-8.5 {1.5 - thickness * 0.7} -6 {1 - thickness * 0.7}Q4 {-2 - thickness * 0.8} 10.5 2Q3 -1.5 -8 1.5Z",
        character.hair.dark,
        stroke=ink(character.hair),
        stroke_width=0.7,
    )
    return _pair(lambda side: place(brow, 0, -13.5 - lift, turn=slant))


def _lashes(character):
    return path("M5 -5.5L12.5 -5.5L9 -2.5L12.5 -1.5L8.5 1Z", OUTLINE) if character.lips else ""


def _iris(tone, side):
    return (
        circle(
            -0.4,
            -0.2,
            5.7,
            linear((0.1, darken(tone.dark, 0.4)), (0.6, tone.base), (1, tone.light)),
            stroke=ink(tone),
            stroke_width=0.7,
        )
        + circle(-0.4, -0.4, 2.8, "#120810")
        + circle(-0.4 - 2 * side, -2.4, 1.8, WHITE)
        + circle(-0.4 + 2.2 * side, 2.3, 0.85, WHITE, opacity=0.85)
    )


def _eyeball(character, lid, content):
    """An open eye below the path data of its upper lid."""
    opening = lid + "C7.5 7.5 -5 8 -8 2Z"
    return (
        path(opening, WHITE, stroke=character.skin.dark, stroke_width=0.9)
        + clip(content + line(lid, "#3a2a66", 4.6, opacity=0.22), path(opening))
        + line(lid, OUTLINE, 2.2 if character.lips else 1.7)
        + _lashes(character)
    )


def open_eye(character, side):
    top = -9.5 * character.eye_height
    lid = f"M-8 2C-7 {top} 6 {top - 0.5} 9 0"
    crease = place(line(lid, character.skin.dark, 0.8, opacity=0.55), 0, -2.6, (0.9, 1))
    shadow = light_pool(3, -5, 11, 7, character.lips.dark, 0.4) if character.lips else ""
    return shadow + crease + _eyeball(character, lid, _iris(character.eyes, side))


def glaring_eye(character, side):
    return _eyeball(character, "M-8 2C-3 -1 3 -5 9.5 -5.5L9 0", place(_iris(character.eyes, side), 0, 1, 0.72))


def blazing_eye(character, _side):
    flame = "M0 6C-6 5 -6 0 -3 -3L-2 -1L1 -8C3 -4 6 -2 5 2C4.5 5 2 6 0 6Z"
    fire = path(flame, "#e8300c") + place(path(flame, AMBER.light), 0, 2.4, 0.55)
    return place(_eyeball(character, "M-8 2C-7 -4 2 -8 9.5 -7L9 0", fire), scale=1.14)


def coin_eye(_character, side):
    return (
        circle(0, 0, 10, sphere(GOLD), stroke=ink(GOLD), stroke_width=1.2)
        + circle(0, 0, 8, stroke=GOLD.light, stroke_width=0.8)
        + place(text("$", 0, 0, 15, "#0a6b38"), scale=(side, 1))
    )


def laughing_eye(character, _side):
    return line("M-7.5 3C-4 -5 5 -5 9 2", OUTLINE, 2.6) + place(_lashes(character), 0, 3.5)


def squeezed_eye(_character, _side):
    return line("M8 -5L-6.5 1L9 3.5", OUTLINE, 2.6)


def dazed_eye(_character, _side):
    spiral = "M0 0a1.3 1.3 0 0 1 2.6 0a2.6 2.6 0 0 1 -5.2 0a4 4 0 0 1 8 0a5.4 5.4 0 0 1 -10.8 0"
    return circle(0, 0, 8.6, WHITE, stroke=OUTLINE, stroke_width=1.3) + line(spiral, OUTLINE, 1.3)


def _open_mouth(character, data, inside):
    lips = path(data, stroke=character.lips.base, stroke_width=3.6) if character.lips else ""
    return (
        lips + path(data, _THROAT) + clip(inside, path(data)) + path(data, stroke=darken(_THROAT, 0.2), stroke_width=1)
    )


def smile(character):
    parting = "M-9.5 -1Q0 5 9.5 -1"
    if character.lips:
        return (
            path(
                "M-9.5 -1Q-4 -2.2 -2 -2L0 -1.2L2 -2Q4 -2.2 9.5 -1C6 8 -6 8 -9.5 -1Z",
                linear(character.lips.base, character.lips.light, character.lips.base),
            )
            + line(parting, ink(character.lips), 1)
            + ellipse(-1.5, 3.6, 2.4, 0.7, WHITE, opacity=0.6)
        )
    return line(parting, ink(character.skin), 1.6) + line("M-3.5 6Q0 7.2 3.5 6", character.skin.dark, 1.2, opacity=0.6)


def smirk(character):
    return place(smile(character), 1.5, 0, turn=-8)


def beam(character):
    return _open_mouth(character, "M-10.5 -1.5Q0 1.5 10.5 -1.5C7 8.5 -7 8.5 -10.5 -1.5Z", ellipse(0, -1, 12, 5, WHITE))


def grin(character):
    teeth = ellipse(0, 0, 20, 14, WHITE) + line("M-14 0Q0 8 14 0", "#a898a8", 0.8)
    return _open_mouth(character, "M-15 -3Q0 1.5 15 -3C12 13 -12 13 -15 -3Z", teeth)


def laugh(character):
    inside = ellipse(0, 12, 8, 6, _TONGUE) + ellipse(0, -2.5, 14, 5, WHITE)
    return _open_mouth(character, "M-13 -3Q0 0 13 -3C12 17 -12 17 -13 -3Z", inside)


def snarl(character):
    teeth = ellipse(0, 3, 20, 12, WHITE) + line("M-13 4Q0 1 13 4M-6 -3V9M0 -3V9M6 -3V9", "#8a7888", 0.8)
    return _open_mouth(character, "M-11 -1Q0 -4 11 -1C15 2 15 10 10 9Q0 6 -10 9C-15 10 -15 2 -11 -1Z", teeth)


def wail(character):
    inside = ellipse(0, 12, 8, 5.5, _TONGUE) + ellipse(0, -3.5, 9, 3.4, WHITE)
    return _open_mouth(character, "M-12 9C-12 -7 12 -7 12 9C12 15 6 11.5 0 11.5C-6 11.5 -12 15 -12 9Z", inside)


def shout(character):
    inside = ellipse(0, 12, 7, 5, _TONGUE) + ellipse(0, -2, 14, 4.4, WHITE)
    return _open_mouth(character, "M-11 -1L12 -3.5C13 8 9 13 1 13C-6 13 -10 8 -11 -1Z", inside)


def wobble(character):
    quiver = "M-10 6Q-9 -1 -5 1T0 1T5 1Q9 -1 10 6Q8 9 5 7T0 7T-5 7Q-8 9 -10 6Z"
    return _open_mouth(character, quiver, ellipse(0, 0, 10, 3.6, WHITE))
