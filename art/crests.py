"""The crests of the six channels, grander as they rise. Each is about the origin and 100 high."""
from functools import partial

from icons import CROWN, SHIELD
from kit.materials import edged, glint, gloss, metal, metal_face, sphere
from kit.ornaments import laurel
from kit.palette import AMETHYST, CHANNELS, DIAMOND, GOLD, RUBY, WHITE, darken, mix
from kit.picture import centred
from kit.suits import CLUBS, SPADES, pip
from kit.svg import circle, clip, ellipse, mirrored, path, place, polygon, shadow, star


def _wings(tone):
    feather = path("M0-7Q24-13 46-2Q26 10 0 7Z", metal_face(tone), **edged(tone))
    return mirrored(
        "".join(
            place(feather, 14, y, size, turn)
            for y, size, turn in ((18, 0.62, 22), (10, 0.8, 0), (0, 0.95, -20), (-10, 1.08, -40))
        )
    )


def _shield(channel):
    field = path(SHIELD, sphere(channel.felt), stroke=darken(channel.felt.dark, 0.3), stroke_width=2)
    shine = clip(ellipse(-8, -36, 58, 38, gloss(0.35)), path(SHIELD))
    return place(
        path(SHIELD, metal(channel.metal), **edged(channel.metal)) + place(field + shine, scale=0.82), scale=0.8
    )


def brilliant(tone=DIAMOND):
    """A cut stone seen from the side."""
    girdle = [(x, -8) for x in (-27, -13, 0, 13, 27)]
    table = [(-16, -21), (0, -21), (16, -21)]
    crown = [
        (girdle[0], table[0], girdle[1]),
        (table[0], table[1], girdle[1]),
        (girdle[1], table[1], girdle[3]),
        (table[1], table[2], girdle[3]),
        (girdle[3], table[2], girdle[4]),
    ]
    pavilion = [(left, right, (0, 25)) for left, right in zip(girdle, girdle[1:])]
    shades = (0.3, 1, 0.6, 0.9, 0.15, 0.35, 0.9, 0.2, -0.5)
    return "".join(
        polygon(
            facet, mix(tone.base, tone.light if shade > 0 else tone.dark, abs(shade)), stroke=WHITE, stroke_width=0.7
        )
        for facet, shade in zip(crown + pavilion, shades)
    )


def _coronet():
    pearls = "".join(circle(x, y, 3.6, sphere(GOLD), **edged()) for x, y in ((-26, -14), (0, -22), (26, -14)))
    return path(CROWN, metal_face(), **edged()) + pearls + star(0, 2, 7, 4, 4, sphere(RUBY))


def crest(number):
    channel = CHANNELS[number]
    tone, shield = channel.metal, _shield(channel)
    charge = {"fill": metal_face(tone), **edged(tone)}
    return {
        "classic": lambda: laurel(43) + pip(SPADES, 0, -2, 48, **charge),
        "bronze": lambda: place(shield + pip(CLUBS, 0, -2, 38, **charge), scale=1.15),
        "silver": lambda: laurel(42, tone, end=85, leaves=5)
        + place(shield + pip(SPADES, 0, -2, 38, **charge), 0, -4, 1.05),
        "gold": lambda: laurel(43, tone) + place(shield + star(0, -1, 23, 10, 5, **charge), 0, -3, 1.05),
        "diamond": lambda: _wings(tone)
        + place(shield + place(brilliant(), 0, -2, 0.92), scale=1.08)
        + glint(15, -20, 11),
        "master": lambda: (
            place(_wings(tone) + shield + place(brilliant(AMETHYST), 0, 0, 0.8), 0, 10)
            + place(_coronet(), 0, -33, 0.82)
            + glint(-20, -42, 9)
        ),
    }[channel.name]()


def profile_mark(number):
    return centred(176, 150, shadow(place(crest(number), scale=1.36)))


def outputs():
    return {
        f"ui/player_profile/player_profile_icon_channel_{number}.png": partial(profile_mark, number)
        for number in range(1, len(CHANNELS))
    }
