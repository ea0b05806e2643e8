"""Panels, buttons and the small ornaments that the screens share."""
from kit.lettering import text
from kit.materials import gloss, lacquer, light_pool, metal, metal_face, rays, sphere
from kit.palette import BLACK, GOLD, INK, NAVY, SAPPHIRE, WHITE, darken, mix
from kit.picture import Picture
from kit.svg import across, circle, clip, ellipse, linear, mirrored, place, rect, shadow, star

BUTTON_MARGIN = 5


def inset(x, y, width, height, radius, by):
    """The arguments of a rounded rectangle that lies `by` inside another."""
    return x + by, y + by, width - 2 * by, height - 2 * by, max(radius - by, 0)


def panel(x, y, width, height, radius=18, tone=NAVY, trim=GOLD, rim=3):
    """A dark plate in a metal frame."""
    box = (x, y, width, height, radius)
    face = linear((0, mix(tone.base, tone.light, 0.6)), (0.3, tone.base), (1, tone.dark))
    return (
        rect(*box, metal(trim))
        + rect(*inset(*box, rim), face, stroke=darken(tone.dark, 0.5), stroke_width=1)
        + rect(*inset(*box, rim + 1.5), stroke=linear((0, WHITE, 0.28), (0.3, WHITE, 0.05), (1, WHITE, 0.03)))
    )


def well(x, y, width, height, radius=10, tone=NAVY):
    """A recess in a panel, for a value or a list."""
    floor = linear((0, darken(tone.dark, 0.55)), (min(0.5, 12 / height), darken(tone.dark, 0.2)), (1, tone.dark))
    return rect(
        x, y, width, height, radius, floor, stroke=linear((0, BLACK, 0.6), (1, tone.light, 0.9)), stroke_width=1.5
    )


def button_face(x, y, width, height, radius=14, tone=GOLD, trim=GOLD, rim=2.5):
    """A glossy, bevelled key in a metal rim, without its shadow."""
    box = (x, y, width, height, radius)
    left, top, inner_width, inner_height, inner_radius = inset(*box, rim + 1.5)
    return (
        rect(*box, metal(trim), stroke=darken(trim.dark, 0.5), stroke_width=0.8)
        + rect(
            *inset(*box, rim),
            metal_face(tone) if tone == GOLD else lacquer(tone),
            stroke=darken(tone.dark, 0.2),
            stroke_width=1
        )
        + rect(
            *inset(*box, rim + 1.2),
            stroke=linear((0, WHITE, 0.7), (0.5, WHITE, 0.08), (1, tone.light, 0.35)),
            stroke_width=1.2
        )
        + rect(left + 1, top, inner_width - 2, inner_height * 0.48, inner_radius, gloss(0.28))
    )


def caption(string, x, y, size, tone, **layout):
    """Lettering that reads well on a button of the given tone."""
    if tone == GOLD:
        return text(string, x, y + 1, size, GOLD.light, **layout) + text(string, x, y, size, "#3a2204", **layout)
    rim = darken(tone.dark, 0.3)
    return text(string, x, y + 1.5, size, rim, rim, 1.2, **layout) + text(string, x, y, size, WHITE, rim, 1.2, **layout)


def button(width, height, tone=GOLD, content="", radius=14, trim=GOLD):
    """A whole button image with its shadow; `content` is drawn about the centre of its face."""
    face_height = height - 2 * BUTTON_MARGIN - 1
    face = button_face(BUTTON_MARGIN, BUTTON_MARGIN - 1, width - 2 * BUTTON_MARGIN, face_height, radius, tone, trim)
    return Picture(
        width, height, shadow(face, 1.8, 2.5) + place(content, width / 2, BUTTON_MARGIN - 1 + face_height / 2)
    )


def medallion(radius, tone=NAVY, trim=GOLD, rim=3):
    """A round, domed face in a metal ring, about the origin."""
    inner = radius - rim
    return (
        circle(0, 0, radius, metal(trim), stroke=darken(trim.dark, 0.5), stroke_width=0.8)
        + circle(0, 0, inner, sphere(tone), stroke=INK, stroke_opacity=0.6, stroke_width=1)
        + ellipse(0, -inner * 0.45, inner * 0.72, inner * 0.48, gloss(0.25))
    )


def divider(x, y, width, tone=GOLD):
    """A rule that fades towards both ends, with a lozenge at its centre (x, y)."""
    fade = across((0, tone.base, 0), (0.5, tone.light), (1, tone.base, 0))
    return rect(x - width / 2, y - 0.75, width, 1.5, 0, fade) + star(x, y, 6, 3.2, 4, metal_face(tone))


def showcase(width, height, light_y, radius=30):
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
