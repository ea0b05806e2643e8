"""The prize reel: its cells and window, the cabinet with chasing bulbs, and the burst behind it."""
import random

import icons
from kit import motion
from kit.lettering import title, words
from kit.materials import edged, lacquer, light_pool, metal, metal_face, sphere
from kit.ornaments import crown, ribbon
from kit.palette import AMBER, BLACK, GOLD, INK, IVORY, RUBY, WHITE, Tone, darken
from kit.picture import Picture, centred
from kit.skeleton import IN, OUT, OVERSHOOT, SMOOTH, STEP, Skeleton, skeleton_path
from kit.svg import across, circle, linear, mask, mirrored, path, polar, rect, shadow, star
from kit.widgets import inset

HEADING = words("TOURNAMENT PRIZE", "锦标赛奖金", "錦標賽獎金", "トーナメント賞金")

WINDOW_WIDTH, WINDOW_HEIGHT, CELL_HEIGHT = 466, 300, 130
_WINDOW = (-WINDOW_WIDTH / 2, -WINDOW_HEIGHT / 2, WINDOW_WIDTH, WINDOW_HEIGHT, 14)
_BULB_X, _BULB_Y = WINDOW_WIDTH / 2 + 27, WINDOW_HEIGHT / 2 + 27
_CHASE = 3  # every third bulb is lit

# The reel's sound is timed to START. The game opens the window during the first 10/59 of it.
START, SPIN, SHINING, END = 0.8, 4.5, 1.8, 0.35
_WINDOW_OPEN = START * 10 / 59


def cell():
    paper = across("#e2d6ba", IVORY, WHITE, IVORY, "#e2d6ba")
    rule = across((0, GOLD.dark, 0.15), (0.5, GOLD.base), (1, GOLD.dark, 0.15))
    return Picture(
        WINDOW_WIDTH,
        CELL_HEIGHT,
        rect(0, 0, WINDOW_WIDTH, CELL_HEIGHT, 0, paper)
        + "".join(rect(0, y, WINDOW_WIDTH, 1.5, 0, rule) for y in (0, CELL_HEIGHT - 1.5)),
    )


def window_mask():
    return centred(WINDOW_WIDTH, WINDOW_HEIGHT, rect(*_WINDOW, WHITE))


def _bulb_places():
    """Clockwise round the window."""
    top = [(-_BULB_X + 2 * _BULB_X * step / 13, -_BULB_Y) for step in range(1, 13)]
    right = [(_BULB_X, -_BULB_Y + 2 * _BULB_Y * step / 9) for step in range(1, 9)]
    half = [*top, (_BULB_X - 7, 7 - _BULB_Y), *right, (_BULB_X - 7, _BULB_Y - 7)]
    return half + [(-x, -y) for x, y in half]


def _cabinet():
    unlit = sphere(Tone(AMBER.light, "#b9741c", "#5a2c08"))
    sockets = "".join(circle(x, y, 9.5, metal(), stroke=RUBY.dark) + circle(x, y, 7, unlit) for x, y in _bulb_places())
    body = (
        shadow(rect(*inset(*_WINDOW, -54), metal(), **edged(width=1.5)), 6, 6, 0.7)
        + rect(
            *inset(*_WINDOW, -46),
            lacquer(Tone(RUBY.base, "#8f1026", "#4a0614")),
            stroke=darken(RUBY.dark, 0.4),
            stroke_width=2,
        )
        + rect(*inset(*_WINDOW, -9), metal(), **edged(width=1.5))
        + sockets
    )
    opening = rect(*inset(*_WINDOW, -80), WHITE) + rect(*inset(*_WINDOW, 2), BLACK)
    drum = linear(
        (0, INK, 0.88),
        (0.12, INK, 0.5),
        (0.29, INK, 0.06),
        (0.5, INK, 0),
        (0.71, INK, 0.06),
        (0.88, INK, 0.5),
        (1, INK, 0.88),
    )
    return centred(612, 456, rect(*_WINDOW, drum) + mask(body, opening))


def _pointer():
    return centred(
        56,
        56,
        shadow(path("M-16 -19L16 0L-16 19Q-9 0 -16 -19Z", metal_face(), stroke=RUBY.dark, stroke_width=2.5), 2, 2),
    )


def _heading(language):
    stars = mirrored(star(203, 0, 10, 4.5, 5, GOLD.light))
    return centred(580, 120, ribbon(456, 72) + stars + title(HEADING[language], 0, -1, 42, language=language, fit=364))


def _pay_line():
    box = (-WINDOW_WIDTH / 2 + 4, -CELL_HEIGHT / 2, WINDOW_WIDTH - 8, CELL_HEIGHT, 8)
    gilding = linear((0, AMBER.base, 0.55), (0.25, AMBER.light, 0.08), (0.75, AMBER.light, 0.08), (1, AMBER.base, 0.55))
    return centred(
        WINDOW_WIDTH,
        CELL_HEIGHT + 8,
        rect(*box, gilding, stroke=AMBER.base, stroke_width=5) + rect(*box, stroke=GOLD.light, stroke_width=2),
    )


class _Machine:
    """The cabinet's skeleton and its four animations."""

    def __init__(self):
        self.skeleton = skeleton = Skeleton()
        self._body = skeleton.bone("body")
        self._cabinet = skeleton.part("cabinet", _cabinet(), self._body)
        self._pay_line = skeleton.part("pay_line", _pay_line(), self._body)
        lit = centred(
            48, 48, light_pool(0, 0, 24, 24, AMBER.light) + circle(0, 0, 7, GOLD.light) + circle(0, 0, 5, WHITE)
        )
        self._bulbs = [
            skeleton.part(f"bulb_{number}", lit, self._body, x, -y) for number, (x, y) in enumerate(_bulb_places())
        ]
        self._pointers = [
            skeleton.part(f"pointer_{side}", _pointer(), self._body, side * 246, scale=(-side, 1), offset=(8, 0))
            for side in (-1, 1)
        ]
        self._crown = skeleton.part("crown", centred(190, 140, shadow(crown())), self._body, y=272, offset=(0, 44))
        self._heading = skeleton.part("heading", _heading, self._body, y=234)
        self._glints = motion.add_glints(
            skeleton,
            self._body,
            ((-215, 62, 1.2), (190, -62, 1), (40, 345, 1), (222, 60, 1.3), (-170, -64, 0.9), (-190, 262, 0.9)),
        )
        for name, animate in (
            ("start", self._start),
            ("spin", self._spin),
            ("shining", self._shine),
            ("end", self._end),
        ):
            for animation in skeleton.localised(name):
                animate(animation.show(self._cabinet, self._crown, self._heading, *self._pointers))

    def _start(self, animation):
        animation.scale(self._body, (0, 0), (_WINDOW_OPEN, 1))
        animation.scale(self._heading, (0.1, 0, 0.6), (0.45, 1, 1, OVERSHOOT))
        animation.scale(self._crown, (0.3, 0), (0.65, 1, OVERSHOOT))
        for number, bulb in enumerate(self._bulbs):
            time = _WINDOW_OPEN + 0.5 * number / len(self._bulbs)
            animation.fade(bulb, (time, 0), (time + 0.08, 1))
        animation.hold(START)

    def _flash_bulbs(self, animation, seconds, step, period):
        for number, bulb in enumerate(self._bulbs):
            beats = range(round(seconds / step))
            turns = [beat for beat in beats if beat == 0 or (beat - number) % period < 2]
            animation.swap(bulb, *((beat * step, bulb if (beat - number) % period == 0 else None) for beat in turns))

    def _spin(self, animation):
        self._flash_bulbs(animation, SPIN, 0.1, _CHASE)
        # The pointers are flicked by the passing cells; they rest while the strip does.
        flicks = [0.5 + 0.12 * count for count in range(7)] + [2.6 + 0.15 * count for count in range(11)]
        for side, pointer in zip((-1, 1), self._pointers):
            animation.turn(
                pointer,
                *(key for time in flicks for key in ((time, 0), (time + 0.03, side * 22), (time + 0.11, 0, OUT))),
            )
        animation.hold(SPIN)

    def _shine(self, animation):
        self._flash_bulbs(animation, SHINING, 0.18, 2)
        animation.fade(
            self._pay_line,
            (0, 0),
            (0.12, 1),
            (0.5, 0.5, SMOOTH),
            (0.9, 1, SMOOTH),
            (1.3, 0.6, SMOOTH),
            (SHINING, 1, SMOOTH),
        )
        animation.scale(self._heading, (0, 1), (0.2, 1.07, OUT), (0.6, 1, SMOOTH))
        animation.move(self._crown, (0, 0, 0), (0.25, 0, 26, OUT), (0.5, 0, 0, IN), (0.62, 0, 7, OUT), (0.74, 0, 0, IN))
        for side, pointer in zip((-1, 1), self._pointers):
            animation.move(pointer, (0, 0, 0), (0.3, side * 14, 0, OUT))
        motion.twinkle_in_turn(animation, self._glints, 0.1, SHINING)

    def _end(self, animation):
        animation.show(self._pay_line, *self._bulbs).scale(self._body, (0, 1), (END, 0))


def _throw(animation, part, degrees, rng):
    """Tosses a part out from behind the cabinet and lets it fall."""
    start = rng.uniform(0, 0.4)
    x, y = polar(0, 0, rng.uniform(340, 520), degrees)
    animation.move(part, (start, 0, 0), (start + 0.6, x * 0.85, -y, OUT), (start + 1.35, x, -y - 190, IN))
    animation.spin(part, start, start + 1.35, rng.uniform(-400, 400))
    animation.fade(part, (0, 0), (start, 1, STEP), (start + 1, 1), (start + 1.35, 0))


def shine():
    skeleton, rng = Skeleton(), random.Random(3)
    run = skeleton.animation("run")
    motion.shine_behind(run, motion.add_sunburst(skeleton, 260, parent=skeleton.bone("light", scale=1.9)), 0, SHINING)
    riches = [icons.icon(draw, 60) for draw in (icons.gold, icons.gold, icons.chip)]
    for number, degrees in enumerate((*range(-52, 53, 4), *range(135, 226, 9))):
        _throw(
            run, skeleton.part(f"coin_{number}", riches[number % len(riches)], scale=rng.uniform(0.6, 1)), degrees, rng
        )
    return skeleton


def outputs():
    return {
        "ui/slot/slot_box_white.png": cell,
        "ui/slot/slot_box_masking.png": window_mask,
        skeleton_path("slot"): lambda: _Machine().skeleton,
        skeleton_path("slot_effect_shine"): shine,
    }
