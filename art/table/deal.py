"""What is laid over the table while the cards are dealt."""
from functools import partial

from kit.cards import card_back
from kit.lettering import display_face, in_every_language, text, title
from kit.materials import gloss, metal, metal_face
from kit.palette import BANKER, BLACK, GOLD, INK, MIDNIGHT, NAVY, PEARL, PLAYER, WHITE
from kit.picture import SCREEN_HEIGHT, SCREEN_WIDTH, Picture, centred
from kit.svg import across, around, linear, mirrored, path, place, radial, rect, shadow, star
from kit.widgets import medallion, panel
from table import phrases

SIDES = (("player", phrases.PLAYER_HAND, PLAYER, 1), ("banker", phrases.BANKER_HAND, BANKER, -1))


def spotlight():
    shade = radial((0, MIDNIGHT, 0.08), (0.45, MIDNIGHT, 0.3), (1, MIDNIGHT, 0.55), centre=(0.5, 0.62), radius=0.55)
    return Picture(SCREEN_WIDTH, SCREEN_HEIGHT, rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, shade))


def shoe():
    """Seen from above: the deck stands on edge at the back, and the next card shows at the mouth."""
    deck = "".join(rect(-43, y, 86, 2.2, 1, "#f4ecd8" if y % 4 else "#cfc5ab") for y in range(-86, -56, 2))
    lip = path(
        "M-56-62H56V52Q56 60 48 60H42V6Q42-26 0-26Q-42-26-42 6V60H-48Q-56 60-56 52Z",
        linear(NAVY.light, NAVY.base, NAVY.dark),
        stroke=metal(GOLD),
        stroke_width=2.2,
    )
    badge = star(0, -44, 11, 4.5, 4, metal_face(GOLD)) + mirrored(rect(16, -45, 28, 1.5, 1, GOLD.base))
    body = panel(-58, -96, 116, 168, 14) + rect(-47, -88, 94, 34, 3, BLACK) + deck
    return centred(
        144,
        208,
        shadow(body, 4, 5),
        place(card_back(), 0, 3, 0.8),
        shadow(lip, 2, 3),
        rect(-52, -60, 104, 14, 3, gloss(0.18)),
        badge,
    )


def card_area(tone=NAVY):
    corner = path("M-126-68V-80Q-126-88-118-88H-106", stroke=GOLD.light, stroke_width=2)
    bed = rect(
        -134,
        -96,
        268,
        192,
        16,
        radial((0, tone.dark, 0.25), (1, BLACK, 0.5), radius=0.75),
        stroke=metal(GOLD),
        stroke_width=2,
    )
    return centred(274, 198, bed, around(mirrored(corner), 2))


def card_area_band():
    band = rect(
        0,
        0,
        SCREEN_WIDTH,
        260,
        0,
        linear((0, MIDNIGHT, 0), (0.15, MIDNIGHT, 0.6), (0.85, MIDNIGHT, 0.6), (1, MIDNIGHT, 0)),
    )
    return Picture(SCREEN_WIDTH, 260, band)


def side_title(words, tone, inward, language):
    """A band that runs from under the points box and fades towards the screen's edge."""

    def fading(colour):
        return across((0.12, colour, 0), (0.36, colour, 0.9), (1, colour))

    band = (
        rect(-112, -20, 212, 40, 0, fading(tone.dark))
        + rect(-112, -20, 212, 22, 0, fading(tone.base), opacity=0.6)
        + rect(-112, -21, 212, 2, 0, fading(GOLD.base))
        + rect(-112, 19, 212, 2, 0, fading(GOLD.base))
    )
    name = title(
        words[language], -3 * inward, 0, 26, PEARL, INK, face=display_face(language), language=language, fit=120
    )
    return centred(228, 46, place(band, scale=(inward, 1)), name)


def points_box(tone):
    return centred(80, 80, shadow(medallion(33, tone, rim=3.5), 2, 2))


def points(value):
    return centred(40, 52, shadow(text(str(value), 0, -0.5, 46, WHITE, INK, 1), 1, 1.5))


def outputs():
    made = {
        "ui/game/game_result_dark.png": spotlight,
        "ui/game/game_card_deck.png": shoe,
        "ui/game/game_result_card_area.png": card_area,
        "ui/game/game_card_area_bg.png": card_area_band,
    }
    made |= {f"ui/common/common_score_{value}.png": partial(points, value) for value in range(10)}
    for name, words, tone, inward in SIDES:
        made[f"ui/game/game_card_area_{name}.png"] = partial(card_area, tone)
        made[f"ui/game/game_result_number_base_{name}.png"] = partial(points_box, tone)
        made |= in_every_language(f"ui/game/game_result_title_{name}@.png", side_title, words, tone, inward)
    return made
