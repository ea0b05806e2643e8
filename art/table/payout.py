"""What the bet areas do when a chip lands, when they win, and when the house takes their chips."""
from functools import partial

from kit import motion
from kit.materials import metal
from kit.palette import AMBER, BLACK, CHANNELS, WHITE, darken
from kit.picture import centred
from kit.skeleton import IN, OUT, OVERSHOOT, SMOOTH, WIND_UP, Skeleton, skeleton_path
from kit.svg import around, blur, circle, line, path, radial, shadow
from table import phrases
from table.areas import AREAS, is_pair
from table.banners import headline

WIN_SECONDS = 1.5
SWEEP_SECONDS = 1.0
PIT_RADIUS = 31


def lit_outline(area):
    width, height = area.size
    wash = radial((0, area.tone.base, 0.25), (1, area.tone.base, 0.6), radius=0.7)
    return centred(
        width + 32,
        height + 32,
        path(area.outline, wash),
        blur(line(area.outline, AMBER.light, 11), 6),
        line(area.outline, WHITE, 3),
    )


def betting_area(area):
    skeleton = Skeleton()
    lights = skeleton.part("lights", lit_outline(area), additive=True)
    # The word stands between the odds and the player's own stake, where it leaves the area's name in view.
    stage = skeleton.bone("stage", y=-36 if is_pair(area) else -20)
    sunburst = motion.add_sunburst(skeleton, 80 if is_pair(area) else 100, parent=stage)
    word = skeleton.part("word", headline(phrases.WIN, 36 if is_pair(area) else 64, 150), stage)
    sparks = motion.add_sparks(skeleton, 12)
    skeleton.animation("touch").fade(lights, (0, 0.75), (0.35, 0, SMOOTH))
    for win in skeleton.localised("win"):
        pulses = [(0.15 + beat * 0.22, 0.45 if beat % 2 else 1, SMOOTH) for beat in range(5)]
        win.fade(lights, (0, 0), *pulses, (WIN_SECONDS, 0, IN))
        motion.pop(win, word, 0.05, WIN_SECONDS)
        motion.shine_behind(win, sunburst, 0.05, WIN_SECONDS)
        motion.scatter(win, sparks, 0.15, area.size[0] * 0.6, area.size[1] * 0.6, 1)
    return skeleton


def pit_picture(channel):
    depth = radial((0.3, BLACK), (1, darken(channel.felt.dark, 0.1)), centre=(0.5, 0.58))
    return centred(80, 80, shadow(circle(0, 0, PIT_RADIUS, depth, stroke=metal(channel.metal), stroke_width=4), 2, 1))


def whirl_picture(channel):
    blade = path(
        "M0-28C16-26 18-6 4-3C12-10 9-21-8-26Z",
        radial(
            (0, channel.metal.dark, 0),
            (0.6, channel.metal.base),
            (1, channel.metal.light),
            centre=(0, 0),
            radius=28,
            absolute=True,
        ),
    )
    return centred(60, 60, around(blade, 6))


def lose_chip(channel):
    """A pit opens in the cloth at the point to which the game sweeps the chips."""
    skeleton = Skeleton()
    mouth = skeleton.bone("mouth")
    pit = skeleton.part("pit", pit_picture(channel), mouth)
    whirl = skeleton.part("whirl", whirl_picture(channel), pit)
    draught = motion.add_wave(skeleton, 70, channel.metal.base, mouth)
    glint = motion.add_glint(skeleton, "glint", 20, mouth)
    for area in AREAS:
        lose = skeleton.animation(f"lose_{area.name}").move(mouth, (0, *area.house))
        lose.scale(pit, (0, 0), (0.22, 1, OVERSHOOT), (0.68, 1), (0.88, 0, WIND_UP)).spin(whirl, 0, 0.88, -520)
        lose.scale(draught, (0.1, 1), (0.6, 0.35, IN)).fade(draught, (0.1, 0), (0.35, 0.7, OUT), (0.62, 0))
        motion.twinkle(lose, glint, SWEEP_SECONDS - 0.2, 0.2)
    return skeleton


def outputs():
    return {skeleton_path(f"betting_area_{area.name}"): partial(betting_area, area) for area in AREAS} | {
        skeleton_path(f"lose_chip_{number}"): partial(lose_chip, channel) for number, channel in enumerate(CHANNELS)
    }
