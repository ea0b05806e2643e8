"""The announcements of a round: its number, the call for bets, the countdown, naturals and pairs."""
from functools import partial

from kit import motion
from kit.lettering import CONDENSED, text, title
from kit.materials import gloss, light_pool, metal, metal_face
from kit.palette import AMBER, AMETHYST, GOLD, INK, MIDNIGHT, NAVY, PEARL, RUBY, TEAL, WHITE, Tone, darken, mix
from kit.picture import centred
from kit.skeleton import IN, OUT, OVERSHOOT, SMOOTH, WIND_UP, Skeleton, skeleton_path
from kit.svg import clip, linear, mirrored, polygon, rect, shadow, star
from kit.widgets import medallion
from table import phrases

ROUNDS = range(1, 9)
FINAL_ROUND = 6
COUNTDOWN = range(1, 16)
URGENT_SECONDS = 5
EMBER = Tone("#ffd0c4", "#ff5a50", RUBY.dark)


def plaque(width, height, tone):
    """A plate with pointed ends, in a gold frame."""

    def shape(inset, fill="none", **style):
        x, y = width / 2 - inset * 1.2, height / 2 - inset
        shoulder = x - y * 0.7
        return polygon([(-x, 0), (-shoulder, -y), (shoulder, -y), (x, 0), (shoulder, y), (-shoulder, y)], fill, **style)

    face = linear(mix(tone.base, tone.dark, 0.15), tone.dark, darken(tone.dark, 0.4))
    lighting = light_pool(0, height / 2, width * 0.45, height * 0.7, tone.light, 0.5) + rect(
        -width / 2, -height / 2, width, height * 0.48, 0, gloss(0.2)
    )
    return centred(
        width + 20,
        height + 24,
        shadow(shape(0, metal(GOLD)), 3, 3),
        shape(2.5, face),
        clip(lighting, shape(2.5)),
        shape(5, stroke=GOLD.base, stroke_width=0.7, opacity=0.6),
        mirrored(star(width / 2 - height * 0.36, 0, height * 0.13, height * 0.05, 4, metal_face(GOLD))),
    )


def headline(words, size, width, tone=GOLD):
    """A part's picture, as a function of the language."""

    def draw(language):
        lettering = title(
            words[language],
            0,
            -1,
            size,
            tone,
            language=language,
            fit=width,
            spacing=size * 0.15 if language.startswith("zh") else 0,
        )
        return centred(width + 20, round(size * 1.5), lettering)

    return draw


def unfurl(animation, plate, end):
    """Opens a plaque sideways, and snaps it shut by `end`."""
    animation.scale(plate, (0, 0, 0.3), (0.3, 1, 1, OVERSHOOT), (end - 0.2, 1, 1), (end, 1.15, 0, IN))


def run_along(animation, glint, start, reach, seconds):
    """A glint that travels from left to right."""
    motion.twinkle(animation, glint, start, seconds)
    animation.move(glint, (start, -reach, 0), (start + seconds, reach, 0, SMOOTH))


def place_your_bet():
    skeleton = Skeleton()
    banner = skeleton.bone("banner")
    plate = skeleton.part("plate", {"calm": plaque(350, 50, NAVY), "urgent": plaque(350, 50, RUBY)}, banner)
    call = skeleton.part(
        "call",
        {"calm": headline(phrases.PLACE_YOUR_BETS, 28, 276), "urgent": headline(phrases.LAST_BETS, 28, 276, PEARL)},
        banner,
    )
    flare = motion.add_flare(skeleton, "flare", 170, 26, AMBER.base, banner)
    glint = motion.add_glint(skeleton, "glint", 16, banner, y=24)

    def urgent(animation):
        return animation.swap(plate, (0, "urgent")).swap(call, (0, "urgent"))

    for entry in skeleton.localised("in"):
        entry.scale(plate, (0, 0, 0.3), (0.3, 1, 1, OVERSHOOT))
        motion.flash(entry, flare, motion.stamp(entry, call, 0.1), 0.35)
    for idle in skeleton.localised("idle"):
        motion.breathe(idle.show(plate), call, 2, 1.03)
        run_along(idle, glint, 0.3, 150, 1.2)
    for alert in skeleton.localised("alert"):
        urgent(alert).scale(banner, (0, 1), (0.1, 1.06, OUT), (0.5, 1, SMOOTH))
        motion.flash(alert, flare, 0)
    for leaving in skeleton.localised("out"):
        urgent(leaving).scale(banner, (0, 1, 1), (0.2, 0.94, 1.12, SMOOTH), (0.5, 1.2, 0, IN))
        leaving.fade(flare, (0, 0), (0.4, 1, IN), (0.5, 0))
    return skeleton


def no_more_bet():
    end = 2.2
    skeleton = Skeleton()
    banner = skeleton.bone("banner")
    plate = skeleton.part("plate", plaque(410, 84, RUBY), banner)
    flare = motion.add_flare(skeleton, "flare", 200, 44, AMBER.light, banner)
    call = skeleton.part("call", headline(phrases.NO_MORE_BETS, 44, 316), banner)
    glint = motion.add_glint(skeleton, "glint", 22, banner, y=41)
    sparks = motion.add_sparks(skeleton, 12)
    for run in skeleton.localised("run"):
        run.scale(plate, (0, 0, 0.3), (0.3, 1, 1, OVERSHOOT))
        landed = motion.stamp(run, call, 0.18)
        run.move(banner, (landed, 0, 0), (landed + 0.05, 0, -7, OUT), (landed + 0.3, 0, 0, OVERSHOOT))
        run.scale(banner, (end - 0.3, 1, 1), (end, 1.1, 0, WIND_UP))
        motion.flash(run, flare, landed)
        motion.scatter(run, sparks, landed, 260, 100)
        run_along(run, glint, 0.8, 170, 1)
    return skeleton


def countdown_figure(seconds):
    tone = PEARL if seconds > URGENT_SECONDS else EMBER
    return centred(64, 60, text(str(seconds), 0, 0, 50, metal_face(tone), INK, 1.5, face=CONDENSED))


def timer_number():
    skeleton = Skeleton()
    flare = motion.add_flare(skeleton, "flare", 48, 30, RUBY.base, y=4)
    figure = skeleton.part("figure", {seconds: countdown_figure(seconds) for seconds in COUNTDOWN}, y=1)
    for seconds in COUNTDOWN:
        urgent = seconds <= URGENT_SECONDS
        tick = skeleton.animation(f"{seconds:02}").swap(figure, (0, seconds))
        tick.scale(figure, (0, 1.9 if urgent else 1.3), (0.25, 1, OVERSHOOT), (1, 0.94))
        if urgent:
            motion.flash(tick, flare, 0, 0.9)
    return skeleton


def round_medal(number):
    tone = RUBY if number == FINAL_ROUND else NAVY
    teeth = star(0, 0, 64, 56, 24, metal(GOLD), stroke=GOLD.dark, stroke_width=1)
    return centred(148, 148, shadow(teeth, 3, 3), medallion(54, tone), title(str(number), 0, -2, 82))


def round_big():
    end = 1.8
    skeleton = Skeleton()
    badge = skeleton.bone("badge", y=88)
    sunburst = motion.add_sunburst(skeleton, 135, parent=badge)
    wave = motion.add_wave(skeleton, 120, parent=badge)
    medal = skeleton.part("medal", {number: round_medal(number) for number in ROUNDS}, badge)
    plate = skeleton.part("plate", plaque(340, 64, NAVY), y=8)
    name = skeleton.part(
        "name", {"round": headline(phrases.ROUND, 40, 264), "final": headline(phrases.FINAL_ROUND, 38, 264)}, plate
    )
    sparks = motion.add_sparks(skeleton, 10, parent=badge)
    for number in ROUNDS:
        for run in skeleton.localised(str(number)):
            run.swap(medal, (0, number)).swap(name, (0, "final" if number == FINAL_ROUND else "round"))
            unfurl(run, plate, end)
            landed = motion.stamp(run, medal, 0.2, end)
            motion.shine_behind(run, sunburst, landed, end)
            motion.ripple(run, wave, landed)
            motion.scatter(run, sparks, landed, 170, 120)
    return skeleton


def round_figure(number):
    """Round 0 is the time before the first deal, which has no number."""
    return centred(56, 60, title(str(number), 0, 0, 44) if number else star(0, 0, 17, 7, 4, metal_face(GOLD)))


def round_small():
    def label(language):
        return centred(64, 22, text(phrases.ROUND[language], 0, 0, 13, WHITE, MIDNIGHT, 1, language=language, fit=50))

    skeleton = Skeleton()
    flare = motion.add_flare(skeleton, "flare", 36, 36, AMBER.base, y=-8)
    name = skeleton.part("name", label, y=19)
    figure = skeleton.part("figure", {number: round_figure(number) for number in (0, *ROUNDS)}, y=-10)
    wave = motion.add_wave(skeleton, 58)
    for number in (0, *ROUNDS):
        for start in skeleton.localised(f"start_{number}"):
            motion.ripple(start, wave, motion.stamp(start.show(name).swap(figure, (0, number)), figure, 0))
        for idle in skeleton.localised(f"idle_{number}"):
            idle.show(name).swap(figure, (0, number)).fade(flare, (0, 0), (1.2, 0.5, SMOOTH), (2.4, 0, SMOOTH))
    return skeleton


def hand_tag(words, tone, x, y, lift):
    """Bursts out `lift` clear of a hand, then settles at (x, y), on the edge of its card area, and stays."""
    skeleton = Skeleton()
    tag = skeleton.bone("tag", x=x, y=y)
    flare = motion.add_flare(skeleton, "flare", 130, 40, tone.light, tag)
    plate = skeleton.part("plate", plaque(190, 34, tone), tag)
    name = skeleton.part("name", headline(words, 21, 136), tag)
    sparks = motion.add_sparks(skeleton, 10, 12, tag)
    glint = motion.add_glint(skeleton, "glint", 13, tag, y=16)
    for run in skeleton.localised("run"):
        run.show(plate, name).scale(tag, (0, 0), (0.25, 1.3, OVERSHOOT), (0.6, 1.3), (0.85, 1, SMOOTH))
        run.move(tag, (0.6, 0, lift), (0.85, 0, 0, SMOOTH)).fade(flare, (0, 0), (0.12, 1), (0.9, 0, SMOOTH))
        motion.scatter(run, sparks, 0.1, 120, 50)
        run_along(run, glint, 0.8, 80, 0.6)
    return skeleton


def outputs():
    return {
        skeleton_path(name): build
        for name, build in {
            "place_your_bet": place_your_bet,
            "no_more_bet": no_more_bet,
            "timer_number": timer_number,
            "round_big": round_big,
            "round_small": round_small,
            "natural": partial(hand_tag, phrases.NATURAL, AMETHYST, 0, -66, 88),
            "pair": partial(hand_tag, phrases.PAIR, TEAL, 56, 18, -18),
        }.items()
    }
