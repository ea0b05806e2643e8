"""The ornaments of a tournament. Each is drawn about the origin."""
import icons
from kit.materials import lacquer, light_pool, metal, metal_face, rays, sphere
from kit.palette import AMBER, GOLD, INK, JADE, RUBY, SAPPHIRE, WHITE, darken
from kit.picture import centred
from kit.svg import across, circle, clip, ellipse, mirrored, path, place, rect, shadow, star
from kit.widgets import inset, panel
from table import motion

GILT_EDGE = {"stroke": darken(GOLD.dark, 0.45), "stroke_width": 1.5}


def jewel(x, y, radius, tone):
    return (
        circle(x, y, radius + 2, metal(), **GILT_EDGE)
        + circle(x, y, radius, sphere(tone))
        + ellipse(x - radius * 0.3, y - radius * 0.4, radius * 0.35, radius * 0.22, WHITE, opacity=0.85)
    )


def crown():
    """170 wide and 120 high."""
    velvet = path("M-58 10C-62 -44 62 -44 58 10Z", sphere(RUBY), stroke=RUBY.dark)
    points = "M-56 40L-76 -22Q-56 0 -46 -2Q-38 -10 -38 -36Q-28 -10 -19 -9Q-8 -14 0 -48Q8 -14 19 -9Q28 -10 38 -36Q38 -10 46 -2Q56 0 76 -22L56 40Z"
    engraving = place(path(points, stroke=GOLD.light, stroke_width=1.2, opacity=0.7), 0, 5, (0.9, 0.78))
    pearls = "".join(
        circle(x, y, radius, sphere(GOLD), **GILT_EDGE) for x, y, radius in ((76, -25, 6.5), (38, -39, 6.5))
    )
    band = path("M-60 32Q0 22 60 32Q64 41 58 50Q0 41 -58 50Q-64 41 -60 32Z", metal_face(), **GILT_EDGE)
    studs = mirrored(jewel(22, 37, 3.4, JADE) + jewel(44, 39, 3.4, RUBY)) + jewel(0, 36, 3.4, RUBY)
    return (
        ellipse(0, 49, 57, 8, darken(RUBY.dark, 0.3), **GILT_EDGE)
        + velvet
        + path(points, icons.turned_metal(), **GILT_EDGE)
        + engraving
        + mirrored(pearls + jewel(37, 12, 5.5, SAPPHIRE))
        + circle(0, -51, 8, sphere(GOLD), **GILT_EDGE)
        + jewel(0, 6, 10, RUBY)
        + band
        + studs
    )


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
    braid = across(GOLD.dark, GOLD.base, GOLD.light, GOLD.base, GOLD.dark)
    front = (
        rect(-right, -edge, width, height, 2, lacquer(tone))
        + rect(-right, -edge, width, height, 2, shade)
        + "".join(rect(-right, y, width, 3, 1, braid) for y in (-edge, edge - 3))
    )
    return shadow(mirrored(tail + crease) + front, 3, 3)


def plaque(width, height, light_y, radius=30):
    """A panel in a double gold frame, with a sunburst behind the point `light_y` below its centre."""
    box = (-width / 2, -height / 2, width, height, radius)
    burst = light_pool(0, 0, width * 0.55, width * 0.5, SAPPHIRE.base, 0.65) + rays(
        width * 0.6, SAPPHIRE.light, 20, 0.3
    )
    stud = star(width / 2 - 29, 29 - height / 2, 8, 3, 4, metal_face())
    return (
        shadow(panel(*box, rim=7), 6, 6, 0.7, INK)
        + clip(place(burst, 0, light_y), rect(*inset(*box, 8)))
        + rect(*inset(*box, 14), stroke=GOLD.base, stroke_width=1.2, opacity=0.55)
        + mirrored(stud)
    )


def sunburst(radius, count=14, opacity=0.9):
    return centred(2 * radius, 2 * radius, rays(radius, AMBER.light, count, opacity))


def add_glints(skeleton, parent, places):
    """Adds a glint at each (x, y, size) and returns their names."""
    return [
        motion.add_glint(skeleton, f"glint_{number}", round(26 * size), parent, x, y)
        for number, (x, y, size) in enumerate(places)
    ]


def twinkle_in_turn(animation, glints, start, end, length=0.5):
    for number, glint in enumerate(glints):
        motion.twinkle(animation, glint, start + (end - start - length) * number / (len(glints) - 1), length)
