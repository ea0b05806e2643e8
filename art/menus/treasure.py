"""Coins and chips in quantity, and what holds them. Everything stands on the origin."""
import math
import random
from typing import NamedTuple

from icons import chip, coin_face
from kit.chips import chip_stack
from kit.materials import edged, gloss, lacquer, light_pool, metal, metal_face, sphere, turned_metal
from kit.palette import AMBER, AMETHYST, BLACK, BRONZE, GOLD, INK, JADE, RUBY, SAPPHIRE, SILVER, SLATE, Tone, darken
from kit.svg import across, around, circle, ellipse, line, linear, mirrored, path, place, polygon, radial, rect, star

WOOD = Tone("#d08a4a", "#8c4c20", "#40200c")
COIN_EDGE = Tone(GOLD.light, "#f0b42c", AMBER.dark)
FORESHORTENING = 0.46
CYLINDER_SHADE = across((0, BLACK, 0.5), (0.3, BLACK, 0), (0.5, BLACK, 0), (1, BLACK, 0.6))

# A hoard is the tones its pieces come in: gold ones are coins, all others chips.
COINS = (GOLD,)
CHIPS = (RUBY, SAPPHIRE, RUBY, JADE, RUBY, AMBER)


def _lying_coin(radius):
    depth, thickness = radius * FORESHORTENING, radius * 0.25
    side = f"M{-radius} 0v{thickness}a{radius} {depth} 0 0 0 {2 * radius} 0v{-thickness}Z"
    return path(side, turned_metal(COIN_EDGE), stroke=AMBER.dark, stroke_width=radius / 28) + place(
        coin_face(radius), scale=(1, FORESHORTENING)
    )


def coin_stack(radius, count):
    """Coins piled by hand, so never quite straight."""
    chance = random.Random(count)
    return "".join(
        place(_lying_coin(radius), chance.uniform(-0.06, 0.06) * radius, -level * radius / 4) for level in range(count)
    )


def tumbling(radius, tone=GOLD, openness=0.75):
    """One piece seen at an angle, about the origin; `openness` is 1 when it faces the eye."""
    rim = ellipse(
        0,
        radius * 0.3 * (1.15 - openness),
        radius,
        radius * openness,
        tone.dark,
        stroke=darken(tone.dark, 0.4),
        stroke_width=radius / 16,
    )
    return rim + place(coin_face(radius) if tone == GOLD else chip(radius, tone), scale=(1, openness))


def contact_shadow(half_width):
    return light_pool(0, 2, half_width * 1.3, half_width * 0.26, BLACK, 0.85)


def stacks(radius, *piles):
    """Stacks listed back to front as (x, y, count, tone)."""

    def stack(count, tone):
        pieces = coin_stack(radius, count) if tone == GOLD else chip_stack(radius, tone, count)
        return contact_shadow(radius * 1.5) + place(pieces, 0, -radius / 4)

    return "".join(place(stack(count, tone), x, y) for x, y, count, tone in piles)


def heap(half_width, height, hoard=COINS, radius=12):
    chance = random.Random(half_width + height)
    drawing = path(f"M{-half_width} 0Q0 {-height * 1.5} {half_width} 0Z", hoard[0].dark)
    rows = max(2, round(height / radius * 1.5))
    for row in range(rows):
        share = (row + 0.5) / rows
        reach = (half_width - radius * 0.7) * share**0.75
        count = math.ceil(reach / radius * 1.5) + (row > 0)
        for i in chance.sample(range(count), count):
            x = reach * (2 * i / (count - 1) - 1) if count > 1 else 0
            y = -height * (1 - share) + chance.uniform(-0.25, 0.25) * radius
            drawing += place(
                tumbling(radius, chance.choice(hoard), chance.uniform(0.5, 0.85)),
                x,
                y,
                turn=x / half_width * 30 + chance.uniform(-22, 22),
            )
    return drawing


def pouch(hoard, cloth):
    sack = path("M-19-50C-46-34-52 2-24 2H24C52 2 46-34 19-50Z", sphere(cloth), stroke=darken(cloth.dark, 0.3))
    folds = mirrored(line("M-12-48C-24-38-29-26-28-16", cloth.dark, 2, opacity=0.55))
    collar = path("M-18-48L-32-66Q-22-58-13-62Q0-55 13-62Q22-58 32-66L18-48Z", lacquer(cloth), stroke=cloth.dark)
    cord = rect(-22, -52, 44, 6, 3, metal_face(), **edged()) + line(
        "M14-48Q27-42 25-30M14-48Q18-40 15-34", GOLD.base, 2.5
    )
    return (
        contact_shadow(44)
        + ellipse(0, -65, 32, 8, cloth.dark)
        + place(heap(29, 17, hoard, 11), 0, -60)
        + sack
        + folds
        + collar
        + cord
        + star(-2, -21, 13, 6, 5, metal_face())
    )


def _hoop(y, half_width, tone, width=5):
    curve = f"M{-half_width} {y}Q0 {y + 11} {half_width} {y}"
    return line(curve, darken(tone.dark, 0.4), width + 1.5) + line(curve, turned_metal(tone), width)


def bucket(hoard):
    pail = path("M-38-52Q0-41 38-52L29-2Q0 8-29-2Z", turned_metal(SILVER), stroke=SLATE.dark)
    handle = line("M-37-42C-30-8 30-8 37-42", SLATE.dark, 5) + line("M-37-42C-30-8 30-8 37-42", GOLD.base, 3)
    return (
        contact_shadow(38)
        + place(heap(38, 26, hoard), 0, -48)
        + pail
        + _hoop(-52, 38, GOLD)
        + _hoop(-4, 29, GOLD, 4)
        + handle
        + mirrored(circle(-37, -42, 4, sphere(GOLD), **edged()))
    )


def barrel(hoard):
    staves = "".join(line(f"M{x}-56Q{x * 1.35}-28 {x * 0.94} 3", WOOD.dark, 1.2) for x in (-25, -13, 0, 13, 25))
    cask = path("M-36-60Q0-49 36-60Q49-30 34-1Q0 10-34-1Q-49-30-36-60Z", turned_metal(WOOD), stroke=WOOD.dark)
    return (
        contact_shadow(44)
        + place(heap(37, 23, hoard), 0, -56)
        + cask
        + staves
        + _hoop(-60, 36, WOOD)
        + _hoop(-44, 40, GOLD)
        + _hoop(-16, 39, GOLD)
    )


def wagon(hoard):
    box = polygon([(-60, -52), (60, -52), (50, -13), (-50, -13)], lacquer(WOOD), stroke=WOOD.dark)
    planks = line("M-56-38H56M-53-26H53", WOOD.dark, 1.2)
    straps = mirrored(polygon([(-60, -52), (-51, -52), (-42, -13), (-50, -13)], metal(), **edged()))
    wheel = (
        circle(0, 0, 14, INK, **edged(width=6))
        + around(line("M0 0V-13", BRONZE.base, 2.2), 8)
        + circle(0, 0, 14, stroke=metal(), stroke_width=4)
        + circle(0, 0, 4.5, sphere(GOLD))
    )
    return (
        contact_shadow(58)
        + place(heap(58, 32, hoard), 0, -52)
        + box
        + planks
        + straps
        + rect(-64, -56, 128, 8, 3, metal_face(), **edged())
        + mirrored(place(wheel, -28, -12))
    )


def ingot():
    return polygon([(-19, -13), (19, -13), (24, 0), (-24, 0)], linear("#ffd24a", AMBER.base), **edged()) + polygon(
        [(-14, -20), (20, -20), (19, -13), (-19, -13)], GOLD.light, **edged()
    )


def mountain():
    bars = "".join(place(ingot(), x, y, 0.95) for x, y in ((-23, 6), (23, 6), (0, -9)))
    return (
        contact_shadow(70)
        + place(heap(74, 84), 0, -2)
        + mirrored(stacks(13, (-62, 0, 7, GOLD), (-52, 6, 3, GOLD)))
        + bars
    )


class Chest(NamedTuple):
    """A treasure chest 170 wide. Unlike the rest, its parts lie about the middle of the lid's seam."""

    wood: Tone
    gem: Tone

    def body(self):
        shell = "M-82 0H82L75 72H-75Z"
        planks = line("M-80 25H80M-78 48H78", self.wood.dark, 2, opacity=0.7)
        straps = mirrored(path("M-60 0H-42L-39 72H-56Z", turned_metal(), **edged()) + _rivets((-50, 24), (-49, 48)))
        lock = (
            path("M-19-6H19V24Q19 38 0 46Q-19 38-19 24Z", metal_face(), **edged())
            + circle(0, 17, 11, sphere(self.gem), **edged(width=2))
            + ellipse(-2, 12, 6, 4, gloss(0.9))
        )
        return (
            path(shell, lacquer(self.wood), stroke=darken(self.wood.dark, 0.4), stroke_width=2)
            + planks
            + path(shell, CYLINDER_SHADE)
            + straps
            + rect(-80, 63, 160, 14, 4, metal_face(), **edged())
            + rect(-86, -1, 172, 12, 4, metal_face(), **edged())
            + lock
        )

    def lid(self):
        dome = "M-82 0C-84-40-74-62-54-62H54C74-62 84-40 82 0Z"
        planks = line("M-80-27H80M-74-47H74", self.wood.dark, 2, opacity=0.6)
        straps = mirrored(
            path("M-60 0C-61-34-56-56-46-64H-30C-39-54-43-32-42 0Z", turned_metal(), **edged())
            + _rivets((-51, -24), (-46, -46))
        )
        return (
            path(dome, lacquer(self.wood), stroke=darken(self.wood.dark, 0.4), stroke_width=2)
            + planks
            + path(dome, CYLINDER_SHADE)
            + rect(-58, -57, 116, 14, 7, gloss(0.5))
            + straps
            + rect(-86, -12, 172, 12, 4, metal_face(), **edged())
            + rect(-13, -22, 26, 22, 5, metal_face(), **edged())
        )

    def raised_lid(self):
        lining = radial(GOLD.light, self.wood.base, self.wood.dark, centre=(0.5, 1), radius=0.95)
        inside = "M-72-6L-84-78Q-84-92-66-96Q0-108 66-96Q84-92 84-78L72-6Z"
        return (
            path(inside, **edged(width=13))
            + path(inside, lining, stroke=metal(), stroke_width=10)
            + rect(-13, -114, 26, 20, 5, metal_face(), **edged())
        )

    def contents(self):
        return place(heap(78, 34, COINS * 9 + CHIPS[:4], 15), 0, -2)

    def shut(self):
        return self.lid() + self.body()

    def open(self):
        return self.raised_lid() + self.contents() + self.body()


def _rivets(*points):
    return "".join(circle(x, y, 3.2, sphere(GOLD), stroke=GOLD.dark, stroke_width=0.8) for x, y in points)


FREE_BOX = Chest(RUBY, JADE)
MISSION_BOX = Chest(AMETHYST, SAPPHIRE)
