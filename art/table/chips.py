"""The chips of the selector row and those that lie on the felt."""
from functools import partial

from kit.chips import CHIP_TONES, ONYX, blank_chip, chip
from kit.lettering import in_every_language, text
from kit.materials import light_ring, rays, sparkle
from kit.palette import GOLD, INK
from kit.picture import centred
from kit.svg import around, place, shadow
from table.phrases import ALL_IN

BUTTON_SIZE, TABLE_SIZE = 90, 48


def chip_picture(size, draw):
    """`draw` takes the radius that leaves room for the shadow."""
    return centred(size, size, shadow(place(draw(size * 0.445), 0, -size * 0.03), size / 64, size / 100, 0.7))


def value_chip(size, value):
    return chip_picture(size, partial(chip, value=value))


def all_in_chip(size, language):
    # On the selector the game writes the balance across the middle, so the words make way.
    y, height, width = (-17, 12, 34) if size == BUTTON_SIZE else (0, 12, 25)
    label = text(ALL_IN[language], 0, y, height, GOLD.light, INK, 0.6, language=language, fit=width)
    return chip_picture(size, lambda radius: blank_chip(radius, ONYX, GOLD.base, ONYX.base) + label)


def selection_glow():
    return centred(
        128, 128, rays(64, count=16, opacity=1), light_ring(54, GOLD.base, 0.36), around(place(sparkle(10), 0, -48), 4)
    )


def outputs():
    made = {"ui/game/game_chip_effect.png": selection_glow}
    for prefix, size in (("ui/game/game_btn_chip_", BUTTON_SIZE), ("ui/game/game_chip_table_", TABLE_SIZE)):
        made |= {f"{prefix}{value}.png": partial(value_chip, size, value) for value in CHIP_TONES}
        made |= in_every_language(prefix + "all@.png", all_in_chip, size)
    return made
