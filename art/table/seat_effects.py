"""What plays on a seat: a winner's light and coins, the leaders' medals, and an empty seat's hourglass."""
import random

from icons import gold
from kit import motion
from kit.hourglass import Hourglass
from kit.ornaments import medal
from kit.palette import AMBER, MEDAL_METALS, MIDNIGHT, NAVY, Tone
from kit.picture import centred
from kit.skeleton import IN, OUT, SMOOTH, WIND_UP, Skeleton, skeleton_path
from kit.svg import place, shadow
from kit.widgets import medallion

COIN_COUNT = 10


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


def rank_medal(rank):
    return centred(52, 68, place(medal(str(rank), MEDAL_METALS[rank]), scale=0.88))


def user_grade():
    skeleton = Skeleton()
    # Out at the frame's shoulder, clear of the face.
    pin = skeleton.bone("pin", x=4, y=-2)
    wave = motion.add_wave(skeleton, 50, parent=pin)
    badge = skeleton.part("badge", {rank: rank_medal(rank) for rank in MEDAL_METALS}, pin)
    glint = motion.add_glint(skeleton, "glint", 13, pin, -12, 14)
    for rank in MEDAL_METALS:
        entry, idle, leaving = (
            skeleton.animation(f"{name}_{rank}").swap(badge, (0, rank)) for name in ("in", "idle", "out")
        )
        motion.ripple(entry, wave, motion.stamp(entry, badge, 0), 0.4)
        idle.turn(badge, (0, 0), (0.6, 5, OUT), (1.8, -5, SMOOTH), (2.4, 0, IN))
        motion.twinkle(idle, glint, 0.4 * rank)
        leaving.scale(badge, (0, 1), (0.35, 0, WIND_UP)).turn(badge, (0, 0), (0.35, -70, IN))
    return skeleton


def sand_clock():
    skeleton = Skeleton()
    seat = skeleton.part(
        "seat", centred(104, 104, shadow(medallion(44, Tone(NAVY.light, NAVY.dark, MIDNIGHT)), 2, 2)), y=8
    )
    Hourglass(skeleton, seat, scale=0.54).run_out(skeleton.animation("run").show(seat), 2.5)
    return skeleton


def outputs():
    return {skeleton_path(build.__name__): build for build in (win_avatar, profile_win, user_grade, sand_clock)}
