"""What a tournament table shows before the first round: the wait, the count-down and the start."""
import icons
from kit import motion
from kit.hourglass import Hourglass
from kit.lettering import SANS, text, title, words
from kit.ornaments import laurel, ribbon
from kit.palette import AMBER, GOLD, INK, NAVY, SAPPHIRE, STEEL, WHITE
from kit.picture import centred
from kit.skeleton import IN, OUT, OVERSHOOT, SMOOTH, STEP, WIND_UP, Skeleton, skeleton_path
from kit.svg import arc, circle, line, path, place, polar, shadow
from kit.widgets import medallion, showcase, well

WAITING = words("WAITING", "等待中", "等待中", "待機中")
TOURNAMENT = words("TOURNAMENT", "锦标赛", "錦標賽", "トーナメント")
START = words("START!", "开始!", "開始!", "スタート!")

_POP_IN = 0.4
_DIAL_Y = 44  # the game writes its texts below the dial
_SEATS = 9
_WAIT_LOOP = 3
_COUNT_FROM = 3
_SEGMENTS = 12
_GO_LOOP = 1.6
_START_SECONDS = 2.4


def _popup(width):
    """A plaque with a dial, and a well for the game's texts. Returns the skeleton, its body and the dial's bone."""
    skeleton = Skeleton()
    text_well = well(-width / 2 + 24, 73, width - 48, 88, 14)
    dial = place(shadow(medallion(72, NAVY, rim=5)), 0, -_DIAL_Y)
    plaque = showcase(width, 376, light_y=-_DIAL_Y) + text_well + dial
    body = skeleton.part("plaque", centred(width + 40, 420, plaque))
    return skeleton, body, skeleton.bone("dial", body, y=_DIAL_Y)


def _pop_in(skeleton, body):
    return skeleton.animation("in").scale(body, (0, 0.7), (_POP_IN, 1, OVERSHOOT)).fade(body, (0, 0), (0.1, 1))


def _seat(tone, trim):
    figure = circle(0, -4.5, 4.6, WHITE) + path("M-8.5 9C-8.5 -1 8.5 -1 8.5 9Q0 12.5 -8.5 9Z", WHITE)
    return centred(40, 40, medallion(17, tone, trim, 2) + place(figure, opacity=1 if trim == GOLD else 0.35))


def wait_popup():
    """Seats round an hourglass light up one by one."""
    skeleton, body, dial = _popup(396)
    hourglass = Hourglass(skeleton, dial)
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
    motion.twinkle_in_turn(
        go, motion.add_glints(skeleton, dial, ((-28, 38, 0.8), (32, 8, 0.6), (-8, -34, 0.5))), 0.1, _GO_LOOP
    )
    return skeleton


def _waiting_label(language):
    return centred(100, 30, text(WAITING[language], 0, 0, 17, GOLD.light, INK, language=language, fit=58))


def wait_badge():
    """It stands where the round's number will be."""
    skeleton = Skeleton()
    hourglass = Hourglass(skeleton, "root", y=14, scale=0.4)
    label = skeleton.part("label", _waiting_label, y=-20)
    for run in skeleton.localised("run"):
        hourglass.run_out(run, 2.4)
        run.fade(label, (0, 0), (0.3, 1)).move(label, (0, 0, -8), (0.4, 0, 0, OUT))
    return skeleton


def _start_banner(language):
    return centred(620, 170, ribbon(440, 104) + title(START[language], 0, -2, 78, language=language, fit=380))


def _start_heading(language):
    return centred(
        380,
        80,
        ribbon(290, 46, SAPPHIRE)
        + text(TOURNAMENT[language], 0, 0, 28, WHITE, SAPPHIRE.dark, language=language, fit=250, spacing=2),
    )


def start():
    """The banner unfurls, the cup springs up behind it, and all of it winds up and vanishes."""
    skeleton = Skeleton()
    # The game draws it under the seats, so it stands low, in the clear.
    body = skeleton.bone("body", y=-240)
    burst = motion.add_sunburst(skeleton, 190, parent=skeleton.bone("light", body, y=70, scale=1.5))
    wreath = skeleton.part(
        "wreath", centred(270, 250, shadow(medallion(86, rim=4) + laurel(90, leaves=6))), body, y=128
    )
    cup = skeleton.part("cup", icons.icon(icons.trophy, 160), body, y=74, offset=(0, 66))
    banner = skeleton.part("banner", _start_banner, body, y=-24)
    heading = skeleton.part("heading", _start_heading, body, y=54)
    glints = motion.add_glints(
        skeleton, body, ((-196, 24, 1.2), (36, 186, 1.1), (200, -70, 1.2), (-90, -72, 0.8), (140, 66, 0.9))
    )
    leave = _START_SECONDS - 0.35
    for run in skeleton.localised("run"):
        run.scale(banner, (0, 0, 0.5), (0.35, 1, 1, OVERSHOOT)).scale(heading, (0.15, 0, 0.5), (0.5, 1, 1, OVERSHOOT))
        run.scale(cup, (0.3, 0), (0.7, 1, OVERSHOOT)).scale(wreath, (0.4, 0), (0.85, 1, OVERSHOOT))
        motion.shine_behind(run, burst, 0.25, _START_SECONDS)
        run.scale(body, (leave, 1), (_START_SECONDS, 0, WIND_UP))
        motion.twinkle_in_turn(run, glints, 0.5, leave)
    return skeleton


def outputs():
    return {
        skeleton_path("wait_popup"): wait_popup,
        skeleton_path("ready_popup"): ready_popup,
        skeleton_path("wait"): wait_badge,
        skeleton_path("tournament_start"): start,
    }
