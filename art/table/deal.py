"""What is laid over the table while the cards are dealt."""
from functools import partial

from kit.cards import card_back
from kit.lettering import in_every_language, text, title
from kit.materials import gloss, lacquer, metal, metal_face
from kit.ornaments import crown
from kit.palette import BANKER, BLACK, GOLD, INK, MIDNIGHT, NAVY, PEARL, PLAYER, RUBY, WHITE, Tone
from kit.picture import SCREEN_HEIGHT, SCREEN_WIDTH, Picture, centred
from kit.svg import across, around, clip, linear, mirrored, path, place, radial, rect, shadow, star
from kit.widgets import medallion, panel
from table import phrases

MAHOGANY = Tone("#d8384a", "#8a1226", "#3c0610")
SIDES = (("player", phrases.PLAYER_HAND, PLAYER, 1), ("banker", phrases.BANKER_HAND, BANKER, -1))


def spotlight():
    shade = radial((0, MIDNIGHT, 0), (0.5, MIDNIGHT, 0.12), (1, MIDNIGHT, 0.36), centre=(0.5, 0.62), radius=0.55)
    return Picture(SCREEN_WIDTH, SCREEN_HEIGHT, rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, shade))


def shoe():
    """Seen from above: the decks stand on edge behind the cut card, and the next card shows at the mouth."""
    decks = "".join(rect(-43, y, 86, 2.2, 1, "#f4ecd8" if y % 4 else "#bdb296") for y in range(-88, -62, 2))
    lid = (
        "M-52-66H52Q57-66 57-60L62 58Q62 68 52 68H44V22Q44-14 0-14"
        "Q-44-14-44 22V68H-52Q-62 68-62 58L-57-60Q-57-66-52-66Z"
    )
    body = (
        panel(-56, -98, 112, 160, 12, MAHOGANY)
        + rect(-47, -90, 94, 30, 3, BLACK)
        + decks
        + rect(-45, -80, 90, 3, 1, RUBY.base)
    )
    polish = rect(-62, -66, 124, 24, 0, gloss(0.3))
    badge = place(crown(), 0, -40, 0.3) + mirrored(star(40, -38, 6, 2.4, 4, metal_face()))
    return centred(
        152,
        216,
        shadow(body, 4, 5),
        shadow(place(card_back(), 0, 16, 0.8), 2, 3),
        shadow(path(lid, lacquer(MAHOGANY), stroke=metal(), stroke_width=3), 2, 3),
        clip(polish, path(lid)),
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
        radial((0, tone.dark, 0.1), (1, BLACK, 0.36), radius=0.75),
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

    def trailing(colour):
        return across((0.12, colour, 0), (0.36, colour, 0.9), (1, colour))

    band = (
        rect(-112, -20, 212, 40, 0, trailing(tone.dark))
        + rect(-112, -20, 212, 22, 0, trailing(tone.base), opacity=0.6)
        + rect(-112, -21, 212, 2, 0, trailing(GOLD.base))
        + rect(-112, 19, 212, 2, 0, trailing(GOLD.base))
    )
    name = title(words[language], -3 * inward, 0, 26, PEARL, INK, language=language, fit=120)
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
