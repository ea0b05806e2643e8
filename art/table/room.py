"""The table in its room, once for each channel, and the bare cloth that hides the bet areas."""
from functools import partial

from crests import crest
from kit.lettering import SERIF, text
from kit.materials import felt, grain, light_pool, metal, polished
from kit.palette import BLACK, CHANNELS, MIDNIGHT, NAVY, WHITE, darken, mix
from kit.picture import SCREEN_HEIGHT, SCREEN_WIDTH, Picture
from kit.suits import SUITS, pip
from kit.svg import around, blur, circle, ellipse, group, line, linear, mask, path, pattern, place, rect
from kit.widgets import divider
from table.areas import AREAS

MIDDLE = SCREEN_WIDTH / 2
RAIL = (
    "M320 184C500 184 598 290 630 500C645 600 676 700 676 790C676 886 520 924 320 924"
    "C120 924-36 886-36 790C-36 700-5 600 10 500C42 290 140 184 320 184Z"
)
RAIL_WIDTH = 34
LEATHER = "#1c2238"
HEADER_HEIGHT = 102
COVER_HEIGHT = 696
SHOE_Y = 434


def _carpet(channel):
    fans = "".join(
        circle(x, y, radius, stroke=channel.metal.base, stroke_width=0.7)
        for x, y in ((0, 0), (44, 0), (0, 44), (44, 44), (22, 22))
        for radius in (22, 5)
    )
    screen = (0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0)
    dusk = linear((0, MIDNIGHT), (0.12, MIDNIGHT), (0.3, NAVY.base), (0.8, NAVY.base), (1, MIDNIGHT))
    return (
        rect(*screen, dusk)
        + rect(*screen, pattern(fans, 44, 44), opacity=0.11)
        + light_pool(MIDDLE, 200, 330, 150, channel.felt.light, 0.4)
    )


def _house_mark(channel):
    """The game's name, and a rosette round the place of the shoe, printed on the cloth."""
    ink = channel.metal.light
    rosette = around(ellipse(0, -116, 17, 10, stroke=ink, stroke_width=0.8), 60) + "".join(
        circle(0, 0, radius, stroke=ink, stroke_width=width) for radius, width in ((103, 1), (129, 1.8))
    )
    suits = "".join(pip(suit, (number - 1.5) * 22, 0, 12, ink) for number, suit in enumerate(SUITS))
    return (
        light_pool(MIDDLE, SHOE_Y, 230, 210, channel.felt.light, 0.45)
        + place(rosette, MIDDLE, SHOE_Y, opacity=0.26)
        + place(crest(CHANNELS.index(channel)), MIDDLE, 385, 0.8, opacity=0.6)
        + group(text("BACCARAT", MIDDLE, 289, 21, ink, face=SERIF, spacing=5), place(suits, MIDDLE, 268), opacity=0.5)
    )


def _rail(channel):
    shade = blur(line(RAIL, BLACK, RAIL_WIDTH + 44, opacity=0.6), 13)
    trim = line(RAIL, metal(channel.metal), RAIL_WIDTH + 7) + line(RAIL, BLACK, RAIL_WIDTH + 1.5)
    padding = blur(
        line(RAIL, LEATHER, RAIL_WIDTH - 8)
        + place(line(RAIL, mix(LEATHER, NAVY.light, 0.9), 11), 0, -4)
        + place(line(RAIL, WHITE, 2.5, opacity=0.4), 0, -6),
        2.6,
    )
    seams = line(RAIL, BLACK, RAIL_WIDTH, stroke_dasharray="1.5 108", stroke_linecap="butt", opacity=0.55)
    return (
        shade
        + trim
        + line(RAIL, darken(LEATHER, 0.55), RAIL_WIDTH)
        + padding
        + line(RAIL, grain(0.08), RAIL_WIDTH)
        + seams
    )


def _bare_table(channel):
    pinstripe = place(line(RAIL, channel.metal.base, 1.2, opacity=0.35), MIDDLE * 0.09, 70, (0.91, 0.91))
    return (
        _carpet(channel)
        + felt(RAIL, channel.felt, centre=(0.5, 0.4), radius=0.66)
        + mask(pinstripe, rect(0, 200, SCREEN_WIDTH, 400, 0, linear(WHITE, WHITE, BLACK)))
        + _house_mark(channel)
        + _rail(channel)
    )


def _header(channel):
    """The bar behind the lobby button, the road and the round, with shade for the figures under it."""
    return (
        rect(0, HEADER_HEIGHT, SCREEN_WIDTH, 88, 0, linear((0, BLACK, 0.92), (0.6, BLACK, 0.85), (1, BLACK, 0)))
        + rect(0, 0, SCREEN_WIDTH, HEADER_HEIGHT - 2, 0, linear(NAVY.light, NAVY.base, NAVY.dark))
        + rect(0, HEADER_HEIGHT - 3, SCREEN_WIDTH, 2, 0, polished(channel.metal))
        + rect(99, 2, 438, 96, 4, metal(channel.metal))
    )


def _chip_tray(channel):
    groove = "M207 999Q348 964 489 999"
    return (
        light_pool(348, 1000, 260, 100, channel.felt.light, 0.3)
        + line(groove, polished(channel.metal), 102)
        + line(groove, linear(BLACK, MIDNIGHT, NAVY.base, start=(0, 930), end=(0, 1048), absolute=True), 98)
        + divider(349, 1122, 340, channel.metal)
    )


def _printed_areas(channel):
    """What is left of the bet areas while they blink."""
    return "".join(
        place(
            path(
                area.outline, BLACK, fill_opacity=0.15, stroke=channel.metal.base, stroke_width=1.5, stroke_opacity=0.6
            ),
            area.centre[0],
            SCREEN_HEIGHT - area.centre[1],
        )
        for area in AREAS
    )


def background(channel):
    return Picture(
        SCREEN_WIDTH,
        SCREEN_HEIGHT,
        _bare_table(channel) + _printed_areas(channel) + _chip_tray(channel) + _header(channel),
    )


def cover(channel):
    """Matches the background, and reaches past the chips on every area but not to the two lowest seats."""
    reach = rect(-20, 604, 680, 290, 0, WHITE) + rect(102, 442, 436, 108, 0, WHITE) + rect(114, 500, 412, 426, 0, WHITE)
    table = mask(_bare_table(channel) + _chip_tray(channel), blur(reach, 1.5))
    return Picture(SCREEN_WIDTH, COVER_HEIGHT, place(table, 0, COVER_HEIGHT - SCREEN_HEIGHT))


def outputs():
    return {
        f"ui/game/game_bg_{prefix}{number}.png": partial(draw, channel)
        for number, channel in enumerate(CHANNELS)
        for prefix, draw in (("", background), ("cover_", cover))
    }
