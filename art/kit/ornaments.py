"""Wreaths, ribbons, medals and the crown. Each is drawn about the origin."""
from kit.lettering import text
from kit.materials import edged, lacquer, metal, metal_face, polished, sphere, turned_metal
from kit.palette import GOLD, JADE, RUBY, SAPPHIRE, WHITE, darken
from kit.svg import across, arc, circle, ellipse, line, mirrored, path, place, polar, polygon, rect, shadow, star


def laurel(radius, tone=GOLD, start=165, end=55, leaves=7):
    """A wreath, open at the top."""
    length = radius * (start - end) / leaves / 36
    leaf = place(path("M0 0Q-9-12 0-26Q9-12 0 0Z", metal_face(tone), **edged(tone)), scale=length / 26)
    angles = [end + (start - end) * (i + 1) / leaves for i in range(leaves)]
    sprigs = "".join(
        place(leaf, *polar(0, 0, radius, angle), turn=angle - 90 + lean) for angle in angles for lean in (32, -26)
    )
    return mirrored(line(arc(0, 0, radius, end + 12, start + 8), tone.base, radius / 30) + sprigs)


def ribbon(width, height, tone=RUBY):
    """A banner with folded, forked tails, which make it about 1.3 heights wider than `width`."""
    right, edge, drop = width / 2, height / 2, height * 0.22
    fold, tip = right - height * 0.45, right + height * 0.62
    tail = path(
        f"M{fold} {drop - edge}H{tip}L{tip - height * 0.3} {drop}L{tip} {drop + edge}H{fold}Z",
        across(tone.dark, tone.base),
        stroke=GOLD.base,
        stroke_width=1.5,
    )
    crease = path(f"M{fold} {edge}H{right}L{fold} {edge + drop}Z", darken(tone.dark, 0.5))
    shade = across((0, tone.dark, 0.7), (0.2, tone.dark, 0), (0.8, tone.dark, 0), (1, tone.dark, 0.7))
    front = (
        rect(-right, -edge, width, height, 2, lacquer(tone))
        + rect(-right, -edge, width, height, 2, shade)
        + "".join(rect(-right, y, width, 3, 1, polished()) for y in (-edge, edge - 3))
    )
    return shadow(mirrored(tail + crease) + front, 3, 3)


def medal(mark, tone=GOLD):
    """A fluted disc of radius 27 on two tails, struck with the character `mark`."""
    tails = mirrored(polygon([(-19, 11), (-3, 19), (-11, 35), (-15, 28), (-25, 29)], lacquer(RUBY), stroke=RUBY.dark))
    disc = star(0, 0, 27, 24, 16, metal(tone), **edged(tone)) + circle(
        0, 0, 19.5, metal_face(tone), stroke=tone.dark, stroke_width=1.2
    )
    figure = text(mark, 0, 1.2, 29, WHITE) + text(mark, 0, 0, 29, darken(tone.dark, 0.45))
    return shadow(tails + disc, 1, 1) + figure


def _jewel(x, y, radius, tone):
    return (
        circle(x, y, radius + 2, metal(), **edged(width=1.5))
        + circle(x, y, radius, sphere(tone))
        + ellipse(x - radius * 0.3, y - radius * 0.4, radius * 0.35, radius * 0.22, WHITE, opacity=0.85)
    )


def crown():
    """170 wide and 120 high."""
    velvet = path("M-58 10C-62 -44 62 -44 58 10Z", sphere(RUBY), stroke=RUBY.dark)
    points = (
        "M-56 40L-76 -22Q-56 0 -46 -2Q-38 -10 -38 -36Q-28 -10 -19 -9Q-8 -14 0 -48"
        "Q8 -14 19 -9Q28 -10 38 -36Q38 -10 46 -2Q56 0 76 -22L56 40Z"
    )
    engraving = place(path(points, stroke=GOLD.light, stroke_width=1.2, opacity=0.7), 0, 5, (0.9, 0.78))
    pearls = "".join(
        circle(x, y, radius, sphere(GOLD), **edged(width=1.5)) for x, y, radius in ((76, -25, 6.5), (38, -39, 6.5))
    )
    band = path("M-60 32Q0 22 60 32Q64 41 58 50Q0 41 -58 50Q-64 41 -60 32Z", metal_face(), **edged(width=1.5))
    studs = mirrored(_jewel(22, 37, 3.4, JADE) + _jewel(44, 39, 3.4, RUBY)) + _jewel(0, 36, 3.4, RUBY)
    return (
        ellipse(0, 49, 57, 8, darken(RUBY.dark, 0.3), **edged(width=1.5))
        + velvet
        + path(points, turned_metal(), **edged(width=1.5))
        + engraving
        + mirrored(pearls + _jewel(37, 12, 5.5, SAPPHIRE))
        + circle(0, -51, 8, sphere(GOLD), **edged(width=1.5))
        + _jewel(0, 6, 10, RUBY)
        + band
        + studs
    )
