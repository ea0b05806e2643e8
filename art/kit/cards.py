"""Playing cards, drawn about the origin at the size they have on the table."""
from kit.courts import court_figure
from kit.lettering import SERIF, text
from kit.materials import metal, metal_face
from kit.palette import GOLD, IVORY, NAVY, WHITE, lighten
from kit.suits import SPADES, pip
from kit.svg import around, circle, clip, ellipse, line, linear, path, pattern, place, radial, rect, star

CARD_WIDTH, CARD_HEIGHT = 110, 153
RANK_NAMES = dict(enumerate("A 2 3 4 5 6 7 8 9 10 J Q K".split(), start=1))

_COLUMN, _ROW = 15.5, 51
_CORNERS = [(x, y) for x in (-1, 1) for y in (-1, 1)]
_SIX = _CORNERS + [(-1, 0), (1, 0)]
_EIGHT = _CORNERS + [(x, y / 3) for x, y in _CORNERS]
PIP_LAYOUTS = {
    2: [(0, -0.8), (0, 0.8)],
    3: [(0, -0.85), (0, 0), (0, 0.85)],
    4: _CORNERS,
    5: _CORNERS + [(0, 0)],
    6: _SIX,
    7: _SIX + [(0, -0.5)],
    8: _SIX + [(0, -0.5), (0, 0.5)],
    9: _EIGHT + [(0, 0)],
    10: _EIGHT + [(0, -2 / 3), (0, 2 / 3)],
}


def card_shape(margin=0, fill="none", **style):
    return rect(
        margin - CARD_WIDTH / 2,
        margin - CARD_HEIGHT / 2,
        CARD_WIDTH - 2 * margin,
        CARD_HEIGHT - 2 * margin,
        max(9 - margin, 4),
        fill,
        **style
    )


def _paper():
    return card_shape(0, linear(WHITE, IVORY, "#ece4d0", end=(0.5, 1)), stroke="#9a9380", stroke_width=0.8)


def _both_ways_up(drawing):
    return around(drawing, 2)


def _index(suit, rank):
    name = RANK_NAMES[rank]
    narrowing = {"10": 0.64, "A": 0.86, "Q": 0.82, "K": 0.82}.get(name, 1)
    figure = text(name, 0, 0, 35, suit.ink, edge=suit.ink, edge_width=0.35, face=SERIF, spacing=-3)
    return place(figure, -40, -56, (narrowing, 1)) + pip(suit, -40, -27, 17)


def _pips(suit, rank):
    size = 30 if rank < 4 else 23 if rank < 9 else 21
    return "".join(pip(suit, x * _COLUMN, y * _ROW, size, turn=180 if y > 0 else 0) for x, y in PIP_LAYOUTS[rank])


def _ace(suit):
    wreath = circle(0, 0, 29, stroke=GOLD.base, stroke_width=1) + around(star(0, -33, 2.6, 1.2, 4, GOLD.base), 16)
    ornament = pip(suit, 0, -1, 24, "none", stroke=GOLD.base, stroke_width=5) if suit == SPADES else ""
    return place(wreath, scale=(0.86, 1.15)) + pip(suit, 0, 0, 46, linear(lighten(suit.ink, 0.2), suit.ink)) + ornament


def _court(suit, rank):
    frame = "M-25-70H44Q48-70 48-66V11H25V70H-44Q-48 70-48 66V-11H-25Z"
    half = clip(place(court_figure(suit, rank), 5, 0, 1.03), rect(-60, -80, 120, 80))
    sash = rect(-44, -2, 88, 4, 2, metal_face(GOLD), stroke=GOLD.dark, stroke_width=0.6)
    return (
        path(frame, radial("#fffaf0", "#f5e2b0", radius=0.7), stroke=GOLD.base, stroke_width=1)
        + clip(_both_ways_up(half), path(frame))
        + sash
        + star(0, 0, 6, 3.5, 4, suit.ink, stroke=GOLD.light, stroke_width=0.8)
    )


def card_face(suit, rank):
    """`suit` is one of kit.suits; `rank` runs from 1 (ace) to 13 (king)."""
    middle = _ace(suit) if rank == 1 else _pips(suit, rank) if rank <= 10 else _court(suit, rank)
    return _paper() + middle + _both_ways_up(_index(suit, rank))


def card_back():
    lattice = pattern(
        line("M0 4.5H9M4.5 0V9", GOLD.base, 0.5, opacity=0.55) + circle(4.5, 4.5, 1, GOLD.base), 9, 9, turn=45
    )
    rosette = around(ellipse(0, -13, 5, 11, stroke=GOLD.base, stroke_width=0.7), 12)
    emblem = (
        star(0, 0, 42, 24, 4, NAVY.dark, stroke=GOLD.base, stroke_width=1)
        + circle(0, 0, 27, NAVY.dark, stroke=metal(GOLD), stroke_width=2.2)
        + rosette
        + star(0, 0, 14, 5.5, 4, metal_face(GOLD), stroke=NAVY.dark, stroke_width=1)
    )
    return (
        _paper()
        + card_shape(5, radial("#2a4f9a", NAVY.base, radius=0.75))
        + card_shape(9, lattice)
        + card_shape(9, stroke=metal(GOLD), stroke_width=1.6)
        + emblem
    )
