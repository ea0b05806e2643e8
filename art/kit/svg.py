"""Shapes, paints and effects. A drawing is a string of SVG, and drawings stack with `+`.

The origin is at the top left, y points down and angles are in degrees clockwise.
Style keywords are SVG's own with "_" for "-": fill, stroke, stroke_width, opacity, ...
"""
import hashlib
import math
import re

from kit.palette import BLACK

# Gradients, filters and clips are named after their content, so equal ones are shared and none collide.
_definitions = {}


def _value(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, content="", **attributes):
    pairs = "".join(
        f' {name.replace("_", "-")}="{_value(value)}"' for name, value in attributes.items() if value is not None
    )
    return f"<{tag}{pairs}>{content}</{tag}>"


def define(tag, content, **attributes):
    """Registers a definition and returns the url() that refers to it."""
    name = "d" + hashlib.md5(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def definitions_for(drawing):
    found, waiting = {}, [drawing]
    while waiting:
        for name in re.findall(r"url\(#(d[0-9a-f]{12})\)", waiting.pop()):
            if name not in found:
                found[name] = _definitions[name]
                waiting.append(found[name])
    return "".join(found.values())


# Shapes


def _shape(tag, fill, style, **geometry):
    return element(tag, **geometry, fill=fill, **style)


def rect(x, y, width, height, radius=0, fill="none", **style):
    return _shape("rect", fill, style, x=x, y=y, width=width, height=height, rx=min(radius, width / 2, height / 2))


def circle(x, y, radius, fill="none", **style):
    return _shape("circle", fill, style, cx=x, cy=y, r=radius)


def ellipse(x, y, radius_x, radius_y, fill="none", **style):
    return _shape("ellipse", fill, style, cx=x, cy=y, rx=radius_x, ry=radius_y)


def path(data, fill="none", **style):
    return _shape("path", fill, style, d=data)


def line(data, stroke, width=1, **style):
    """Strokes path data with round ends and corners."""
    return path(data, stroke=stroke, stroke_width=width, **style)


def outline(points):
    """The path data of a closed polygon."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def polygon(points, fill="none", **style):
    return path(outline(points), fill, **style)


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y); 0 degrees is straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def arc(x, y, radius, start, end):
    """The path data of a clockwise arc; 0 degrees is straight up."""
    (x0, y0), (x1, y1) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x0:.2f} {y0:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x1:.2f} {y1:.2f}"


def star(x, y, outer, inner, points=5, fill="none", **style):
    corners = [polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)]
    return polygon(corners, fill, **style)


# Arrangement


def group(*drawings, **style):
    return element("g", "".join(drawings), **style)


def place(drawing, x=0, y=0, scale=1, turn=0, **style):
    """Scales (by a number or an (x, y) pair) and turns a drawing about its origin, then moves it to (x, y)."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale_x:.4f} {scale_y:.4f})"
    return group(drawing, transform=transform, **style)


def mirrored(drawing, x=0):
    """A drawing together with its reflection in the vertical line at x."""
    return drawing + place(drawing, 2 * x, 0, (-1, 1))


def around(drawing, count, start=0):
    """Copies of a drawing turned evenly about the origin."""
    return "".join(place(drawing, turn=start + 360 * i / count) for i in range(count))


def clip(drawing, shape):
    """Keeps what lies inside `shape`, which is one or more plain shapes (not a group)."""
    return group(drawing, clip_path=define("clipPath", shape))


def mask(drawing, stencil):
    """Keeps a drawing where `stencil` is white."""
    return group(drawing, mask=define("mask", stencil, maskUnits="userSpaceOnUse", **_EVERYWHERE))


# Paints. A stop is a colour, (offset, colour) or (offset, colour, opacity); bare colours are spread evenly.


def _stops(stops):
    def stop(offset, colour, opacity=1):
        return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)

    return "".join(
        stop(i / (len(stops) - 1), each) if isinstance(each, str) else stop(*each) for i, each in enumerate(stops)
    )


def _units(absolute):
    return "userSpaceOnUse" if absolute else None


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient from top to bottom of the shape, unless `start` and `end` say otherwise."""
    return define(
        "linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1], gradientUnits=_units(absolute)
    )


def across(*stops):
    """A gradient from left to right."""
    return linear(*stops, end=(1, 0))


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius, gradientUnits=_units(absolute))


def pattern(tile, width, height, turn=0):
    return define(
        "pattern", tile, width=width, height=height, patternUnits="userSpaceOnUse", patternTransform=f"rotate({turn})"
    )


# Effects. Each costs a pass over the whole picture, so on a large one prefer gradients.

_EVERYWHERE = {"x": -2000, "y": -2000, "width": 4000, "height": 4000}


def _filtered(drawing, *steps):
    return group(
        drawing,
        filter=define(
            "filter", "".join(steps), filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB", **_EVERYWHERE
        ),
    )


def _soft_alpha(radius, dx, dy):
    return element("feGaussianBlur", **{"in": "SourceAlpha"}, stdDeviation=radius) + element(
        "feOffset", dx=dx, dy=dy, result="soft"
    )


def _flood(colour, opacity, operator, within):
    return element("feFlood", flood_color=colour, flood_opacity=opacity) + element(
        "feComposite", in2=within, operator=operator
    )


def blur(drawing, radius):
    return _filtered(drawing, element("feGaussianBlur", stdDeviation=radius))


def halo(drawing, colour, radius, opacity=1, dx=0, dy=0):
    """A drawing's blurred silhouette alone."""
    return _filtered(drawing, _soft_alpha(radius, dx, dy), _flood(colour, opacity, "in", "soft"))


def shadow(drawing, radius=3, dy=3, opacity=0.55, colour=BLACK, dx=0):
    """A drawing over its soft shadow, which reaches about 2.5 x radius."""
    return halo(drawing, colour, radius, opacity, dx, dy) + drawing


def glow(drawing, colour, radius=6, opacity=1):
    return halo(drawing, colour, radius, opacity) + drawing


def inner_edge(drawing, colour, radius, opacity=1, dx=0, dy=0):
    """The light or shade alone that falls inside a drawing's edge; a positive dy puts it along the top."""
    return _filtered(
        drawing,
        _soft_alpha(radius, dx, dy),
        _flood(colour, opacity, "out", "soft"),
        element("feComposite", in2="SourceAlpha", operator="in"),
    )


def greyed(drawing, amount=1):
    return _filtered(drawing, element("feColorMatrix", type="saturate", values=1 - amount))
