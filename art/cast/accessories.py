"""Hats, glasses and jewellery. They are worn over the hair and turn with the head."""
from cast.brush import OUTLINE, disc, ink, solid, symmetric, tone_of
from kit.materials import sparkle, sphere
from kit.palette import GOLD, RUBY, SAPPHIRE, WHITE
from kit.svg import around, circle, ellipse, halo, line, linear, mirrored, path, place, star

_PATENT = tone_of("#23222e")


def _hat(crown, band, brim, tone, band_tone):
    return (
        halo(path(brim, OUTLINE), OUTLINE, 1.5, 0.3, dy=2.5)
        + solid(crown, tone, 5)
        + solid(band, band_tone, 1.5)
        + solid(brim, tone)
    )


def gem(x, y, radius, tone):
    return (
        circle(x, y, radius + 1.2, sphere(GOLD), stroke=GOLD.dark, stroke_width=0.6)
        + circle(x, y, radius, sphere(tone))
        + circle(x - radius * 0.3, y - radius * 0.4, radius * 0.28, WHITE)
    )


def top_hat(tone, band):
    return place(
        _hat(
            "M-27 -30L-31 -61Q0 -68 31 -61L27 -30Z",
            "M-27 -30L-28.5 -41Q0 -37 28.5 -41L27 -30Z",
            symmetric("M0 -31C18 -31 34 -33 45 -37C48 -27 24 -22 0 -22"),
            tone,
            band,
        ),
        -1,
        1,
        turn=-3,
    )


def cowboy_hat(tone):
    return _hat(
        symmetric("M0 -58C7 -58 10 -65 18 -63C27 -60 29 -44 30 -30C20 -28 10 -28 0 -28"),
        "M-30 -29L-29 -39Q0 -35 29 -39L30 -29Z",
        symmetric("M0 -31C22 -31 42 -28 55 -45C63 -24 34 -21 0 -21"),
        tone,
        tone_of("#4a2a1c"),
    ) + star(0, -40, 7.5, 3.4, 5, sphere(GOLD), stroke=GOLD.dark, stroke_width=0.8)


def fedora(tone, band):
    hat = _hat(
        symmetric("M0 -57C8 -57 12 -62 20 -59C28 -54 31 -42 32 -30C20 -28 10 -28 0 -28"),
        "M-32 -29L-30.5 -41Q0 -37 30.5 -41L32 -29Z",
        symmetric("M0 -31C20 -31 38 -35 52 -30C46 -22 22 -20 0 -20"),
        tone,
        band,
    )
    return place(hat, -2, 0, turn=5)


def captains_cap():
    anchor = line("M0 -50V-39M-3 -47H3M-5 -42Q0 -35 5 -42", GOLD.light, 1.4)
    return (
        solid(symmetric("M0 -61C18 -61 44 -54 45 -45C44 -39 37 -36 34 -32C20 -32 10 -32 0 -32"), tone_of("#f1eef6"), 4)
        + solid("M-35 -24L-35 -35Q0 -41 35 -35L35 -24Z", _PATENT)
        + solid("M-35 -25Q0 -31 35 -25Q0 -10 -35 -25Z", _PATENT)
        + line("M-33 -28Q0 -33 33 -28", GOLD.base, 2.2)
        + circle(0, -44, 8.5, "#14264a", stroke=GOLD.base, stroke_width=1.5)
        + anchor
    )


def turban(tone):
    lower = "M36 0C46 -20 42 -48 10 -58C-10 -62 -26 -50 -26 -40C-4 -32 24 -24 36 0Z"
    upper = symmetric("M0 -63C16 -63 32 -56 36 -40C20 -34 10 -34 0 -34")
    folds = line(
        "M-2 -37C16 -34 32 -26 38 -14M2 -45C20 -42 34 -36 38 -28M8 -52C20 -50 28 -46 33 -41", ink(tone), 1, opacity=0.5
    )
    return solid(upper, tone, 4) + mirrored(solid(lower, tone, 4) + folds) + gem(0, -37, 5, RUBY)


def beret(tone):
    return line("M-8 -57L-10 -63", ink(tone), 3.5) + solid(
        "M-41 -22C-58 -32 -42 -57 -6 -58C20 -59 40 -50 36 -36C14 -42 -20 -36 -41 -22Z", tone, 4
    )


def tiara():
    crest = symmetric(
        "M0 -63C3 -58 5 -54 8 -52C10 -53 12 -55 14 -57C15 -52 17 -49 19 -47C22 -48 24 -48 27 -49"
        "C26 -45 25 -41 24 -38C16 -42 8 -43 0 -43"
    )
    return solid(crest, GOLD, 1.5) + gem(0, -50, 2.8, SAPPHIRE) + place(sparkle(6), 14, -56)


def headband(tone):
    return solid("M-37 -14C-36 -52 36 -52 37 -14L33 -12C26 -40 -26 -40 -33 -12Z", tone, 1.5)


def headphones(tone):
    cup = solid(disc(42, 4, 8, 14), _PATENT) + solid(disc(45.5, 4, 5.5, 10.5), tone)
    return solid("M-45 -4C-50 -72 50 -72 45 -4L41 -4C44 -64 -44 -64 -41 -4Z", tone, 1.5) + mirrored(cup)


def flower(x, y, tone):
    petal = path(
        "M0 0C-8 -5 -5 -12 0 -11C5 -12 8 -5 0 0Z", linear(tone.light, tone.base), stroke=ink(tone), stroke_width=0.8
    )
    return place(around(petal, 5) + circle(0, 0, 2.6, sphere(GOLD)), x, y)


def hair_pins():
    return mirrored(
        line("M18 -51L44 -60", GOLD.dark, 3) + line("M18 -51L44 -60", GOLD.base, 1.6) + gem(44, -60, 2.4, RUBY)
    )


def _spectacles(lens, frame, tint, opacity, width=1.7):
    side = path(lens, linear((0, tint, opacity), (1, tint, opacity * 0.3)), stroke=frame, stroke_width=width) + line(
        "M28 -1L34 -3M0 -0.5Q2 -0.5 3.5 1", frame, width
    )
    return mirrored(side)


def round_glasses(frame):
    return _spectacles(disc(15.5, 3.5, 12), frame, WHITE, 0.12)


def cat_eye_glasses(frame):
    return _spectacles("M3.5 1C6 -8 20 -6 32 -9C31 6 26 14 16 14C8 14 3.5 9 3.5 1Z", frame, WHITE, 0.12, 2.2)


def aviators(tint):
    return _spectacles("M3.5 -2C6 -7 26 -7 29 -2C30 8 26 15 18 15C10 15 3.5 7 3.5 -2Z", GOLD.base, tint, 0.35)


def monocle():
    return (
        line("M26 9C36 22 36 36 28 46", GOLD.base, 1.2, stroke_dasharray="0.5 2")
        + circle(15, 3, 11.5, linear((0, WHITE, 0.35), (1, WHITE, 0.05)), stroke=GOLD.dark, stroke_width=3)
        + circle(15, 3, 11.5, stroke=GOLD.base, stroke_width=1.7)
    )


def hoops():
    return mirrored(
        ellipse(36, 23, 5.5, 8, stroke=GOLD.dark, stroke_width=3.2)
        + ellipse(36, 23, 5.5, 8, stroke=GOLD.base, stroke_width=1.8)
    )


def drop_earrings(tone):
    return mirrored(line("M35 15V23", GOLD.base, 1.2) + gem(35, 25, 2.4, tone))


def ear_stud():
    return gem(-36, 13, 1.4, tone_of("#bdf0ff"))


def freckles():
    return mirrored(
        "".join(circle(x, y, 0.75, "#b5603a") for x, y in ((13, 15), (17, 17.5), (20, 14.5), (23, 17), (9, 13.5)))
    )


def beauty_spot():
    return circle(15, 23, 1, OUTLINE)


def wrinkles():
    return mirrored(line("M26 4L30 3M26 7L29.5 8.5M10 12.5Q16 15 22 12", "#7a3a2a", 0.8, opacity=0.4))
