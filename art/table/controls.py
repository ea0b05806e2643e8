"""The table's buttons, its small icons and the betting clock."""
from kit.cards import card_back
from kit.lettering import in_every_language, text
from kit.materials import metal, metal_face
from kit.palette import (
    AMETHYST,
    BLACK,
    GOLD,
    INK,
    JADE,
    MIDNIGHT,
    NAVY,
    RUBY,
    SAPPHIRE,
    SLATE,
    STEEL,
    WHITE,
    Tone,
    darken,
)
from kit.picture import Picture, centred
from kit.svg import arc, around, circle, group, line, linear, path, place, polar, radial, rect, shadow
from kit.widgets import button, button_face, caption, medallion
from table import phrases

UNLIT = Tone("#3d4860", "#262f45", "#131928")
UNLIT_OPACITY = 0.42
ROUND_SIZE, ROUND_RADIUS = 104, 46

CLOCK_SIZE = 164, 90
CLOCK_PIVOT = 82, 85  # the game turns the dark ring about a point 5 above the lower edge
RING_RADIUS, RING_WIDTH = 66, 14


def swap_sign():
    return around(line("M-10-5.5H10M5-10.5L10-5.5L5-0.5", WHITE, 3), 2)


def cross_sign():
    return line("M-8-8L8 8M8-8L-8 8", WHITE, 4)


def repeat_sign():
    return line(arc(0, 0, 13, 80, 370), WHITE, 4.5) + path("M0-20.5L11-12L0-5Z", WHITE)


def double_sign():
    return text("x2", 0, -1, 36)


def round_key(tone, content="", trim=GOLD):
    return centred(ROUND_SIZE, ROUND_SIZE, shadow(medallion(ROUND_RADIUS, tone, trim, 3.5), 2, 2), content)


def _look(tone, enabled):
    """The face, the trim and the opacity of the words on a key."""
    return (tone, GOLD, 1) if enabled else (UNLIT, SLATE, UNLIT_OPACITY)


def wide_control(words, sign, tone, enabled, language):
    face, trim, opacity = _look(tone, enabled)
    content = place(sign(), -51, 0) + caption(words[language], 15, 0, 22, face, language=language, fit=94)
    return button(168, 62, face, group(content, opacity=opacity), 26, trim)


def round_control(words, sign, tone, enabled, language):
    face, trim, opacity = _look(tone, enabled)
    content = shadow(place(sign(), 0, -13), 1, 1.5) + caption(
        words[language], 0, 18, 17, face, language=language, fit=64
    )
    return round_key(face, group(content, opacity=opacity), trim)


def lobby_button():
    house = path("M0-20L21-1H15V17H5V5H-5V17H-15V-1H-21Z", metal_face(GOLD), stroke=GOLD.dark, stroke_width=1)
    return centred(88, 88, shadow(medallion(37), 2, 2), shadow(house, 1, 2))


def score_board_tab():
    chevron = line("M-9-3.5L0 4.5L9-3.5", GOLD.light, 3.5)
    return centred(72, 40, shadow(button_face(-30, -14, 60, 28, 9, NAVY, rim=2), 1.5, 1.5), chevron)


def round_plate():
    studs = around(circle(0, -39.5, 0.9, GOLD.base), 36)
    return round_key(Tone(NAVY.base, NAVY.dark, MIDNIGHT), studs)


def item_socket():
    return round_key(Tone(NAVY.light, NAVY.base, MIDNIGHT))


def shoe_icon():
    return centred(34, 34, *(place(card_back(), x, 0, 0.17, turn) for x, turn in ((-4, -14), (3, 8))))


def spectators_icon():
    """A plate with room for the count below the figures."""

    def figure(colour):
        return group(circle(0, -5, 4.6, colour), path("M-8 9C-8-2 8-2 8 9Z", colour), stroke=MIDNIGHT, stroke_width=1.2)

    crowd = "".join(place(figure(STEEL.base), x, 0, 0.85) for x in (-11, 11)) + figure(STEEL.light)
    return centred(
        64,
        68,
        rect(-29, -25, 58, 57, 12, MIDNIGHT, fill_opacity=0.8, stroke=GOLD.dark, stroke_width=1.2),
        place(crowd, 0, -10),
    )


def _half_ring(radius):
    return arc(*CLOCK_PIVOT, radius, -90, 90)


def _tube(*colours):
    """Paint that rounds the clock's ring from its inner edge to its outer one."""
    outer = RING_RADIUS + RING_WIDTH / 2
    stops = zip(((outer - RING_WIDTH) / outer, RING_RADIUS / outer + 0.02, 1), colours)
    return radial(*stops, centre=CLOCK_PIVOT, radius=outer, absolute=True)


def clock_bar():
    """White, because the game tints it."""
    return Picture(
        *CLOCK_SIZE,
        line(_half_ring(RING_RADIUS), _tube("#909090", WHITE, "#b0b0b0"), RING_WIDTH, stroke_linecap="butt"),
    )


def clock_elapsed():
    return centred(152, 152, circle(0, 0, RING_RADIUS, stroke=darken(NAVY.base, 0.2), stroke_width=RING_WIDTH + 2))


def clock_frame():
    inner, outer = RING_RADIUS - RING_WIDTH / 2, RING_RADIUS + RING_WIDTH / 2
    ticks = "".join(
        "M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(*CLOCK_PIVOT, inner, angle), *polar(*CLOCK_PIVOT, outer, angle))
        for angle in range(-78, 90, 12)
    )
    dial = path(_half_ring(inner) + "Z", linear(NAVY.light, NAVY.dark, MIDNIGHT))
    rims = (
        line(_half_ring(outer + 5), BLACK, 3, opacity=0.3)
        + line(_half_ring(outer + 2), metal(GOLD), 4)
        + line(_half_ring(inner - 1), metal(GOLD), 2.5)
    )
    return Picture(
        *CLOCK_SIZE, dial + line(ticks, INK, 1.6) + rims + rect(3, CLOCK_PIVOT[1] - 1, 158, 5, 2.5, metal_face(GOLD))
    )


def outputs():
    made = {
        f"ui/game/game_{name}.png": draw
        for name, draw in {
            "btn_lobby": lobby_button,
            "scboard_btn": score_board_tab,
            "round_bg": round_plate,
            "item_empty": item_socket,
            "icon_card_deck": shoe_icon,
            "icon_people": spectators_icon,
            "clock_bar": clock_bar,
            "clock_bg": clock_elapsed,
            "clock_cover": clock_frame,
        }.items()
    }
    controls = {
        "switch": (wide_control, phrases.SWITCH, swap_sign, SAPPHIRE),
        "clear": (wide_control, phrases.CLEAR, cross_sign, RUBY),
        "rebet": (round_control, phrases.REBET, repeat_sign, JADE),
        "double": (round_control, phrases.DOUBLE, double_sign, AMETHYST),
    }
    for name, recipe in controls.items():
        for state in ("enable", "disable"):
            made |= in_every_language(f"ui/game/game_btn_{name}_{state}@.png", *recipe, state == "enable")
    return made
