"""The room behind the menus, and the splash that first shows it."""
import random

from kit.cards import card_face, card_shape
from kit.chips import ONYX, chip
from kit.lettering import SERIF, in_every_language, text, title, words
from kit.materials import fading, felt, glint, lattice, light_pool, metal_face, polished, rays
from kit.ornaments import crown, laurel
from kit.palette import AMBER, AMETHYST, BLACK, CHANNELS, GOLD, JADE, MIDNIGHT, NAVY, RUBY, SAPPHIRE, STEEL
from kit.picture import SCREEN_HEIGHT, SCREEN_WIDTH, Picture, centred
from kit.suits import HEARTS, SPADES, SUITS, pip
from kit.svg import across, around, circle, line, linear, mirrored, path, place, radial, rect
from menus.treasure import stacks, tumbling

MIDDLE = SCREEN_WIDTH / 2
NAME = words("BACCARAT", "百家乐", "百家樂", "バカラ")
TAGLINE = words("TABLES & TOURNAMENTS", "经典牌桌 · 巅峰锦标赛", "經典牌桌 · 巔峰錦標賽", "テーブル＆トーナメント")


def backdrop(*drawings):
    return Picture(SCREEN_WIDTH, SCREEN_HEIGHT, "".join(drawings))


def wash(paint):
    return rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, paint)


def wall(lamp_height):
    return (
        wash(linear(MIDNIGHT, NAVY.base, MIDNIGHT))
        + light_pool(MIDDLE, lamp_height, 560, 620, "#2f62c4", 0.8)
        + wash(lattice(STEEL.light, 0.06, 56))
    )


def bokeh(count, top, bottom):
    """Far lamps, out of focus."""
    chance = random.Random(count)

    def lamp():
        colour, strength = chance.choice((GOLD.base, GOLD.light, AMBER.light, SAPPHIRE.light)), chance.uniform(
            0.08, 0.3
        )
        disc = radial((0, colour, strength * 0.7), (0.8, colour, strength), (1, colour, 0))
        return circle(chance.uniform(0, SCREEN_WIDTH), chance.uniform(top, bottom), chance.uniform(4, 20), disc)

    return "".join(lamp() for _ in range(count))


def _sweep(y, rise):
    return f"M-60 {y + rise}Q{MIDDLE} {y - rise} {SCREEN_WIDTH + 60} {y + rise}"


def table_edge(y, rise, lamp):
    """The far side of a table, its rail cresting at y. `lamp` is how far down the felt is brightest, from 0 to 1."""
    cloth = felt(_sweep(y, rise) + f"V{SCREEN_HEIGHT}H-60Z", CHANNELS[0].felt, (0.5, lamp), 0.62)
    shade = "".join(line(_sweep(y + 10, rise), BLACK, width, opacity=0.1) for width in (50, 40, 30, 22))
    leather = "".join(
        line(_sweep(y - lift, rise), colour, width)
        for lift, colour, width in (
            (0, MIDNIGHT, 30),
            (2, NAVY.base, 22),
            (4, NAVY.light, 12),
            (6, fading(STEEL.light, 0.6), 3),
        )
    )
    piping = line(_sweep(y + 15, rise) + _sweep(y - 15, rise), polished(), 3)
    return cloth + shade + leather + piping + line(_sweep(y + 40, rise), GOLD.base, 1.2, opacity=0.45)


def vignette(strength):
    return wash(radial((0.5, BLACK, 0), (1, BLACK, strength), radius=0.76))


def fan(cards, spread, radius=150):
    """Cards, given as (suit, rank), held about the origin."""
    shade = place("".join(card_shape(-reach, BLACK, opacity=0.07) for reach in range(1, 6)), -1, 2)
    return "".join(
        place(place(shade + card_face(*card), 0, -radius), 0, radius, turn=(i - (len(cards) - 1) / 2) * spread)
        for i, card in enumerate(cards)
    )


def _curtain():
    """The left-hand drape, gathered by a gold cord."""

    def fold(reach):
        velvet = across((0, "#1c030a"), (0.62, "#3a0612"), (0.88, "#8f1428"), (1, "#4a0816"))
        return place(path("M-9-4H150C140 260 90 470 30 590Q66 690 72 860H-9Z", velvet), scale=(reach, 1))

    cord = line("M-4 578Q18 600 36 586", GOLD.dark, 9) + line("M-4 577Q18 599 36 585", GOLD.base, 5)
    return "".join(fold(reach) for reach in (1, 0.78, 0.56, 0.34)) + cord


def _sunburst():
    sunset = radial(
        (0.25, GOLD.light), (0.45, AMBER.base), (0.62, "#a8381e", 0.85), (0.8, "#4a1440", 0.5), (1, NAVY.base, 0)
    )
    spokes = around(line("M0-232V-258", GOLD.base, 2) + place(line("M0-232V-246", GOLD.base, 1), turn=3), 60)
    rings = "".join(
        circle(0, 0, radius, stroke=GOLD.base, stroke_width=width) for radius, width in ((216, 1), (224, 3))
    )
    return circle(0, 0, 380, sunset) + rays(480, AMBER.light, 20, 0.5) + place(spokes + rings, opacity=0.9)


def _flying_money():
    coins = (
        (112, 452, 24, 0.6, -35),
        (540, 430, 20, 0.75, 30),
        (574, 668, 26, 0.55, 50),
        (160, 372, 13, 0.8, 20),
        (62, 690, 18, 0.8, -20),
        (478, 362, 12, 0.6, -40),
    )
    chips = (("10K", 82, 570, 40, -24), ("50", 562, 548, 36, 20))
    return "".join(
        place(tumbling(radius, GOLD, openness), x, y, turn=turn) for x, y, radius, openness, turn in coins
    ) + "".join(place(chip(radius, value), x, y, (1, 0.86), turn) for value, x, y, radius, turn in chips)


def _winnings():
    return (
        stacks(46, (96, 826, 11, SAPPHIRE), (548, 826, 12, RUBY), (186, 850, 7, ONYX), (456, 852, 8, AMETHYST))
        + stacks(50, (66, 904, 6, RUBY), (578, 906, 5, JADE), (506, 976, 4, AMBER))
        + stacks(36, (282, 868, 6, GOLD), (360, 874, 4, GOLD), (136, 980, 4, GOLD), (84, 1000, 2, GOLD))
    )


def splash():
    natural_nine = fan(((HEARTS, 9), (SPADES, 13)), 25, 110)
    suits = "".join(
        pip(suit, MIDDLE + (i - 1.5) * 54, 1062, 30, metal_face(), opacity=0.85) for i, suit in enumerate(SUITS)
    )
    rules = mirrored(rect(50, 1061, 150, 2, 0, across((0, GOLD.base, 0), (1, GOLD.base))), MIDDLE)
    glints = ((214, 404, 22), (492, 498, 16), (128, 716, 14), (536, 690, 12), (372, 826, 14), (420, 372, 9))
    return backdrop(
        wall(480),
        place(_sunburst(), MIDDLE, 590),
        bokeh(46, 20, 760),
        mirrored(_curtain(), MIDDLE),
        table_edge(760, 44, 0.3),
        vignette(0.7),
        light_pool(MIDDLE, 815, 230, 40, BLACK, 0.7),
        place(natural_nine, MIDDLE, 598, 2.1),
        _flying_money(),
        _winnings(),
        suits,
        rules,
        *(glint(*each) for each in glints),
    )


def splash_title(language):
    size, spacing = (100, 0) if language == "en" else (122, 14)
    crest = place(laurel(64, end=85, leaves=6) + place(crown(), 0, -4, 0.64), 0, -118, 0.74)
    tagline = text(
        TAGLINE[language], 0, 104, 23, GOLD.light, MIDNIGHT, 2, language=language, face=SERIF, spacing=3, fit=400
    )
    rules = "".join(rect(-260, y, 520, 2, 0, fading(GOLD.base)) for y in (82, 124))
    return centred(
        620,
        320,
        light_pool(0, 8, 310, 120, BLACK, 0.6),
        rect(-280, 82, 560, 44, 0, fading(MIDNIGHT, 0.85, 0.3)),
        crest,
        title(NAME[language], 0, 4, size, language=language, spacing=spacing, fit=560),
        rules,
        tagline,
        glint(-168, -32, 20),
        glint(160, 34, 14),
    )


def outputs():
    return {
        "ui/common/common_splash_bg.png": splash,
        **in_every_language("ui/common/common_splash_title@.png", splash_title),
    }
