"""An hourglass 102 high whose sand runs, as parts of a skeleton."""
from kit.materials import edged, metal_face, turned_metal
from kit.palette import AMBER, DIAMOND, WHITE
from kit.picture import centred
from kit.skeleton import IN, OUT, STEP, WIND_UP
from kit.svg import clip, line, mirrored, path, place, rect

_BULB = "M-25 -42H25C27 -18 6 -10 3 0H-3C-6 -10 -27 -18 -25 -42Z"


def _glass():
    """Without its sand. It looks the same either way up."""
    end = path(_BULB, DIAMOND.light, fill_opacity=0.16, stroke=DIAMOND.light, stroke_width=1.8) + line(
        "M-19 -36Q-19 -24 -11 -17", WHITE, 2.5, opacity=0.7
    )
    cap = rect(-36, -51, 72, 10, 4, turned_metal(), **edged(width=1.5))
    posts = mirrored(rect(28, -43, 4.5, 86, 2, turned_metal()))
    return posts + end + place(end, turn=180) + cap + place(cap, 0, 92)


def _sand():
    """What fills the upper bulb, drawn from the neck."""
    return clip(rect(-30, -32, 60, 32, 0, metal_face(AMBER)), path(_BULB))


class Hourglass:
    def __init__(self, skeleton, parent, y=0, scale=1):
        def part(name, drawing, y=0):
            # Drawn at its final size: a picture that the game shrinks this much would shimmer as it turns.
            side = 2 * round(56 * scale)
            return skeleton.part(name, centred(side, side, place(drawing, scale=scale)), self._bone, y=y * scale)

        self._bone = skeleton.bone("hourglass", parent, y=y)
        self._upper = part("upper_sand", _sand())
        self._stream = part("stream", rect(-1, 0, 2, 40, 1, AMBER.light))
        self._heap = part("heap", path("M-24 0C-24 -14 -8 -20 0 -27C8 -20 24 -14 24 0Z", metal_face(AMBER)), y=-41)
        self._glass = part("glass", _glass())

    def stand(self, animation):
        animation.show(self._upper, self._glass)

    def run_out(self, animation, seconds):
        """The sand runs through and the glass is turned over, which leaves it looking as it began."""
        empty, turned = seconds - 0.7, seconds - 0.1
        animation.show(self._glass).scale(self._upper, (0, 1), (empty, 0, IN), (turned, 1, STEP))
        animation.scale(self._heap, (0, 0.6, 0), (empty / 4, 1, 0.4), (empty, 1, 1), (turned, 0, 0, STEP))
        animation.scale(self._stream, (0, 1, 0), (0.15, 1, 1), (empty - 0.1, 1, 1), (empty, 0, 1))
        animation.turn(
            self._bone, (empty, 0), (empty + 0.35, -90, WIND_UP), (turned - 0.02, -179, OUT), (turned, 0, STEP)
        )
