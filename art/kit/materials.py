"""What things are made of: metal, lacquer, felt and light."""
from functools import cache

import numpy
from PIL import Image

from kit.palette import GOLD, WHITE, darken, lighten, mix
from kit.picture import embedded
from kit.svg import across, around, circle, ellipse, line, linear, path, pattern, place, polar, polygon, radial, star

GRAIN_TILE = 128


def metal(tone=GOLD):
    """Paint for rims and frames: polished, with bands of reflection."""
    return linear(
        (0, tone.light),
        (0.22, tone.base),
        (0.48, mix(tone.base, tone.dark, 0.65)),
        (0.62, tone.base),
        (0.8, mix(tone.base, tone.light, 0.6)),
        (1, tone.dark),
        start=(0.3, 0),
        end=(0.7, 1),
    )


def metal_face(tone=GOLD):
    """Paint for letters and plates: bright above, with a horizon just below the middle."""
    return linear(
        (0, lighten(tone.light, 0.5)),
        (0.42, mix(tone.light, tone.base, 0.5)),
        (0.56, tone.base),
        (0.8, mix(tone.base, tone.dark, 0.25)),
        (1, mix(tone.base, tone.light, 0.35)),
    )


def lacquer(tone):
    """Paint for a coloured surface lit from above."""
    return linear((0, mix(tone.base, tone.light, 0.55)), (0.45, tone.base), (1, mix(tone.base, tone.dark, 0.75)))


def sphere(tone):
    """Paint for a bead or gem."""
    return radial((0, tone.light), (0.5, tone.base), (1, tone.dark), centre=(0.42, 0.28), radius=0.8)


def gloss(strength=0.35):
    """Paint for the reflection on the upper half of something shiny."""
    return linear((0, WHITE, strength), (1, WHITE, strength * 0.12))


@cache
def grain(strength=0.06):
    """Paint that lays a fine grain over whatever is beneath."""
    noise = numpy.random.RandomState(9).normal(size=(GRAIN_TILE, GRAIN_TILE))
    layers = numpy.dstack(
        [(noise > 0) * 255, numpy.minimum(abs(noise) * strength * numpy.where(noise > 0, 110, 255), 255)]
    )
    tile = embedded(Image.fromarray(layers.astype(numpy.uint8), "LA"), GRAIN_TILE, GRAIN_TILE)
    return pattern(tile, GRAIN_TILE, GRAIN_TILE)


def felt(outline, tone, centre=(0.5, 0.42), radius=0.7):
    """Path data covered in cloth, under a lamp that hangs over `centre`."""
    lit = radial((0, tone.light), (0.55, tone.base), (1, tone.dark), centre=centre, radius=radius)
    return path(outline, lit) + path(outline, grain())


def turned_metal(tone=GOLD):
    """Paint for an upright cylinder or cup."""
    return across(
        (0, tone.dark),
        (0.14, tone.base),
        (0.32, tone.light),
        (0.55, tone.base),
        (0.88, tone.dark),
        (1, mix(tone.dark, tone.base, 0.5)),
    )


def polished(tone=GOLD):
    """Paint for a long metal line, brightest in the middle."""
    return across(tone.dark, tone.base, tone.light, tone.base, tone.dark)


def fading(colour, opacity=1, solid=0.5):
    """Paint that is clear at both ends and full from `solid` of the way in."""
    return across((0, colour, 0), (solid, colour, opacity), (1 - solid, colour, opacity), (1, colour, 0))


def lattice(colour, opacity, pitch=44):
    """Paint of a quilted wall: diagonal seams with a stud at each crossing."""
    half = pitch / 2
    seams = line(f"M0 {half}L{half} 0L{pitch} {half}L{half} {pitch}Z", colour, 1, opacity=opacity)
    return pattern(seams + star(half, half, pitch / 9, pitch / 28, 4, colour, opacity=opacity * 1.6), pitch, pitch)


def edged(tone=GOLD, width=1):
    """The style of the dark line round a piece of metal."""
    return {"stroke": darken(tone.dark, 0.45), "stroke_width": width}


def light_pool(x, y, radius_x, radius_y, colour, opacity=1):
    """A soft spot of light (or, in black, of shade) that needs no blur."""
    falloff = [
        (offset, colour, opacity * level) for offset, level in ((0, 1), (0.3, 0.66), (0.6, 0.24), (0.82, 0.06), (1, 0))
    ]
    return ellipse(x, y, radius_x, radius_y, radial(*falloff))


def sparkle(radius, colour=GOLD.light):
    """A four-pointed glint about the origin: thin, so that it stays a star when its light is added to gold."""
    spikes = star(0, 0, radius, radius * 0.13, 4, radial(WHITE, WHITE, colour))
    return light_pool(0, 0, radius * 0.6, radius * 0.6, colour, 0.6) + place(spikes, scale=0.45, turn=45) + spikes


def glint(x, y, radius):
    return place(sparkle(radius), x, y)


def rays(radius, colour=GOLD.light, count=12, opacity=0.8):
    """A sunburst about the origin that fades outwards."""
    fade = radial(
        (0, colour, opacity), (0.5, colour, opacity * 0.45), (1, colour, 0), centre=(0, 0), radius=radius, absolute=True
    )
    half = 80 / count
    return around(polygon([(0, 0), polar(0, 0, radius, -half), polar(0, 0, radius, half)], fade), count)


def light_ring(radius, colour, thickness=0.25):
    """A soft ring about the origin, for shock waves and halos; `thickness` is a share of the radius."""
    crest = 1 - thickness / 2
    return circle(
        0,
        0,
        radius,
        radial(
            (1 - thickness * 1.4, colour, 0),
            (crest - 0.03, colour, 0.75),
            (crest, lighten(colour, 0.7)),
            (crest + 0.03, colour, 0.6),
            (1, colour, 0),
        ),
    )
