"""The crests of the five tournament tiers, grander as they rise. Each is about the origin and 100 high."""
from functools import partial

from icons import CROWN, SHIELD, glint
from kit.materials import gloss, metal, metal_face, sphere
from kit.palette import AMETHYST, CHANNELS, DIAMOND, GOLD, RUBY, WHITE, darken, mix
from kit.picture import centred
from kit.suits import CLUBS, SPADES, pip
from kit.svg import arc, circle, clip, ellipse, line, mirrored, path, place, polar, polygon, shadow, star


def _rim(tone):
    return {"stroke": darken(tone.dark, 0.45), "stroke_width": 1}


def laurel(radius, tone=GOLD, start=165, end=55, leaves=7):
    """A wreath, open at the top."""
    length = radius * (start - end) / leaves / 36
    leaf = place(path("M0 0Q-9-12 0-26Q9-12 0 0Z", metal_face(tone), **_rim(tone)), scale=length / 26)
    angles = [end + (start - end) * (i + 1) / leaves for i in range(leaves)]
    sprigs = "".join(
        place(leaf, *polar(0, 0, radius, angle), turn=angle - 90 + lean) for angle in angles for lean in (32, -26)
    )
    return mirrored(line(arc(0, 0, radius, end + 12, start + 8), tone.base, radius / 30) + sprigs)


def _wings(tone):
    feather = path("M0-7Q24-13 46-2Q26 10 0 7Z", metal_face(tone), **_rim(tone))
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
        path(SHIELD, metal(channel.metal), **_rim(channel.metal)) + place(field + shine, scale=0.82), scale=0.8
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


def crown():
    pearls = "".join(circle(x, y, 3.6, sphere(GOLD), **_rim(GOLD)) for x, y in ((-26, -14), (0, -22), (26, -14)))
    return path(CROWN, metal_face(), **_rim(GOLD)) + pearls + star(0, 2, 7, 4, 4, sphere(RUBY))


def crest(number):
    channel = CHANNELS[number]
    tone, shield = channel.metal, _shield(channel)
    charge = {"fill": metal_face(tone), **_rim(tone)}
    return {
        "bronze": lambda: place(shield + pip(CLUBS, 0, -2, 38, **charge), scale=1.15),
        "silver": lambda: laurel(42, tone, end=85, leaves=5)
        + place(shield + pip(SPADES, 0, -2, 38, **charge), 0, -4, 1.05),
        "gold": lambda: laurel(43, tone) + place(shield + star(0, -1, 23, 10, 5, **charge), 0, -3, 1.05),
        "diamond": lambda: _wings(tone)
        + place(shield + place(brilliant(), 0, -2, 0.92), scale=1.08)
        + glint(15, -20, 11),
        "master": lambda: (
            place(_wings(tone) + shield + place(brilliant(AMETHYST), 0, 0, 0.8), 0, 10)
            + place(crown(), 0, -33, 0.82)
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
