"""The moods that a face can show, with the props that make each readable from across the table."""
from typing import Callable, NamedTuple

import icons
from cast import face
from cast.brush import disc, ink, solid, tone_of
from kit.materials import glint, light_pool, sphere
from kit.palette import AMBER, GOLD, INK, RUBY, SAPPHIRE, WHITE
from kit.svg import around, circle, ellipse, line, linear, mirrored, path, place, rect, star

_WATER = tone_of("#6ccfff")
_BANKNOTE = tone_of("#6cc27a")


def _nothing(_character):
    return ""


class Expression(NamedTuple):
    left_eye: Callable
    right_eye: Callable
    mouth: Callable = None  # None leaves the character's own
    brow_lift: float = 0
    brow_slant: float = 0
    tilt: float = 0
    complexion: str = ""  # painted on the skin
    marks: str = ""  # turn with the head
    backdrop: str = ""
    props: Callable = _nothing  # held in front of the body
    pallor: float = 0


def _drop(x, y, scale=1, turn=0):
    drop = solid("M0 -8C3 -3 5 0 5 3A5 5 0 0 1 -5 3C-5 0 -3 -3 0 -8Z", _WATER, 1) + ellipse(-1.8, 2.4, 1, 1.8, WHITE)
    return place(drop, x, y, scale, turn)


def _coin(x, y, turn):
    return place(icons.gold(8), x, y, (0.8, 1), turn)


def _hand(character, fingers=""):
    """A fist seen from the front, behind which the path data of raised fingers may stand."""
    skin = character.skin
    return solid(fingers + "M-9 -3Q-9 -8 -4 -8L5 -8Q10 -8 10 -2L9 6Q7 11 0 11Q-8 11 -9 4Z", skin, 2) + line(
        "M1 -7V-1M5.5 -7V-1M-8 0Q-2 -1 2 3Q0 6 -4 5", ink(skin), 0.9
    )


def _victory_sign(character):
    fingers = "M-8 -4L-13 -21A3 3 0 0 1 -7 -23L-2 -5ZM-4 -5L-1 -24A3 3 0 0 1 5 -23L2 -4Z"
    return place(_hand(character, fingers), -43, 43, 1.1, -8)


def _fan_of_money(character):
    note = (
        rect(-7, -32, 14, 30, 1, linear(_BANKNOTE.light, _BANKNOTE.base), stroke=ink(_BANKNOTE), stroke_width=1)
        + rect(-4.5, -29.5, 9, 25, 1, stroke=_BANKNOTE.dark, stroke_width=0.7)
        + circle(0, -20, 3, _BANKNOTE.dark)
    )
    return place(
        "".join(place(note, turn=turn) for turn in (-32, -10, 12, 30)) + place(_hand(character), scale=0.85), 38, 55
    )


def _fists(character):
    return mirrored(place(_hand(character), 37, 51, turn=14))


def _stack(x, y, count, tone):
    chip = (
        path("M-11 0V3.5A11 4 0 0 0 11 3.5V0Z", tone.base, stroke=ink(tone), stroke_width=0.8)
        + line("M-7 4V5.5M0 5V6.5M7 4V5.5", WHITE, 2)
        + ellipse(0, 0, 11, 4, tone.light, stroke=ink(tone), stroke_width=0.6)
        + ellipse(0, 0, 6.5, 2.2, stroke=WHITE, stroke_width=0.9)
    )
    return "".join(place(chip, x, y - 4.2 * level) for level in range(count))


def _every_chip(_character):
    black = tone_of("#33364a")
    return _stack(-41, 54, 6, SAPPHIRE) + _stack(41, 54, 7, RUBY) + _stack(-25, 64, 4, black) + _stack(25, 64, 5, AMBER)


def _flames():
    fire = (
        "M0 52C30 56 60 40 59 8C58 0 60 -8 62 -16C57 -13 54 -10 52 -6C57 -22 52 -34 54 -50C48 -45 44 -42 42 -36"
        "C44 -46 38 -52 37 -61C31 -57 27 -53 25 -49C24 -56 20 -60 18 -66C12 -60 6 -60 0 -68Z"
    )
    return mirrored(
        path(fire, linear("#ff3d1c", "#ff7a1a", (1, "#ff7a1a", 0.2)))
        + place(path(fire, linear("#ffb62e", "#fff1a0")), scale=(0.85, 0.8))
    )


def _tears():
    stream = path(
        "M10 7C8 20 13 30 12 41Q19 42 24 35C26 26 22 16 23 8Z",
        linear((0, "#c8f0ff"), (1, _WATER.base, 0.85)),
        stroke="#2f8fd8",
        stroke_width=0.7,
    )
    return mirrored(
        stream + line("M14 12Q13 20 15 28", WHITE, 1.3) + _drop(47, -2, 0.85, -115) + _drop(51, 15, 0.65, -70)
    )


def _fury():
    bulge = "M2.5 -9Q2.5 -2.5 9 -2.5"
    vein = around(line(bulge, WHITE, 5.4), 4) + around(line(bulge, "#e5122c", 3), 4)
    steam = solid(
        disc(-51, -14, 6.5) + disc(-55, -22, 5.5) + disc(-47, -23, 6) + disc(-44, -6, 3), tone_of("#eef0f8"), 2
    )
    return steam + place(vein, 30, -32, 1.1, 15)


def _glints(*places):
    return "".join(glint(*each) for each in places)


def _stars(*places):
    return "".join(
        star(x, y, radius, radius * 0.48, 5, sphere(GOLD), stroke=GOLD.dark, stroke_width=0.8)
        for x, y, radius in places
    )


def _gloom():
    lines = "".join(f"M{x} -30V{-10 - abs(x) / 3}" for x in range(-18, 19, 6))
    return rect(-40, -44, 80, 64, 0, linear((0.2, "#3d3f9a", 0.7), (1, "#3d3f9a", 0))) + line(
        lines, INK, 0.9, opacity=0.4
    )


def _plaster():
    strip = rect(-9, -3, 18, 6, 2, "#f6dcb4", stroke="#8a6a48", stroke_width=0.8)
    return place(strip + place(strip, turn=80), -23, -31, turn=-35)


_RED_IN_THE_FACE = rect(-40, -44, 80, 90, 0, linear((0.15, "#f01818", 0.7), (0.85, "#f01818", 0.08)))
_GLOWING_CHEEKS = mirrored(light_pool(22, 16, 13, 9, "#ff4560", 0.45))

CALM = Expression(face.open_eye, face.open_eye)
RICH = Expression(
    face.coin_eye,
    face.coin_eye,
    face.grin,
    brow_lift=4,
    tilt=-3,
    complexion=_GLOWING_CHEEKS,
    marks=_coin(-51, -34, -20) + _coin(53, -18, 25) + _coin(-50, 22, 15) + _glints((-53, -8, 8), (48, -46, 9)),
    props=_fan_of_money,
)
ANGRY = Expression(
    face.glaring_eye,
    face.glaring_eye,
    face.snarl,
    brow_lift=-5,
    brow_slant=-24,
    complexion=_RED_IN_THE_FACE,
    marks=_fury(),
    props=_fists,
)
CRYING = Expression(
    face.squeezed_eye,
    face.squeezed_eye,
    face.wail,
    brow_lift=1,
    brow_slant=20,
    tilt=-2,
    complexion=light_pool(0, 14, 30, 12, "#ff4560", 0.5),
    marks=_tears(),
)
WINNING = Expression(
    face.open_eye,
    face.laughing_eye,
    face.laugh,
    brow_lift=2.5,
    brow_slant=4,
    tilt=4,
    complexion=_GLOWING_CHEEKS,
    props=_victory_sign,
    marks=_stars((50, -8, 8), (-49, -38, 6.5)) + _glints((46, -44, 10), (-53, -10, 8), (53, 20, 7)),
)
ALL_IN = Expression(
    face.blazing_eye,
    face.blazing_eye,
    face.shout,
    brow_lift=-2,
    brow_slant=-17,
    marks=_drop(29, -15, 0.8),
    backdrop=_flames(),
    props=_every_chip,
)
BUSTED = Expression(
    face.dazed_eye,
    face.dazed_eye,
    face.wobble,
    brow_slant=17,
    tilt=-5,
    complexion=_gloom(),
    marks=_plaster() + _drop(33, -12, 1.1),
    pallor=0.6,
)
ATTENTIVE = Expression(face.open_eye, face.open_eye, brow_lift=1.5, brow_slant=7, tilt=-4)
APOLOGETIC = Expression(
    face.laughing_eye,
    face.laughing_eye,
    brow_lift=1,
    brow_slant=14,
    tilt=4,
    complexion=_GLOWING_CHEEKS,
    marks=_drop(36, -20),
)
