"""Casino chips, drawn about the origin."""
from kit.lettering import CONDENSED, text
from kit.materials import metal
from kit.palette import (
    AMBER,
    AMETHYST,
    BLACK,
    BRONZE,
    GOLD,
    IVORY,
    JADE,
    RUBY,
    SAPPHIRE,
    TEAL,
    WHITE,
    Tone,
    darken,
    mix,
)
from kit.svg import arc, around, circle, ellipse, linear, path, place, radial, rect, star

ONYX = Tone("#6a7080", "#262a35", "#0b0c12")
CHIP_TONES = {
    "10": Tone("#d6e6fa", "#7f9cc4", "#34496c"),
    "50": RUBY,
    "100": ONYX,
    "500": AMETHYST,
    "1K": AMBER,
    "5K": Tone("#ffabd6", "#e0409a", "#7c1450"),
    "10K": SAPPHIRE,
    "50K": JADE,
    "100K": Tone("#e8647c", "#97122f", "#460616"),
    "500K": TEAL,
    "1M": Tone(GOLD.light, "#d9a520", BRONZE.dark),
}
DRAWN_RADIUS = 50


def _edge_spots(colour):
    spot = path(arc(0, 0, 44, -11, 11), stroke=colour, stroke_width=11, stroke_linecap="butt")
    return around(spot, 6) + around(star(0, -44, 3.4, 2, 4, colour), 6, start=30)


def _inlay(tone, face):
    stitching = circle(0, 0, 36.5, stroke=tone.light, stroke_width=1, stroke_dasharray="2.2 3.53", opacity=0.8)
    return (
        stitching
        + circle(0, 0, 34, metal(GOLD), stroke=tone.dark, stroke_width=0.8)
        + circle(
            0,
            0,
            31,
            radial(face, mix(face, tone.base, 0.22), centre=(0.5, 0.35), radius=0.7),
            stroke=GOLD.dark,
            stroke_width=0.8,
        )
    )


def blank_chip(radius, tone, spots=IVORY, face=IVORY):
    """A chip seen from above, with nothing on its inlay. Its thickness shows below it."""
    lighting = linear((0, WHITE, 0.3), (0.45, WHITE, 0), (0.55, BLACK, 0), (1, BLACK, 0.3))
    top = (
        circle(0, 0, 49.5, tone.base)
        + _edge_spots(spots)
        + circle(0, 0, 49.5, lighting)
        + circle(0, 0, 48.8, stroke=linear((0, WHITE, 0.75), (0.5, WHITE, 0.1), (1, BLACK, 0.3)), stroke_width=1.4)
    )
    side = circle(0, 0, 50, darken(tone.dark, 0.2)) + _edge_spots(mix(spots, tone.dark, 0.55))
    return place(place(side, 0, 4) + top + _inlay(tone, face), scale=radius / DRAWN_RADIUS)


def chip(radius, value):
    """The chip of one of the values in CHIP_TONES. It is coloured throughout, to be told apart in a heap."""
    tone = CHIP_TONES[value]
    figure = text(value, 0, 0, 43, WHITE, darken(tone.dark, 0.25), 1.8, face=CONDENSED, fit=50)
    return blank_chip(radius, tone, face=mix(tone.base, tone.dark, 0.2)) + place(figure, scale=radius / DRAWN_RADIUS)


def lying_chip(radius, tone, spots=IVORY, shift=0):
    """A chip seen at a slant, as in a stack; `shift` (0 to 1) turns its edge spots."""
    squash, thickness = 0.45, 11
    side = f"M-50 0v{thickness}a50 {50 * squash} 0 0 0 100 0v{-thickness}Z"
    rounding = linear((0, BLACK, 0.55), (0.35, WHITE, 0.12), (0.6, BLACK, 0.1), (1, BLACK, 0.6), end=(1, 0))
    stripes = "".join(
        rect(x - 5, (2500 - x * x) ** 0.5 * squash - 2, 10, thickness + 1.5, 0, spots)
        for x in (-38 + shift * 12, -8 + shift * 16, 24 + shift * 14)
    )
    top = (
        circle(0, 0, 50, mix(tone.base, tone.light, 0.2))
        + _edge_spots(spots)
        + _inlay(tone, IVORY)
        + star(0, 0, 20, 9, 4, tone.base)
    )
    return place(
        path(side, tone.base)
        + stripes
        + path(side, rounding, stroke=tone.dark, stroke_width=1)
        + place(top, scale=(1, squash))
        + ellipse(0, 0, 49.5, 49.5 * squash, stroke=tone.light, stroke_width=1),
        scale=radius / DRAWN_RADIUS,
    )


def chip_stack(radius, tone, count):
    """A stack whose lowest chip lies at the origin."""
    return "".join(
        place(lying_chip(radius, tone, shift=level * 0.37 % 1), 0, -level * radius * 0.22) for level in range(count)
    )
