"""What the characters wear. Each outfit is drawn over the bare neck and shoulders."""
from cast.brush import disc, ink, solid, symmetric, tone_of
from kit.materials import sphere
from kit.palette import GOLD, SILVER
from kit.svg import around, circle, clip, ellipse, line, mirrored, path, place, polar

LINEN = tone_of("#f1eef6")
BARE_SHOULDERS = symmetric(
    "M0 30C4 30 8 30 10 30C10 40 10 47 15 50C26 54 42 53 48 66C51 76 52 86 52 96C30 96 16 96 0 96"
)
_COAT = symmetric("M0 56C6 55 11 50 13 45C24 51 44 51 51 63C55 74 56 86 56 96C30 96 16 96 0 96")
_SHIRT_FRONT = symmetric("M0 52C6 51 11 48 13 44C15 46 17 47 19 48C18 62 8 80 0 90")
_OPEN_NECK = symmetric("M0 68C6 62 11 54 13 45C15 46 17 47 19 48C18 62 8 80 0 90")


def _collar(tone):
    return mirrored(solid("M0 53L12 43L17 49L10 61Z", tone, 1))


def _lapels(tone):
    return mirrored(solid("M15 46L27 52L28 61L22 63L26 67L2 94C9 78 16 62 15 46Z", tone, 1.5))


def _blossom(x, y, tone):
    return place(around(ellipse(0, -2.6, 1.7, 2.2, tone.light), 5) + circle(0, 0, 1.2, tone.dark), x, y)


def _blossoms(tone):
    return mirrored("".join(_blossom(x, y, tone) for x, y in ((27, 60), (39, 63), (22, 73), (33, 74))))


def bow_tie(tone):
    return mirrored(solid("M0 55L12 49.5Q15 56 12 62.5L0 57Z", tone, 1.5)) + solid(disc(0, 56, 2.8, 3.2), tone, 1)


def necktie(tone):
    return solid("M-2.5 59L2.5 59L6 78L0 90L-6 78Z", tone, 1.5) + solid("M-4 53L4 53L2.8 60L-2.8 60Z", tone, 1)


def suit(tone, tie, shirt=LINEN):
    handkerchief = solid("M30 69L33 63L36 67L39 64L40 69Z", shirt, 1)
    return solid(_COAT, tone, 4) + solid(_SHIRT_FRONT, shirt) + _lapels(tone) + _collar(shirt) + tie + handkerchief


def open_jacket(tone, shirt):
    coat = mirrored(solid("M13 45C24 51 44 51 51 63C55 74 56 86 56 96L0 96L0 86Z", tone, 4))
    return coat + solid(_OPEN_NECK, shirt) + _lapels(tone)


def waistcoat(tone, tie, shirt=LINEN):
    front = "M18 48L33 52C33 66 36 80 40 96L0 96L0 82C9 72 16 60 18 48Z"
    return (
        solid(_COAT, shirt, 4)
        + mirrored(solid(front, tone) + line("M19.5 51C17 62 10 73 1 83", GOLD.base, 1.2))
        + _collar(shirt)
        + tie
    )


def neckerchief(tone):
    return solid("M-16 44Q0 54 16 44L19 51Q12 66 0 73Q-12 66 -19 51Z", tone) + line(
        "M-12 53Q0 61 12 53M-7 61Q0 66 7 61", ink(tone), 0.9, opacity=0.5
    )


def gown(tone):
    collarbones = mirrored(line("M5 57Q11 54 19 56", "#7a3a2a", 0.8, opacity=0.3))
    bodice = symmetric("M0 75C8 68 20 68 25 53C28 53 32 54 35 55C44 58 49 64 51 76C52 84 53 90 53 96C30 96 16 96 0 96")
    return collarbones + solid(bodice, tone, 3.5) + mirrored(line("M0 75C8 68 20 68 25 53.5", GOLD.base, 1.4))


def mandarin(tone, trim=GOLD):
    collar = "M0.5 57C2 51 7 49 12 42L15 50C12 55 6 58 0.5 57Z"
    frogs = "".join(line(f"M-6 {y}H6", trim.base, 1.8) + circle(0, y, 2, sphere(trim)) for y in (65, 73))
    return (
        solid(_COAT, tone, 4)
        + _blossoms(trim)
        + line("M0 57V96", ink(tone), 1)
        + frogs
        + mirrored(solid(collar, tone, 1.5) + path(collar, stroke=trim.base, stroke_width=1.2))
    )


def kimono(tone, trim):
    def band(offset, band_tone):
        return solid(f"M{11 + offset} {44 + offset / 2}l5 3L{-14 + offset} 92l-7 -3Z", band_tone, 1)

    fold = band(0, LINEN) + band(5, trim)
    return solid(_COAT, tone, 4) + _blossoms(LINEN) + place(fold, scale=(-1, 1)) + fold


def hoodie(tone):
    hood = symmetric("M0 55C8 53 13 47 14 39C24 36 35 42 34 51C30 61 12 66 0 66")
    return solid(_COAT, tone, 4) + solid(hood, tone, 3) + mirrored(line("M8 63Q10 70 8 77", LINEN.base, 1.8))


def striped_jersey(tone):
    stripes = "".join(line(f"M-60 {y - 5}Q0 {y + 7} 60 {y - 5}", tone.base, 3.4) for y in range(59, 90, 7))
    return solid(_COAT, LINEN, 4) + clip(stripes, path(_COAT))


def fur_stole(tone):
    tufts = "".join(
        disc(x, y, 8) for x, y in ((21, 53), (31, 56), (41, 61), (19, 63), (28, 66), (38, 71), (15, 73), (24, 77))
    )
    return mirrored(solid(tufts, tone, 3.5))


def epaulettes():
    return mirrored(solid("M27 50L46 55L44 61L26 56Z", GOLD, 1))


def beads(tone=SILVER, drop=14):
    """A necklace that hangs `drop` below the sides of the neck."""
    places = (polar(0, 0, 1, degrees) for degrees in range(96, 270, 14))
    return "".join(
        circle(14.5 * x, 47 + drop * y, 2.2, sphere(tone), stroke=tone.dark, stroke_width=0.5) for x, y in places
    )
