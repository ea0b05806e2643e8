"""The five bet areas and their odds. Each is drawn a few points outside the rectangles where touches count."""
from functools import partial
from typing import NamedTuple

from kit.lettering import in_every_language, text, title
from kit.materials import grain, metal, metal_face
from kit.palette import BANKER, BLACK, GOLD, INK, PEARL, PLAYER, SLATE, TIE, WHITE, Tone, darken, lighten, mix
from kit.picture import centred
from kit.suits import CLUBS, DIAMONDS, HEARTS, SPADES, pip
from kit.svg import (
    around,
    circle,
    clip,
    ellipse,
    group,
    line,
    linear,
    mirrored,
    path,
    place,
    radial,
    rect,
    shadow,
    star,
)
from table import phrases

ODDS = ("1", "0.95", "8", "11")
DOUBLED_ODDS = ("2", "1.9", "16", "22")


class Area(NamedTuple):
    name: str
    words: dict
    tone: Tone
    centre: tuple  # on the table, y up
    size: tuple
    outline: str  # about the centre
    odds_x: int  # the game sets the odds a little off centre, and the name keeps in line with them
    house: tuple  # where losing chips are swept, from the centre, y up


def _stepped_outline(side):
    """Player's (side 1) or Banker's (side -1) outline, which steps up at the outer corner to clear the rail."""
    outer, inner = -104 * side, 104 * side
    bend = 16 * side
    return (
        f"M{outer} -108Q{outer} -124 {outer + bend} -124H{inner - bend}Q{inner} -124 {inner} -108"
        f"V88Q{inner} 104 {inner - bend} 104H{-6 * side}Q{-28 * side} 104 {-28 * side} 82"
        f"Q{-28 * side} 54 {-56 * side} 54H{outer + bend}Q{outer} 54 {outer} 38Z"
    )


def _rounded_outline(half_width, half_height, top=16, bottom=16):
    w, h = half_width, half_height
    return (
        f"M{-w} {top - h}Q{-w} {-h} {top - w} {-h}H{w - top}Q{w} {-h} {w} {top - h}"
        f"V{h - bottom}Q{w} {h} {w - bottom} {h}H{bottom - w}Q{-w} {h} {-w} {h - bottom}Z"
    )


_PAIR_OUTLINE = _rounded_outline(95, 79)
AREAS = (
    Area("player", phrases.PLAYER, PLAYER, (114, 376), (220, 260), _stepped_outline(1), 2, (80, -30)),
    Area("banker", phrases.BANKER, BANKER, (526, 376), (220, 260), _stepped_outline(-1), -2, (-80, -30)),
    Area("tie", phrases.TIE, TIE, (320, 370), (196, 272), _rounded_outline(92, 130, bottom=30), -2, (0, -30)),
    Area("player_pair", phrases.PLAYER_PAIR, PLAYER, (219, 598), (202, 170), _PAIR_OUTLINE, 1, (70, -70)),
    Area("banker_pair", phrases.BANKER_PAIR, BANKER, (421, 598), (202, 170), _PAIR_OUTLINE, -5, (-70, -70)),
)


def is_pair(area):
    return area.name.endswith("pair")


def _wreathed(emblem, colour):
    petals = around(ellipse(0, -37, 3, 6.5, colour), 24)
    return petals + circle(0, 0, 28, stroke=colour, stroke_width=1.5) + emblem


def _watermark(area, colour):
    if is_pair(area):
        suit = CLUBS if area.tone == PLAYER else DIAMONDS
        card = rect(-13, -18, 26, 36, 4, stroke=colour, stroke_width=1.6) + pip(suit, 0, 0, 16, colour)
        return place(mirrored(place(card, 17, 0, turn=12)), area.odds_x, 35, 0.8)
    if area.name == "tie":
        return place(_wreathed(rect(-15, -10, 30, 7, 2, colour) + rect(-15, 3, 30, 7, 2, colour), colour), 0, 42)
    side, suit = (1, SPADES) if area.name == "player" else (-1, HEARTS)
    return place(_wreathed(pip(suit, 0, 0, 32, colour), colour), 44 * side, 34)


def _name(area, language):
    # The odds hang lower in Chinese, which leaves room for a large character.
    chinese = language.startswith("zh")
    if is_pair(area):
        below_top, size = (54, 46) if chinese else (42, 23)
    else:
        below_top, size = (62, 54) if chinese else (47, 32)
    layout = {"language": language, "fit": 152 if is_pair(area) else 164}
    y, edge = below_top - area.size[1] / 2, darken(area.tone.dark, 0.5)
    return title(area.words[language], area.odds_x, y, size, PEARL, edge, spacing=int(language == "en"), **layout)


def _inlay(area, trim):
    tone = area.tone
    cloth = radial(
        (0, mix(tone.base, tone.dark, 0.1)),
        (0.6, mix(tone.base, tone.dark, 0.62)),
        (1, darken(tone.dark, 0.25)),
        centre=(0.5, 0.25),
        radius=0.85,
    )
    # The game writes the player's own stake at the foot in green, which needs a dark ground.
    foot = linear((0.55, INK, 0), (1, INK, 0.6))
    border = line(area.outline, tone.light, 15, opacity=0.4) + line(area.outline, darken(tone.dark, 0.15), 13)
    return (
        line(area.outline, BLACK, 6, opacity=0.35)
        + path(area.outline, cloth, opacity=0.94)
        + path(area.outline, foot)
        + path(area.outline, grain())
        + clip(border, path(area.outline))
        + group(_watermark(area, tone.light), opacity=0.24)
        + line(area.outline, metal(trim), 2.6)
    )


def area_picture(area, language):
    return centred(*area.size, _inlay(area, GOLD), _name(area, language))


def closed_area_picture(area, language):
    closed = area._replace(tone=Tone(*(mix(grey, colour, 0.12) for grey, colour in zip(SLATE, area.tone))))
    return centred(*area.size, _inlay(closed, SLATE), group(_name(closed, language), opacity=0.45))


def odds_picture(odds):
    words = f"{odds} : 1"
    if odds in DOUBLED_ODDS:
        plate = rect(-46, -11, 92, 22, 11, metal_face(GOLD), stroke=GOLD.dark, stroke_width=1)
        return centred(104, 30, shadow(plate, 1.5, 1), text(words, 0, 0, 19, "#4a1470"))
    flourish = star(48, 0, 4.5, 2, 4, GOLD.base) + line("M55 0H66", GOLD.base, 1, opacity=0.7)
    return centred(140, 30, mirrored(flourish), text(words, 0, 0, 19, GOLD.light, INK, 1))


def total_plate(tone):
    plate = rect(-46, -12, 92, 24, 12, linear(WHITE, lighten(tone.light, 0.5)), stroke=metal(GOLD), stroke_width=2)
    return centred(102, 34, shadow(plate, 1.5, 1))


def outputs():
    prefix = "ui/game/game_effect_area_"
    made = {f"{prefix}{odds}o1.png": partial(odds_picture, odds) for odds in ODDS + DOUBLED_ODDS}
    for area in AREAS:
        made |= in_every_language(f"{prefix}{area.name}@.png", area_picture, area)
    for area in AREAS[:2]:
        made |= in_every_language(f"{prefix}{area.name}_disable@.png", closed_area_picture, area)
        made[f"{prefix}{area.name}_value_bg.png"] = partial(total_plate, area.tone)
    return made
