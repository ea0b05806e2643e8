"""The result of a tournament: the winner's plaque and crown, the player's own box, and confetti."""
import random
from functools import partial

import icons
from kit import motion
from kit.lettering import SANS, in_every_language, text, title, words
from kit.materials import edged, lattice, light_pool, metal, metal_face, rays, sparkle, sphere
from kit.ornaments import crown, laurel, ribbon
from kit.palette import AMBER, AMETHYST, GOLD, INK, JADE, RUBY, SAPPHIRE, SILVER, STEEL, WHITE
from kit.picture import SCREEN_HEIGHT, SCREEN_WIDTH, centred
from kit.skeleton import SMOOTH, STEP, Skeleton, skeleton_path
from kit.svg import around, circle, clip, linear, mirrored, path, place, polar, rect, shadow, star
from kit.widgets import divider, inset, panel, showcase

WINNER = words("CHAMPION", "锦标赛冠军", "錦標賽冠軍", "チャンピオン")
NO_WINNER = words("NO WINNER", "本场无人获胜", "本場無人獲勝", "優勝者なし")
NEXT_TIME = words("Better luck next time", "祝你下次好运", "祝你下次好運", "次回の健闘を祈ります")

_CROWN_SECONDS = 2.4
_CONFETTI_SECONDS = 5
_CONFETTI_PIECES = 56


def winner_box():
    # The winner's ribbon covers the stars, which fill its place when nobody has won.
    stars = star(0, -112, 20, 9, 5, metal_face()) + mirrored(
        star(44, -108, 13, 6, 5, metal_face()) + star(76, -106, 9, 4, 5, metal_face())
    )
    return centred(448, 490, place(showcase(408, 396, light_y=-10), 0, 22) + stars + divider(0, 190, 300))


def winner_title(language):
    return centred(
        540, 112, ribbon(384, 64) + title(WINNER[language], 0, -1, 46, language=language, fit=330, spacing=2)
    )


def winner_circle():
    face = circle(0, 0, 53, sphere(AMETHYST)) + clip(rays(70, WHITE, 14, 0.6), circle(0, 0, 53))
    ring = circle(0, 0, 63, metal(), **edged(width=1.5)) + around(
        circle(0, -58, 1.7, GOLD.light, stroke=GOLD.dark, stroke_width=0.6), 32
    )
    return centred(240, 220, shadow(laurel(77, leaves=6) + ring + face + circle(0, 0, 53, **edged(width=1.5))))


def name_window():
    return centred(330, 68, ribbon(264, 34, SAPPHIRE._replace(base="#1747a8")))


def no_winner(language):
    return centred(
        420,
        120,
        title(NO_WINNER[language], 0, -10, 44, SILVER, language=language, fit=340)
        + text(NEXT_TIME[language], 0, 36, 21, STEEL.light, language=language, face=SANS, fit=340),
    )


def own_box():
    """It stands beside the player's seat and points at it."""
    tail = path("M-204 -20L-232 0L-204 20Z", metal_face(), **edged(width=1.5))
    box = (-208, -72, 440, 144, 22)
    weave = rect(*inset(*box, 10), lattice(STEEL.light, 0.06, 32), stroke=GOLD.base, stroke_opacity=0.4)
    studs = place(mirrored(star(195, -47, 8, 3, 4, metal_face())), 12)
    return centred(
        484,
        176,
        shadow(tail + panel(*box, rim=4), 3, 4, 0.7),
        weave,
        light_pool(12, -20, 200, 48, SAPPHIRE.base, 0.4),
        studs,
    )


def halo():
    """Warm light and a scatter of glints behind the winner's plaque."""
    rng = random.Random(11)
    glints = "".join(
        place(sparkle(rng.uniform(6, 17)), *polar(0, 0, rng.uniform(270, 300), degrees + rng.uniform(-6, 6)))
        for degrees in range(0, 360, 18)
    )
    return centred(
        640, 760, light_pool(0, 0, 320, 380, AMBER.base) + light_pool(0, -150, 260, 220, GOLD.light, 0.9) + glints
    )


def turning_rays():
    return centred(840, 840, rays(420, AMBER.light, 16, 1))


def floating_crown():
    skeleton = Skeleton()
    light = motion.add_flare(skeleton, "light", 110, 110, AMBER.base, y=20)
    body = skeleton.part("crown", centred(190, 140, shadow(crown(), 3, 4, 0.6, INK)), y=-32, offset=(0, 50))
    glints = motion.add_glints(
        skeleton, body, ((-76, 77, 0.8), (4, 48, 0.7), (76, 77, 0.8), (-38, 91, 0.6), (0, 103, 1))
    )
    run, half = skeleton.animation("run"), _CROWN_SECONDS / 2
    run.move(body, (0, 0, 0), (half, 0, 7, SMOOTH), (_CROWN_SECONDS, 0, 0, SMOOTH))
    run.turn(body, (0, -2), (half, 2, SMOOTH), (_CROWN_SECONDS, -2, SMOOTH))
    motion.breathe(run, light, _CROWN_SECONDS, 1.3)
    motion.twinkle_in_turn(run, glints, 0, _CROWN_SECONDS, 0.7)
    return skeleton


def _confetti_pictures():
    def foil(tone):
        return linear(tone.light, tone.base, end=(1, 1))

    slips = [
        centred(20, 28, rect(-6, -10, 12, 20, 1.5, foil(tone))) for tone in (GOLD, RUBY, SAPPHIRE, JADE, AMETHYST, GOLD)
    ]
    streamer = path("M-3 -22C14 -14 -14 -6 0 0S-10 14 4 22", stroke=foil(GOLD), stroke_width=4.5)
    return [*slips, centred(28, 56, streamer), centred(28, 28, star(0, 0, 12, 5.5, 5, foil(GOLD)))]


def _flutter(animation, column, piece, rng):
    """Lets a piece fall through the whole screen, swaying and flipping, within one loop."""
    fall = rng.uniform(2.4, 3.2)
    start = rng.uniform(0, _CONFETTI_SECONDS - fall)
    animation.move(column, (start, 0, 0), (start + fall, rng.uniform(-70, 70), -SCREEN_HEIGHT - 60))
    sway, sways, flips = rng.uniform(10, 30), rng.randint(3, 5), rng.randint(8, 14)
    animation.move(piece, *((start + fall * step / sways, sway * (-1) ** step, 0, SMOOTH) for step in range(sways + 1)))
    animation.scale(
        piece, *((start + fall * step / flips, 1, 0.2 if step % 2 else 1, SMOOTH) for step in range(flips + 1))
    )
    animation.spin(piece, start, start + fall, rng.uniform(-500, 500))
    animation.fade(piece, (0, 0), (start, 1, STEP), (start + fall - 0.4, 1), (start + fall, 0))


def confetti():
    skeleton, rng, pictures = Skeleton(), random.Random(5), _confetti_pictures()
    run = skeleton.animation("run").hold(_CONFETTI_SECONDS)
    for number in range(_CONFETTI_PIECES):
        column = skeleton.bone(
            f"column_{number}", x=SCREEN_WIDTH * ((number + 0.5) / _CONFETTI_PIECES - 0.5), y=SCREEN_HEIGHT / 2 + 30
        )
        _flutter(
            run,
            column,
            skeleton.part(f"piece_{number}", rng.choice(pictures), column, scale=rng.uniform(0.7, 1.15)),
            rng,
        )
    return skeleton


def outputs():
    images = {
        "winner_box": winner_box,
        "winner_circle": winner_circle,
        "winner_name_window": name_window,
        "me_box": own_box,
        "circle_shine": halo,
        "circle_shine_2": turning_rays,
        "icon_mission_point": partial(icons.icon, icons.mission_point, 42),
    }
    return {
        **{f"ui/result/result_{name}.png": maker for name, maker in images.items()},
        **in_every_language("ui/result/result_tournament_winner_text@.png", winner_title),
        **in_every_language("ui/result/result_nullity@.png", no_winner),
        skeleton_path("tournament_winner_crown"): floating_crown,
        skeleton_path("result_powder"): confetti,
    }
