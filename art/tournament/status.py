"""What a tournament table shows before the first round: the wait, the count-down and the start."""
import icons
from crests import laurel
from kit.lettering import SANS, text, title, words
from kit.materials import metal_face
from kit.palette import AMBER, DIAMOND, GOLD, INK, NAVY, SAPPHIRE, STEEL, WHITE
from kit.picture import centred
from kit.skeleton import IN, OUT, OVERSHOOT, SMOOTH, STEP, WIND_UP, Skeleton, skeleton_path
from kit.svg import arc, circle, clip, line, mirrored, path, place, polar, rect, shadow
from kit.widgets import medallion, well
from table import motion
from tournament import regalia

WAITING = words("WAITING", "等待中", "等待中", "待機中")
TOURNAMENT = words("TOURNAMENT", "锦标赛", "錦標賽", "トーナメント")
START = words("START!", "开始！", "開始！", "スタート！")

_POP_IN = 0.4
_DIAL_Y = 44  # the game writes its texts below the dial
_SEATS = 9
_WAIT_LOOP = 3
_COUNT_FROM = 3
_SEGMENTS = 12
_GO_LOOP = 1.6
_START_SECONDS = 2.4

_BULB = "M-25 -42H25C27 -18 6 -10 3 0H-3C-6 -10 -27 -18 -25 -42Z"


def _hourglass():
    """Without its sand. It looks the same either way up."""
    end = path(_BULB, DIAMOND.light, fill_opacity=0.16, stroke=DIAMOND.light, stroke_width=1.8) + line(
        "M-19 -36Q-19 -24 -11 -17", WHITE, 2.5, opacity=0.7
    )
    cap = rect(-36, -51, 72, 10, 4, icons.turned_metal(), **regalia.GILT_EDGE)
    posts = mirrored(rect(28, -43, 4.5, 86, 2, icons.turned_metal()))
    return posts + end + place(end, turn=180) + cap + place(cap, 0, 92)


def _sand():
    """What fills the upper bulb, drawn from the neck."""
    return clip(rect(-30, -32, 60, 32, 0, metal_face(AMBER)), path(_BULB))


class _Hourglass:
    def __init__(self, skeleton, parent, **placement):
        self._bone = skeleton.bone("hourglass", parent, **placement)
        sand = centred(64, 72, _sand())
        self._upper = skeleton.part("upper_sand", sand, self._bone)
        self._stream = skeleton.part(
            "stream", centred(6, 44, rect(-1, -20, 2, 40, 1, AMBER.light)), self._bone, offset=(0, -20)
        )
        heap = centred(56, 64, path("M-24 0C-24 -14 -8 -20 0 -27C8 -20 24 -14 24 0Z", metal_face(AMBER)))
        self._heap = skeleton.part("heap", heap, self._bone, y=-41)
        self._glass = skeleton.part("glass", centred(80, 110, _hourglass()), self._bone)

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


def _popup(width):
    """A plaque with a dial, and a well for the game's texts. Returns the skeleton, its body and the dial's bone."""
    skeleton = Skeleton()
    text_well = well(-width / 2 + 24, 73, width - 48, 88, 14)
    dial = place(shadow(medallion(72, NAVY, rim=5)), 0, -_DIAL_Y)
    plaque = regalia.plaque(width, 376, light_y=-_DIAL_Y) + text_well + dial
    body = skeleton.part("plaque", centred(width + 40, 420, plaque))
    return skeleton, body, skeleton.bone("dial", body, y=_DIAL_Y)


def _pop_in(skeleton, body):
    return skeleton.animation("in").scale(body, (0, 0.7), (_POP_IN, 1, OVERSHOOT)).fade(body, (0, 0), (0.1, 1))


def _seat(tone, trim):
    figure = circle(0, -4.5, 4.6, WHITE) + path("M-8.5 9C-8.5 -1 8.5 -1 8.5 9Q0 12.5 -8.5 9Z", WHITE)
    return centred(40, 40, medallion(17, tone, trim, 2) + place(figure, opacity=1 if trim == GOLD else 0.35))


def wait_popup():
    """Seats round an hourglass light up one by one."""
    skeleton, body, dial = _popup(450)
    hourglass = _Hourglass(skeleton, dial)
    enter, idle = _pop_in(skeleton, body), skeleton.animation("idle").show(body)
    hourglass.stand(enter)
    hourglass.run_out(idle, _WAIT_LOOP)
    for number in range(_SEATS):
        x, y = polar(0, 0, 97, -128 + 256 * number / (_SEATS - 1))
        empty = skeleton.part(f"empty_{number}", _seat(NAVY, STEEL), dial, x, -y)
        taken = skeleton.part(f"taken_{number}", _seat(SAPPHIRE, GOLD), dial, x, -y)
        enter.scale(empty, (0.02 * number, 0), (0.2 + 0.02 * number, 1, OVERSHOOT))
        time = 0.1 + 0.24 * number
        idle.show(empty).scale(taken, (time, 0), (time + 0.3, 1.08, OVERSHOOT)).fade(
            taken, (_WAIT_LOOP - 0.4, 1), (_WAIT_LOOP, 0)
        )
    return skeleton


def _segment(colour):
    span = 180 / _SEGMENTS - 2.5
    return centred(64, 210, line(arc(0, 0, 88, -span, span), colour, 13, stroke_linecap="butt"))


def _count_down(skeleton, dial, count, shock):
    for second in range(_COUNT_FROM):
        figure = centred(110, 130, title(str(_COUNT_FROM - second), 0, -2, 112, face=SANS))
        number = skeleton.part(f"number_{second}", figure, dial)
        count.scale(number, (second, 1.9), (second + 0.25, 1, OVERSHOOT), (second + 0.8, 0.94), (second + 1, 0.4, IN))
        count.fade(number, (second, 0), (second + 0.1, 1), (second + 0.82, 1), (second + 1, 0))
    beats = [second + 0.12 for second in range(_COUNT_FROM)]
    count.scale(shock, *(key for beat in beats for key in ((beat, 0.6, STEP), (beat + 0.6, 1.35, OUT))))
    count.fade(shock, (0, 0), *(key for beat in beats for key in ((beat, 1, STEP), (beat + 0.6, 0))))


def ready_popup():
    """A ring of lamps fills while the seconds count down; then the cup beats until play begins."""
    skeleton, body, dial = _popup(360)
    enter, count, go = (
        _pop_in(skeleton, body),
        skeleton.animation("count").show(body),
        skeleton.animation("go").show(body),
    )
    for number in range(_SEGMENTS):
        turn = -360 * (number + 0.5) / _SEGMENTS
        socket = skeleton.part(f"socket_{number}", _segment(NAVY.dark), dial, turn=turn)
        lamp = skeleton.part(f"lamp_{number}", _segment(AMBER.light), dial, turn=turn)
        time = _COUNT_FROM * number / _SEGMENTS
        enter.show(socket)
        count.show(socket).fade(lamp, (time, 0), (time + 0.15, 1))
        go.show(lamp)
    shock = motion.add_wave(skeleton, 108, AMBER.base, dial)
    _count_down(skeleton, dial, count, shock)
    cup = skeleton.part("cup", icons.icon(icons.trophy, 112), dial)
    go.scale(cup, (0, 0.92), (0.25, 1.1, OUT), (_GO_LOOP, 0.92, SMOOTH))
    go.scale(shock, (0, 0.6), (0.9, 1.35, OUT)).fade(shock, (0, 1), (0.9, 0))
    regalia.twinkle_in_turn(
        go, regalia.add_glints(skeleton, dial, ((-28, 38, 0.8), (32, 8, 0.6), (-8, -34, 0.5))), 0.1, _GO_LOOP
    )
    return skeleton


def _waiting_label(language):
    return centred(100, 30, text(WAITING[language], 0, 0, 17, GOLD.light, INK, language=language, fit=58))


def wait_badge():
    """It stands where the round's number will be."""
    skeleton = Skeleton()
    hourglass = _Hourglass(skeleton, "root", y=14, scale=0.4)
    label = skeleton.part("label", _waiting_label, y=-20)
    for run in skeleton.localised("run"):
        hourglass.run_out(run, 2.4)
        run.fade(label, (0, 0), (0.3, 1)).move(label, (0, 0, -8), (0.4, 0, 0, OUT))
    return skeleton


def _start_banner(language):
    return centred(620, 170, regalia.ribbon(440, 104) + title(START[language], 0, -2, 78, language=language, fit=380))


def _start_heading(language):
    return centred(
        380,
        80,
        regalia.ribbon(290, 46, SAPPHIRE)
        + text(TOURNAMENT[language], 0, 0, 28, WHITE, SAPPHIRE.dark, language=language, fit=250, spacing=2),
    )


def start():
    """The banner unfurls, the cup springs up behind it, and all of it winds up and vanishes."""
    skeleton = Skeleton()
    body = skeleton.bone("body")
    burst = skeleton.part("burst", regalia.sunburst(190), body, y=70, scale=1.6, additive=True)
    wreath = skeleton.part("wreath", centred(250, 230, shadow(laurel(84, leaves=6))), body, y=128)
    cup = skeleton.part("cup", icons.icon(icons.trophy, 160), body, y=74, offset=(0, 66))
    banner = skeleton.part("banner", _start_banner, body, y=-24)
    heading = skeleton.part("heading", _start_heading, body, y=54)
    glints = regalia.add_glints(
        skeleton, body, ((-196, 24, 1.2), (36, 186, 1.1), (200, -70, 1.2), (-90, -72, 0.8), (140, 66, 0.9))
    )
    leave = _START_SECONDS - 0.35
    for run in skeleton.localised("run"):
        run.scale(banner, (0, 0, 0.5), (0.35, 1, 1, OVERSHOOT)).scale(heading, (0.15, 0, 0.5), (0.5, 1, 1, OVERSHOOT))
        run.scale(cup, (0.3, 0), (0.7, 1, OVERSHOOT)).scale(wreath, (0.4, 0), (0.85, 1, OVERSHOOT))
        motion.shine_behind(run, burst, 0.25, _START_SECONDS)
        run.scale(body, (leave, 1), (_START_SECONDS, 0, WIND_UP))
        regalia.twinkle_in_turn(run, glints, 0.5, leave)
    return skeleton


def outputs():
    return {
        skeleton_path("wait_popup"): wait_popup,
        skeleton_path("ready_popup"): ready_popup,
        skeleton_path("wait"): wait_badge,
        skeleton_path("tournament_start"): start,
    }
