"""The things a player owns. Each is drawn about the origin and reaches about `radius` from it."""
from functools import partial

from kit.chips import blank_chip
from kit.lettering import SANS, text, title
from kit.materials import edged, gloss, lacquer, metal, metal_face, sphere, turned_metal
from kit.palette import AMBER, AMETHYST, GOLD, INK, IVORY, JADE, NAVY, RUBY, SAPPHIRE, STEEL, WHITE, darken, mix
from kit.picture import centred
from kit.svg import arc, around, circle, clip, ellipse, line, linear, mirrored, path, place, rect, shadow, star
from kit.widgets import medallion

DRAWN_RADIUS = 50
CROWN = "M-21 11L-26-13L-12-2L0-21L12-2L26-13L21 11ZM-21 15H21V21H-21Z"
SHIELD = "M0-49C14-39 28-37 42-37V-4C42 22 24 40 0 50C-24 40-42 22-42-4V-37C-28-37-14-39 0-49Z"


def _sized(drawing, radius):
    return place(drawing, scale=radius / DRAWN_RADIUS)


def embossed(shape, tone=GOLD):
    """Path data struck in relief on metal."""
    return place(path(shape, tone.dark), 0.8, 2.5) + path(shape, linear(WHITE, tone.light, tone.base))


def chip(radius, tone=RUBY):
    face = blank_chip(DRAWN_RADIUS, tone, face=tone.base) + star(0, 1, 23, 10, 5, metal_face(), stroke=tone.dark)
    return _sized(place(face, 0, -2, 0.98), radius)


def coin_face(radius):
    field = linear(mix(GOLD.base, AMBER.dark, 0.45), GOLD.base, mix(GOLD.base, GOLD.light, 0.3), end=(0.5, 1))
    return _sized(
        circle(0, 0, 50, linear(GOLD.light, "#ffd24a", AMBER.base, end=(0.4, 1)))
        + circle(0, 0, 39, field, stroke=linear(GOLD.dark, GOLD.light), stroke_width=3)
        + embossed(CROWN)
        + line(arc(0, 0, 45, -70, -10), WHITE, 3, opacity=0.9),
        radius,
    )


def gold(radius):
    edge = circle(0, radius * 0.07, radius * 0.95, GOLD.dark, **edged())
    return edge + place(coin_face(radius * 0.96), 0, -radius * 0.03)


def double_item(radius):
    burst = star(0, 0, 50, 41, 14, metal(), **edged(width=1.5))
    return _sized(burst + medallion(40, AMETHYST) + title("x2", 0, -2, 46, face=SANS, edge=AMETHYST.dark), radius)


def insurance_item(radius):
    shine = clip(ellipse(-8, -36, 58, 38, gloss(0.45)), path(SHIELD))
    face = place(path(SHIELD, sphere(JADE), stroke=darken(JADE.dark, 0.3), stroke_width=2) + shine, scale=0.84)
    figure = text("75", -9, -2, 33, WHITE, JADE.dark, 2.5, spacing=-1) + text("%", 21, 3, 19, GOLD.light, JADE.dark, 2)
    return _sized(path(SHIELD, metal(), **edged(width=1.5)) + face + figure, radius)


def trophy(radius, tone=GOLD):
    edge = edged(tone, 1.5)
    handle = "M26-33H44C46-10 34 1 18 4"
    cup = path("M-31-42H31C31-8 22 8 6 14V22L17 32H-17L-6 22V14C-22 8-31-8-31-42Z", turned_metal(tone), **edge)
    plinth = rect(-26, 31, 52, 17, 3, lacquer(RUBY), **edge) + rect(-13, 36, 26, 7, 1.5, metal_face(tone))
    return _sized(
        mirrored(line(handle, edge["stroke"], 9) + line(handle, tone.base, 6))
        + cup
        + plinth
        + rect(-34, -48, 68, 9, 4, turned_metal(tone), **edge)
        + star(0, -17, 14, 6, 5, tone.dark)
        + star(0, -18.5, 13, 5.5, 5, WHITE),
        radius,
    )


def mission_point(radius, tone=SAPPHIRE):
    badge = star(0, 0, 50, 43.3, 6, lacquer(tone), stroke=tone.dark, stroke_width=4)
    return _sized(badge + star(0, 1, 35, 16, 5, metal_face()), radius)


def clock(radius):
    ticks = around(line("M0-35V-29", NAVY.light, 4), 4)
    return _sized(
        circle(0, 0, 50, metal(STEEL))
        + circle(0, 0, 41, IVORY, stroke=INK, stroke_width=2)
        + ticks
        + line("M0-24V0L18 12", NAVY.base, 8),
        radius,
    )


def icon(draw, side):
    """An icon and its shadow on a square picture."""
    return centred(side, side, place(shadow(draw(side * 0.44), side / 50, side / 36), 0, -side / 60))


def outputs():
    icons = {
        "chip": (chip, 56),
        "gold": (gold, 56),
        "item1": (double_item, 110),
        "item2": (insurance_item, 110),
        "trophy": (trophy, 62),
        "time": (clock, 40),
        "mission_point_dark": (mission_point, 24),
    }
    return {f"ui/common/common_icon_{name}.png": partial(icon, *how) for name, how in icons.items()}
