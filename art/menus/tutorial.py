"""The tutorial's pages and controls. The lessons themselves are in lessons.py."""
from kit.lettering import SANS_MEDIUM, in_every_language, measure, text, title, words
from kit.materials import felt, glint, light_pool, metal, sphere
from kit.ornaments import ribbon
from kit.palette import AMBER, GOLD, IVORY, JADE, SAPPHIRE, STEEL
from kit.picture import Picture, centred
from kit.svg import clip, path, place, rect
from kit.widgets import caption, panel, well
from menus.frames import round_button, symbol
from menus.lessons import LESSONS
from menus.scenery import backdrop, vignette, wall

PAGE_WIDTH, PAGE_HEIGHT = 560, 944
SCENE = "M30 16H530Q544 16 544 30V358Q544 372 530 372H30Q16 372 16 358V30Q16 16 30 16Z"
# The game puts the two arrows on the page at this height, so only the heading stands between them.
ARROWS_Y = 434
POINTS_TOP, POINT_PITCH = 500, 145
TEXT_LEFT, TEXT_WIDTH, TEXT_SIZE = 166, 358, 25

HOW_TO_PLAY = words("HOW TO PLAY", "玩法介绍", "玩法介紹", "遊び方")
PLAY_NOW = words("PLAY\nNOW", "开始\n游戏", "開始\n遊戲", "今すぐ\nプレイ")


def _point(point, size, language):
    return (
        well(16, 0, 528, 136, 14)
        + light_pool(90, 68, 72, 66, SAPPHIRE.base, 0.55)
        + place(point.figure(), 90, 68)
        + text(point.words[language], TEXT_LEFT, 68, size, IVORY, language=language, face=SANS_MEDIUM, anchor="start")
    )


def page(lesson, language):
    scene = felt(SCENE, lesson.cloth) + clip(place(lesson.scene(language), PAGE_WIDTH / 2, 194), path(SCENE))
    heading = title(lesson.heading[language], PAGE_WIDTH / 2, ARROWS_Y, 42, language=language, fit=336)
    widest = max(measure(point.words[language], TEXT_SIZE, language, SANS_MEDIUM) for point in lesson.points)
    size = TEXT_SIZE * min(1, TEXT_WIDTH / widest)
    points = "".join(
        place(_point(point, size, language), 0, POINTS_TOP + i * POINT_PITCH) for i, point in enumerate(lesson.points)
    )
    return Picture(
        PAGE_WIDTH,
        PAGE_HEIGHT,
        panel(1, 1, PAGE_WIDTH - 2, PAGE_HEIGHT - 2, 24)
        + scene
        + path(SCENE, stroke=metal(), stroke_width=2.5)
        + light_pool(PAGE_WIDTH / 2, ARROWS_Y, 230, 56, SAPPHIRE.base, 0.5)
        + heading
        + points,
    )


def banner(language):
    return centred(
        580,
        120,
        place(ribbon(450, 72), 0, -5),
        title(HOW_TO_PLAY[language], 0, -6, 44, language=language, spacing=2, fit=370),
        glint(196, -38, 14),
    )


def play_now(language):
    return round_button(104, JADE, caption(PLAY_NOW[language], 0, 0, 23, JADE, language=language, fit=68))


def page_mark(tone, glow):
    return centred(44, 28, light_pool(0, 0, 22, 14, AMBER.base, glow), rect(-16, -5, 32, 10, 5, sphere(tone)))


def outputs():
    made = {
        "ui/tutorial/tutorial_bg.png": lambda: backdrop(wall(400), vignette(0.6)),
        "ui/tutorial/tutorial_bar.png": lambda: page_mark(STEEL, 0),
        "ui/tutorial/tutorial_bar_circle.png": lambda: page_mark(GOLD, 1),
        "ui/tutorial/tutorial_btn_next.png": lambda: round_button(
            76, SAPPHIRE, symbol("M-5-13L8 0L-5 13", SAPPHIRE, 7)
        ),
        **in_every_language("ui/tutorial/tutorial_how_to_play@.png", banner),
        **in_every_language("ui/tutorial/tutorial_btn_play_now@.png", play_now),
    }
    for number, lesson in enumerate(LESSONS, 1):
        made |= in_every_language(f"ui/tutorial/tutorial_{number:02}@.png", page, lesson)
    return made
