"""Getting something: a box that opens, a present, the burst at a counter. And the spinner for waiting."""
import plistlib
import random
from functools import partial
from operator import methodcaller

from icons import chip, double_item, gold, icon, insurance_item
from kit import motion
from kit.lettering import title, words
from kit.materials import edged, lacquer, light_pool, light_ring, metal_face, rays, sparkle
from kit.ornaments import ribbon
from kit.palette import AMBER, BLACK, GOLD, NAVY, RUBY, SAPPHIRE
from kit.picture import centred
from kit.skeleton import IN, OUT, OVERSHOOT, SMOOTH, STEP, WIND_UP, Skeleton, skeleton_path
from kit.suits import SUITS, pip
from kit.svg import arc, circle, line, mirrored, path, place, polar, rect
from kit.widgets import panel
from menus.treasure import FREE_BOX, MISSION_BOX, tumbling

BOXES = {
    "free_box": (FREE_BOX, words("FREE BOX", "免费宝箱", "免費寶箱", "無料ボックス")),
    "mission_box": (MISSION_BOX, words("MISSION BOX", "任务宝箱", "任務寶箱", "ミッションボックス")),
}
CHEST_SCALE = 1.8
CHEST_HEIGHT = 77 * CHEST_SCALE  # from its foot to the lid's seam
CHEST_FOOT = -215
BOX_OPENS, BOX_ENDS = 1.3, 5.5
LATER_REWARDS = (2.2, 2.9, 3.6)  # the game shows the first at 1.5 s
BOX_GLINTS = ((-96, -40, 1.3), (110, -30, 1), (-150, 70, 1), (150, 96, 1.2), (20, -30, 1.4), (-130, -190, 0.9))
PRESENT_OPENS, PRESENT_ENDS = 0.45, 2.2


def add_burst(skeleton, radius, y=0):
    """The light behind a prize. The pictures are half size: they are soft enough to be stretched."""
    side, half = radius, radius / 2
    burst = skeleton.bone("burst", y=y, scale=2)
    skeleton.part(
        "rays",
        centred(side, side, rays(half, AMBER.light, 14, 1), light_pool(0, 0, half, half, AMBER.base, 0.8)),
        burst,
        additive=True,
    )
    skeleton.part("ring", centred(side, side, light_ring(half, GOLD.base)), burst, additive=True)


def play_burst(animation, start, end):
    animation.scale("rays", (start, 0), (start + 0.4, 1, OUT), (end - 0.15, 0.92)).spin(
        "rays", start, end, (start - end) * 24
    )
    animation.scale("ring", (start, 0.1), (start + 0.6, 1.1, OUT)).swap(
        "ring", (0, None), (start, "ring"), (start + 0.6, None)
    )
    animation.fade("ring", (start, 1), (start + 0.6, 0))


def add_spray(skeleton, count, radius, y=0):
    """Coins and chips to be thrown. Each hangs from a bone of its own, so that it can drift and fall at once."""
    pieces = [
        centred(2 * radius + 4, 2 * radius + 4, tumbling(radius, tone, 0.85))
        for tone in (GOLD, RUBY, GOLD, SAPPHIRE, GOLD)
    ]
    return [
        skeleton.part(f"piece{i}", pieces[i % len(pieces)], skeleton.bone(f"piece{i}_drift", y=y)) for i in range(count)
    ]


def _throw(animation, piece, start, reach, height, flight):
    end = start + flight
    animation.move(f"{piece}_drift", (start, 0, 0), (end, reach, 0))
    animation.move(
        piece,
        (start, 0, 0),
        (start + flight * 0.42, 0, height, (0.33, 0.67, 0.67, 1)),
        (end, 0, -height * 0.8, (0.33, 0, 0.67, 0.33)),
    )
    animation.spin(piece, start, end, -reach * 2).scale(piece, (start, 0.3), (start + 0.2, 1, OUT))
    animation.fade(piece, (0, 0), (start, 1, STEP), (end - 0.25, 1), (end, 0))


def spray(animation, pieces, start):
    chance = random.Random(start)
    for i, piece in enumerate(pieces):
        reach = chance.uniform(90, 320) * (-1) ** i
        _throw(animation, piece, start + chance.uniform(0, 0.15), reach, chance.uniform(100, 250), 1.2)


# The reward boxes


def _chest_pictures(part_of):
    return {name: centred(330, 430, place(part_of(chest), scale=CHEST_SCALE)) for name, (chest, _) in BOXES.items()}


def _box_banner(chest, phrase, language):
    return centred(
        500, 112, ribbon(380, 62, chest.wood), title(phrase[language], 0, -1, 38, language=language, fit=320)
    )


def _land_and_rattle(animation):
    animation.move(
        "chest",
        (0, 0, 620),
        (0.35, 0, 0, IN),
        (BOX_OPENS, 0, 0),
        (BOX_OPENS + 0.15, 0, 30, OUT),
        (BOX_OPENS + 0.35, 0, 0, IN),
    )
    animation.scale("floor", (0, 0.2), (0.35, 1, IN))
    animation.turn(
        "chest", (0.6, 0), *((0.67 + 0.07 * i, (2 + i * 0.7) * (-1) ** i, SMOOTH) for i in range(7)), (1.18, 0)
    )
    hiccups = [
        key
        for at in LATER_REWARDS
        for key in ((at - 0.2, 1), (at - 0.05, 1.05, 0.94, SMOOTH), (at + 0.25, 1, OVERSHOOT))
    ]
    animation.scale(
        "chest",
        (0.3, 0.9, 1.12),
        (0.42, 1.18, 0.8, OUT),
        (0.65, 1, OVERSHOOT),
        (1.05, 1),
        (BOX_OPENS - 0.02, 1.16, 0.8, SMOOTH),
        (BOX_OPENS + 0.1, 0.92, 1.14, OUT),
        (BOX_OPENS + 0.5, 1, OVERSHOOT),
        *hiccups,
    )


def _fling_open(animation, name):
    animation.swap("body", (0, name)).swap("lid", (0, name), (BOX_OPENS, None))
    for part in ("raised_lid", "contents"):
        animation.swap(part, (0, None), (BOX_OPENS, name)).scale(
            part, (BOX_OPENS, 1, 0.3), (BOX_OPENS + 0.3, 1, OVERSHOOT)
        )
    shimmer = [(BOX_OPENS + 0.7 * i, 0.35 if i % 2 else 0.65, SMOOTH) for i in range(1, 7)]
    animation.fade("glare", (0.6, 0), (BOX_OPENS, 1), *shimmer)
    animation.scale(
        "glare", (0.6, 0.8, 0.1), (BOX_OPENS, 1.3, 0.25), (BOX_OPENS + 0.1, 1.8, OUT), (BOX_OPENS + 0.7, 1, 0.7, SMOOTH)
    )


def box_opening():
    skeleton = Skeleton()
    mouth = CHEST_FOOT + CHEST_HEIGHT
    add_burst(skeleton, 340, mouth + 20)
    skeleton.part("floor", centred(440, 90, light_pool(0, 0, 220, 45, BLACK)), y=CHEST_FOOT)
    skeleton.bone("chest", y=CHEST_FOOT)
    for part in ("raised_lid", "contents", "lid", "body"):
        skeleton.part(part, _chest_pictures(methodcaller(part)), "chest", y=CHEST_HEIGHT)
    skeleton.part(
        "glare", centred(340, 220, light_pool(0, 0, 170, 110, GOLD.light)), "chest", y=CHEST_HEIGHT + 14, additive=True
    )
    pieces = add_spray(skeleton, 24, 21, mouth + 30)
    sparkles = motion.add_glints(skeleton, "root", BOX_GLINTS)
    banner = skeleton.part("banner", {name: partial(_box_banner, *box) for name, box in BOXES.items()}, y=380)
    for name in BOXES:
        for opening in skeleton.localised(name):
            _land_and_rattle(opening)
            _fling_open(opening, name)
            play_burst(opening, BOX_OPENS, BOX_ENDS)
            opening.swap(banner, (0, name)).scale(banner, (0.3, 0), (0.7, 1, OVERSHOOT))
            spray(opening, pieces[:12], BOX_OPENS)
            for i, at in enumerate(LATER_REWARDS):
                spray(opening, pieces[12 + 4 * i : 16 + 4 * i], at - 0.1)
            motion.twinkle_in_turn(opening, sparkles, BOX_OPENS, BOX_ENDS, 0.9)
    return skeleton


def reward_tag():
    """A plate for one reward. The game writes the amount on it, ending 75 right of the origin."""
    kinds = {"chip": chip, "gold": gold, "item1": double_item, "item2": insurance_item}
    skeleton = Skeleton()
    plate = skeleton.part("plate", centred(200, 56, panel(-99, -26, 198, 52, 26, NAVY, rim=2)), x=4)
    prize = skeleton.part("prize", {name: icon(draw, 68) for name, draw in kinds.items()}, x=-68)
    flash = skeleton.part("flash", centred(120, 120, light_ring(60, GOLD.base), sparkle(56)), x=-68, additive=True)
    for name in kinds:
        arrival = skeleton.animation(f"open_{name}").swap(prize, (0, name))
        arrival.move(prize, (0, 0, -200), (0.3, 0, 0, OUT)).scale(
            prize, (0, 0.4), (0.28, 1.4, OUT), (0.6, 1, OVERSHOOT)
        )
        arrival.scale(plate, (0.15, 0, 0.6), (0.45, 1, OVERSHOOT))
        arrival.fade(flash, (0.2, 0), (0.28, 1), (0.8, 0)).scale(flash, (0.2, 0.3), (0.8, 1.2, OUT))
    return skeleton


# Presents


def _gift_box():
    return rect(-46, -20, 92, 72, 5, lacquer(RUBY), stroke=RUBY.dark) + rect(
        -10, -20, 20, 72, 0, metal_face(), **edged()
    )


def _gift_lid():
    bow = mirrored(path("M0-36C14-70 50-60 36-42Q26-34 0-36Z", metal_face(), **edged())) + circle(
        0, -38, 8, metal_face(), **edged()
    )
    return (
        bow
        + rect(-53, -36, 106, 24, 5, lacquer(RUBY), stroke=RUBY.dark)
        + rect(-11, -36, 22, 24, 0, metal_face(), **edged())
    )


def present():
    """The game writes a greeting 110 above the origin and the amount 90 below it."""
    kinds = {"chip": chip, "gold": gold, "2x": double_item, "75": insurance_item}
    skeleton = Skeleton()
    add_burst(skeleton, 280, 8)
    pieces = add_spray(skeleton, 10, 15)
    prize = skeleton.part("prize", {name: icon(draw, 150) for name, draw in kinds.items()}, y=8)
    gift = skeleton.bone("gift")
    box, lid = (
        skeleton.part(name, centred(120, 130, draw()), gift) for name, draw in (("box", _gift_box), ("lid", _gift_lid))
    )
    sparkles = motion.add_glints(skeleton, "root", ((-52, 56, 1), (62, 24, 0.9), (-40, -30, 0.8)))
    opens, leaves = PRESENT_OPENS, PRESENT_ENDS - 0.25
    for name in kinds:
        giving = skeleton.animation(name).swap(prize, (0, name))
        giving.scale(gift, (0, 0), (0.2, 1.1, OVERSHOOT), (opens, 1.3, 0.82, SMOOTH), (opens + 0.1, 1.1, OUT))
        giving.move(lid, (opens, 0, 0), (opens + 0.35, 70, 170, OUT)).turn(lid, (opens, 0), (opens + 0.35, -50))
        giving.fade(lid, (opens + 0.1, 1), (opens + 0.35, 0)).fade(box, (opens, 1), (opens + 0.15, 0))
        giving.scale(prize, (opens, 0), (opens + 0.35, 1, OVERSHOOT), (leaves, 1.05), (PRESENT_ENDS, 0, WIND_UP))
        giving.turn(prize, (opens, 25), (opens + 0.5, -5, OUT), (leaves, 3, SMOOTH))
        play_burst(giving, opens, PRESENT_ENDS)
        giving.fade("rays", (leaves, 1), (PRESENT_ENDS, 0))
        spray(giving, pieces, opens)
        motion.twinkle_in_turn(giving, sparkles, opens + 0.25, leaves, 0.6)
    return skeleton


# Waiting


def spinner():
    """A chip that turns over while a light runs round the four suits."""
    lap = 1.6
    comet = "".join(
        line(arc(0, 0, 78, -6 * (i + 1), -6 * i), GOLD.light, 5 - i * 0.14, opacity=1 - i / 26, stroke_linecap="butt")
        for i in range(26)
    )
    skeleton = Skeleton()
    dial = skeleton.part(
        "dial", centred(176, 176, circle(0, 0, 78, NAVY.dark, stroke=GOLD.dark, stroke_width=2, opacity=0.85))
    )
    light = skeleton.part("light", centred(190, 190, comet, place(sparkle(15), 0, -78)), additive=True)
    token = skeleton.part("chip", icon(chip, 76))
    run = skeleton.animation("run").show(dial).spin(light, 0, lap, -360)
    run.scale(token, (0, 1), (0.4, 1.08, SMOOTH), (0.65, 0.06, 1.12, IN), (1, 1, OVERSHOOT))
    for i, suit in enumerate(SUITS):
        x, y = polar(0, 0, 56, 90 * i)
        part = skeleton.part(f"suit{i}", centred(28, 28, pip(suit, 0, 0, 24, metal_face())), x=x, y=-y)
        beats = [(lap * step / 4, step % 4 == i) for step in range(5)]
        run.fade(part, *((time, 1 if lit else 0.4) for time, lit in beats))
        run.scale(part, *((time, 1.1 if lit else 0.8, SMOOTH) for time, lit in beats))
    return skeleton


# The burst at a counter


def _colour_keys(moment, **channels):
    return {
        **{f"{moment}Color{name}": level for name, level in channels.items()},
        **{f"{moment}ColorVariance{name}": 0.0 for name in channels},
    }


def counter_burst():
    gl_src_alpha, gl_one = 770, 1
    varied = {
        "particleLifespan": (0.75, 0.25),
        "angle": (90, 180),
        "speed": (120, 70),
        "startParticleSize": (34, 14),
        "finishParticleSize": (6, 4),
        "rotationStart": (0, 45),
        "rotationEnd": (0, 180),
    }
    settings = {
        "maxParticles": 48,
        "duration": 0.4,
        "emitterType": 0,
        "gravityx": 0.0,
        "gravityy": -160.0,
        "sourcePositionVariancex": 34.0,
        "sourcePositionVariancey": 8.0,
        "blendFuncSource": gl_src_alpha,
        "blendFuncDestination": gl_one,
        "textureFileName": "effect_resource.png",
        **_colour_keys("start", Red=1.0, Green=0.92, Blue=0.6, Alpha=1.0),
        **_colour_keys("finish", Red=1.0, Green=0.55, Blue=0.1, Alpha=0.2),
    }
    for key, (value, variance) in varied.items():
        settings |= {key: float(value), f"{key}Variance": float(variance)}
    return plistlib.dumps(settings)


def outputs():
    return {
        skeleton_path("free_box_open"): box_opening,
        skeleton_path("box_open_resource"): reward_tag,
        skeleton_path("present"): present,
        skeleton_path("progress_bar"): spinner,
        "ui/effect/effect_resource.plist": counter_burst,
        "ui/effect/effect_resource.png": lambda: centred(48, 48, sparkle(24)),
    }
