"""The manner in which all characters are drawn: inked outlines, lit from above.

Every piece of a character is drawn about the centre of the head, which is 68 wide and 86 high.
"""
import re

from kit.palette import WHITE, Tone, mix
from kit.svg import inner_edge, linear, path

OUTLINE = "#24101c"
SHADE = "#2a1440"

# Soft edges are slow to draw, and on a thinner piece they would not be seen.
_LEAST_MODELLED_DEPTH = 3


def tone_of(colour):
    """A colour with a warm light and a cool shadow."""
    return Tone(mix(colour, "#fff6e6", 0.34), colour, mix(colour, SHADE, 0.42))


def ink(tone):
    return mix(tone.dark, OUTLINE, 0.62)


def symmetric(half):
    """Closes path data of cubic curves, which starts and ends at x = 0, with its own reflection."""
    numbers = [float(number) for number in re.findall(r"-?[\d.]+", half)]
    points = list(zip(numbers[::2], numbers[1::2]))
    return half + "C" + " ".join(f"{-x:g} {y:g}" for x, y in reversed(points[:-1])) + "Z"


def disc(x, y, radius_x, radius_y=None):
    """The path data of a circle or an ellipse."""
    half = f"a{radius_x} {radius_y or radius_x} 0 0 1"
    return f"M{x - radius_x:.2f} {y:.2f}{half} {2 * radius_x} 0{half} {-2 * radius_x} 0Z"


def solid(data, tone, depth=2.5):
    """Path data as a rounded, outlined volume. Overlapping pieces of it merge into one."""
    paint = linear((0, mix(tone.base, tone.light, 0.5)), (0.45, tone.base), (1, mix(tone.base, tone.dark, 0.4)))
    body = path(data, paint)
    inked = path(data, stroke=ink(tone), stroke_width=2.2) + body
    if depth < _LEAST_MODELLED_DEPTH:
        return inked
    return (
        inked
        + inner_edge(body, tone.dark, depth * 0.5, 0.8, dx=-depth * 0.6, dy=-depth * 0.8)
        + inner_edge(body, mix(tone.light, WHITE, 0.25), depth * 0.2, 0.6, dx=depth * 0.3, dy=depth * 0.5)
    )
