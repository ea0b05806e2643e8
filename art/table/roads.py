"""The score board, the roads' grids and their marks. Sizes are even, so that every line falls on a pixel."""
from functools import partial

from crests import crest
from kit.materials import gloss, lacquer, light_pool, metal, sphere
from kit.palette import BANKER, GOLD, MIDNIGHT, PLAYER, STEEL, TIE, WHITE, mix
from kit.picture import Picture, centred
from kit.svg import circle, line, linear, place, rect
from kit.widgets import panel

ROWS = 6
GLASS = linear("#101d3a", MIDNIGHT)
RULE = "#2b3f66"
COLOURS = {"red": BANKER, "blue": PLAYER, "green": TIE}
SMALL_ROAD_CORNERS = [(x, y) for x in (126, 376) for y in (122, 195)]
BOARD_COUNT_ROWS = ((33, BANKER), (86, PLAYER), (136, TIE), (187, BANKER), (238, PLAYER))
STRIP_COUNT_ROWS = ((16.5, BANKER), (46, PLAYER), (75, TIE))


def grid(columns, pitch, colour, left=0):
    uprights = "".join(rect(left + column * pitch, 0, 1, ROWS * pitch + 1, 0, colour) for column in range(columns + 1))
    return uprights + "".join(rect(left, row * pitch, columns * pitch + 1, 1, 0, colour) for row in range(ROWS + 1))


def count_plate(x, middle, width, height, tone):
    """The caption goes on its coloured left end, the count on its dark right end."""
    box = (x, middle - height / 2, width, height, height / 5)
    shade = linear((0.35, MIDNIGHT, 0), (0.75, MIDNIGHT, 0.65), end=(1, 0))
    return (
        rect(*box, linear(tone.base, tone.dark))
        + rect(*box, shade, stroke=tone.light, stroke_opacity=0.45, stroke_width=1)
        + rect(x + 1, middle - height / 2 + 1, width - 2, height * 0.42, height / 6, gloss(0.2))
    )


def board():
    counts = "".join(count_plate(12, y + 1, 107, 42, tone) for y, tone in BOARD_COUNT_ROWS)
    # The small roads are drawn faintly by the game, so their glass belongs to the board.
    glasses = "".join(rect(x, y, 243, 67, 0, GLASS) for x, y in SMALL_ROAD_CORNERS)
    handle = rect(200, 268, 240, 25, 12.5, MIDNIGHT, fill_opacity=0.6, stroke=metal(GOLD), stroke_width=1)
    return Picture(640, 300, panel(0, -24, 640, 324, 20) + counts + glasses + handle)


def big_road():
    return Picture(494, 104, rect(0, 0, 494, 103, 0, GLASS) + grid(29, 17, RULE))


def strip():
    counts = "".join(count_plate(2, y, 68, 27, tone) for y, tone in STRIP_COUNT_ROWS)
    return Picture(434, 92, rect(0, 0, 434, 92, 2, GLASS) + grid(24, 15, RULE, left=72) + counts)


def lobby_road():
    return Picture(
        466,
        91,
        rect(0, 0, 466, 91, 2, GLASS)
        + light_pool(233, 0, 300, 110, PLAYER.base, 0.25)
        + grid(31, 15, RULE)
        + place(crest(0), 412, 46, 0.78, opacity=0.2),
    )


def small_road():
    return Picture(244, 68, grid(22, 11, STEEL.base))


def arrow():
    return centred(24, 16, line("M-7-3L0 4L7-3", GOLD.light, 3))


def _bright(tone):
    return mix(tone.base, tone.light, 0.4)


def ring(size, thickness, tone):
    paint = linear(tone.light, _bright(tone), _bright(tone))
    return centred(
        size,
        size,
        circle(0, 0, (size - thickness - 1) / 2, tone.base, fill_opacity=0.22, stroke=paint, stroke_width=thickness),
    )


def bead(tone):
    return centred(10, 10, circle(0, 0, 4.8, sphere(tone._replace(base=_bright(tone), dark=tone.base))))


def disc(tone):
    return centred(10, 10, circle(0, 0, 4, _bright(tone)))


def slash(tone):
    return centred(10, 10, line("M-3.2 3.2L3.2-3.2", _bright(tone), 2.4))


def dot(tone):
    return centred(8, 8, circle(0, 0, 2.8, lacquer(tone), stroke=WHITE, stroke_width=0.9))


def outputs():
    made = {"base": board, "base_arrow": arrow, "1": big_road, "1_1": strip, "2": small_road, "4": small_road}
    marks = {
        "1": partial(ring, 16, 3),
        "modern": partial(ring, 14, 2.8),
        "3": partial(ring, 10, 1.9),
        "4": disc,
        "5": slash,
    }
    made |= {
        f"{road}_icon_{colour}": partial(draw, COLOURS[colour])
        for road, draw in marks.items()
        for colour in ("red", "blue")
    }
    for colour, tone in COLOURS.items():
        made |= {f"2_icon_{colour}": partial(bead, tone), f"1_icon_{colour}_s": partial(dot, tone)}
    return {
        "ui/lobby/lobby_bg_score_board.png": lobby_road,
        **{f"ui/score_board/score_board_{name}.png": draw for name, draw in made.items()},
    }
