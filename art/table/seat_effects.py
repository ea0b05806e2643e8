"""What plays on a seat: a winner's light and coins, the leaders' medals, and an empty seat's hourglass."""
import random

from icons import gold
from kit.lettering import SANS, text
from kit.materials import metal, metal_face
from kit.palette import AMBER, BRONZE, GOLD, JADE, MIDNIGHT, NAVY, RUBY, SAPPHIRE, SILVER, STEEL, WHITE, Tone, darken
from kit.picture import centred
from kit.skeleton import IN, OUT, OVERSHOOT, SMOOTH, WIND_UP, Skeleton, skeleton_path
from kit.svg import circle, line, linear, mirrored, path, rect, shadow, star
from kit.widgets import medallion
from table import motion

MEDALS = {1: (GOLD, RUBY), 2: (SILVER, SAPPHIRE), 3: (BRONZE, JADE)}
COIN_COUNT = 10
BULB_HEIGHT = 22


def win_avatar():
    skeleton = Skeleton()
    run = skeleton.animation("run")
    motion.shine_behind(run, motion.add_sunburst(skeleton, 135, AMBER.light), 0, 2.6)
    motion.ripple(run, motion.add_wave(skeleton, 115), 0.05, 0.7)
    return skeleton


def _toss(run, coin, start, reach, height):
    """One coin's arc out of the portrait, flipping as it goes."""
    top, end = start + 0.35, start + 0.8
    run.move(coin, (start, reach * 0.2, 0), (top, reach * 0.7, height, OUT), (end, reach, -40, IN))
    run.scale(coin, (start, 0), *((start + 0.1 * turn, 1 if turn % 2 else 0.25, 1) for turn in range(1, 9)))
    run.fade(coin, (end - 0.15, 1), (end, 0))


def profile_win():
    skeleton = Skeleton()
    run = skeleton.animation("run")
    motion.ripple(run, motion.add_wave(skeleton, 95), 0)
    picture, luck = centred(30, 30, gold(13)), random.Random(4)
    for number in range(COIN_COUNT):
        reach = luck.uniform(45, 105) * (1 if number % 2 else -1)
        _toss(run, skeleton.part(f"coin_{number}", picture), number * 0.045, reach, luck.uniform(55, 105))
    motion.scatter(run, motion.add_sparks(skeleton, 8), 0.05, 100, 100)
    return skeleton


def medal(rank):
    tone, ribbon = MEDALS[rank]
    tails = mirrored(
        path("M2 10L16 6L23 33L14 29L9 37Z", linear(ribbon.dark, ribbon.base), stroke=ribbon.dark, stroke_width=1)
    )
    disc = star(0, 0, 24, 21, 16, metal(tone), stroke=darken(tone.dark, 0.3), stroke_width=1) + circle(
        0, 0, 17.5, metal_face(tone), stroke=tone.dark, stroke_width=1
    )
    figure = text(str(rank), 0, 1, 27, tone.light, face=SANS) + text(
        str(rank), 0, 0, 27, darken(tone.dark, 0.5), face=SANS
    )
    return centred(60, 88, shadow(tails + disc, 1.5, 1.5), figure)


def user_grade():
    skeleton = Skeleton()
    # Out at the frame's shoulder, clear of the face.
    pin = skeleton.bone("pin", x=4, y=-2)
    wave = motion.add_wave(skeleton, 50, parent=pin)
    badge = skeleton.part("badge", {rank: medal(rank) for rank in MEDALS}, pin)
    glint = motion.add_glint(skeleton, "glint", 13, pin, -12, 14)
    for rank in MEDALS:
        entry, idle, leaving = (
            skeleton.animation(f"{name}_{rank}").swap(badge, (0, rank)) for name in ("in", "idle", "out")
        )
        motion.ripple(entry, wave, motion.stamp(entry, badge, 0), 0.4)
        idle.turn(badge, (0, 0), (0.6, 5, OUT), (1.8, -5, SMOOTH), (2.4, 0, IN))
        motion.twinkle(idle, glint, 0.4 * rank)
        leaving.scale(badge, (0, 1), (0.35, 0, WIND_UP)).turn(badge, (0, 0), (0.35, -70, IN))
    return skeleton


def hourglass():
    bulbs = "M-14-24C-14-9-2.5-6-2.5 0C-2.5 6-14 9-14 24H14C14 9 2.5 6 2.5 0C2.5-6 14-9 14-24Z"
    caps = "".join(rect(-18, y, 36, 5, 2, metal_face(GOLD), stroke=GOLD.dark, stroke_width=0.6) for y in (-28, 23))
    shine = line("M-10-20Q-9-13-6-10M10 20Q9 13 6 10", WHITE, 1.4, opacity=0.7)
    return centred(
        44, 62, path(bulbs, STEEL.light, fill_opacity=0.18, stroke=STEEL.light, stroke_width=1.2), shine, caps
    )


def sand_clock():
    """The sand runs out, and the glass is turned over to stand as it began."""
    drained, end = 1.8, 2.5
    skeleton = Skeleton()
    seat = skeleton.part(
        "seat", centred(104, 104, shadow(medallion(44, Tone(NAVY.light, NAVY.dark, MIDNIGHT)), 2, 2)), y=8
    )
    glass = skeleton.bone("glass", seat)
    sand = centred(28, 2 * BULB_HEIGHT + 4, path(f"M0 0C4-6 12-9 12.5-{BULB_HEIGHT}H-12.5C-12-9-4-6 0 0Z", AMBER.light))
    upper = skeleton.part("upper", sand, glass)
    lower = skeleton.part("lower", sand, glass, y=-BULB_HEIGHT, turn=180, offset=(0, -BULB_HEIGHT))
    stream = skeleton.part(
        "stream", centred(4, BULB_HEIGHT, rect(-0.8, -11, 1.6, BULB_HEIGHT, 0, AMBER.light)), glass, y=-BULB_HEIGHT / 2
    )
    run = skeleton.animation("run").show(seat, skeleton.part("frame", hourglass(), glass))
    run.scale(upper, (0, 1), (drained, 0, IN)).scale(lower, (0, 0.6, 0), (drained, 1, 1))
    run.fade(stream, (0, 0), (0.1, 1), (drained - 0.1, 1), (drained, 0))
    run.turn(glass, (drained, 0), (drained + 0.35, -90, WIND_UP), (end, -180, OVERSHOOT))
    return skeleton


def outputs():
    return {skeleton_path(build.__name__): build for build in (win_avatar, profile_win, user_grade, sand_clock)}
