"""A new shoe: the shuffle, and the glint on each mark as the road is redrawn."""
from kit import motion
from kit.palette import GOLD
from kit.skeleton import IN, OUT, OVERSHOOT, SMOOTH, WIND_UP, Skeleton, skeleton_path
from table.cards import back

CARD_COUNT = 14
CUT, RIFFLE, FAN, GATHER, END = 0.3, 0.7, 1.6, 2.3, 2.8


def _shuffle_card(run, arm, card, number):
    """The card is cut to one side, riffled back onto the pile, and then fanned by the arm that holds it."""
    side = 1 if number % 2 else -1
    falls = RIFFLE + number * 0.048
    aside, piled = (side * (108 + number * 0.6), number * 0.8), (0, number * 0.7)
    run.move(card, (CUT, *piled), (CUT + 0.3, *aside, OUT), (falls, *aside), (falls + 0.16, *piled, IN))
    run.turn(
        card, (CUT, 0), (CUT + 0.3, side * 18, OUT), (falls, side * 24), (falls + 0.16, side * 4, IN), (FAN, 0, SMOOTH)
    )
    spread = 55 - 110 * number / (CARD_COUNT - 1)
    run.turn(arm, (FAN, 0), (FAN + 0.35, spread, OVERSHOOT), (GATHER - 0.1, spread), (GATHER + 0.15, 0, SMOOTH))


def shuffle():
    skeleton = Skeleton()
    sunburst = motion.add_sunburst(skeleton, 160)
    deck = skeleton.bone("deck", scale=0.9)
    run = skeleton.animation("run")
    picture = back()
    for number in range(CARD_COUNT):
        arm = skeleton.bone(f"arm_{number}", deck, y=-110)
        _shuffle_card(run, arm, skeleton.part(f"card_{number}", picture, arm, y=110), number)
    run.scale(deck, (0, 0), (CUT, 1, OVERSHOOT), (END - 0.3, 1), (END, 0, WIND_UP))
    motion.shine_behind(run, sunburst, FAN, END)
    motion.scatter(run, motion.add_sparks(skeleton, 12), FAN + 0.1, 220, 130)
    return skeleton


def score_board_shine():
    skeleton = Skeleton()
    run = skeleton.animation("run")
    motion.ripple(run, motion.add_wave(skeleton, 18, GOLD.light), 0, 0.45)
    motion.twinkle(run, motion.add_glint(skeleton, "glint", 16), 0, 0.45)
    return skeleton


def outputs():
    return {skeleton_path("shuffle"): shuffle, skeleton_path("score_board_shine"): score_board_shine}
