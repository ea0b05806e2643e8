"""What every screen shares: the popups' frames and buttons, toasts and speech balloons."""
from functools import partial

from kit.materials import fading, lattice, light_pool, metal, metal_face, polished
from kit.palette import BLACK, GOLD, INK, JADE, MIDNIGHT, NAVY, RUBY, STEEL, WHITE, darken
from kit.picture import SCREEN_HEIGHT, SCREEN_WIDTH, Picture, centred
from kit.svg import clip, line, linear, place, polygon, rect, shadow, star
from kit.widgets import button, inset, medallion

TITLE_BAND = 96
CORNER = 24
CAPTION_DROP = 1
BALLOON = "#fffdf6"


def pale_plate():
    """Paint for a light band that carries dark lettering."""
    return linear("#e9f2fb", STEEL.light, "#86a5c6")


def _title_band(width):
    band = rect(0, 0, width, TITLE_BAND, 0, linear(NAVY.light, NAVY.base, NAVY.dark))
    ornament = rect(0, 0, width, TITLE_BAND, 0, lattice(STEEL.light, 0.07, 32))
    shade = rect(0, TITLE_BAND, width, 18, 0, linear((0, BLACK, 0.5), (1, BLACK, 0)))
    rule = rect(0, TITLE_BAND - 2, width, 3, 0, polished())
    jewel = star(width / 2, TITLE_BAND - 0.5, 9, 5, 4, metal_face(), stroke=GOLD.dark, stroke_width=0.6)
    return band + ornament + light_pool(width / 2, 0, width / 2, 70, "#5c93e6", 0.35) + shade + rule + jewel


def frame(width, height):
    box = (0, 0, width, height, CORNER)
    face = (
        rect(0, 0, width, height, 0, linear("#16294f", "#0f1d3c", NAVY.dark))
        + light_pool(width / 2, TITLE_BAND + 90, width * 0.7, min(height * 0.5, 380), "#2d5aa8", 0.35)
        + rect(0, 0, width, height, 0, lattice(STEEL.light, 0.035))
        + _title_band(width)
    )
    return Picture(
        width,
        height,
        rect(*inset(*box, 0.5), metal(), stroke=darken(GOLD.dark, 0.5))
        + clip(face, rect(*inset(*box, 4.5)))
        + rect(*inset(*box, 4.5), stroke=INK, stroke_width=1.2)
        + rect(*inset(*box, 7), stroke=GOLD.base, stroke_opacity=0.22),
    )


def symbol(data, tone, width):
    """A white stroke symbol on a face of the given tone."""
    return place(line(data, darken(tone.dark, 0.2), width + 1.5), 0, 1.2) + line(data, WHITE, width)


def blank_button(width, height, tone=GOLD, content="", radius=14, trim=GOLD):
    """A button for a caption that the game writes. The label typeface sits low in its line, so the face does too."""
    return Picture(
        width,
        height + CAPTION_DROP * 2,
        place(button(width, height, tone, content, radius, trim).drawing, 0, CAPTION_DROP * 2),
    )


def round_button(side, tone, content):
    return centred(side, side, shadow(medallion(side / 2 - 5, tone), 1.6, 2) + content)


def dimmer():
    return Picture(SCREEN_WIDTH, SCREEN_HEIGHT, rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0, "#02040c", opacity=0.85))


def strip(height, colour):
    """A band across the screen, between gold rules, for a passing message."""
    rules = "".join(rect(0, y, SCREEN_WIDTH, 2, 0, fading(GOLD.base, 1, 0.3)) for y in (0, height - 2))
    return Picture(SCREEN_WIDTH, height, rect(0, 0, SCREEN_WIDTH, height, 0, fading(colour, 0.94, 0.1)) + rules)


def balloon():
    """Stretched about its middle third, so the corners stay within the outer thirds."""
    return Picture(36, 36, rect(0, 0, 36, 36, 11, BALLOON))


def balloon_tail():
    """Its centre sits on the balloon's edge."""
    return centred(24, 24, polygon([(0, -11), (11, 2), (-11, 2)], BALLOON))


def outputs():
    return {
        "ui/popup/popup_bg_small.png": partial(frame, 536, 400),
        "ui/popup/popup_bg_middle.png": partial(frame, 536, 770),
        "ui/popup/popup_bg_full.png": partial(frame, 600, 1110),
        "ui/popup/popup_btn_close.png": lambda: round_button(64, RUBY, symbol("M-9-9L9 9M9-9L-9 9", RUBY, 6)),
        "ui/popup/popup_btn_ok.png": partial(blank_button, 264, 80, radius=20),
        "ui/common/common_btn_apply.png": partial(blank_button, 264, 78, radius=20),
        "ui/common/common_check_avatar.png": lambda: round_button(52, JADE, symbol("M-9 0L-3 7L9-7", JADE, 5)),
        "ui/common/common_bg_dark.png": dimmer,
        "ui/common/common_toast_base.png": partial(strip, 64, MIDNIGHT),
        "ui/common/common_bg_emergency.png": partial(strip, 84, RUBY.dark),
        "ui/common/common_box_text.png": balloon,
        "ui/common/common_box_tail.png": balloon_tail,
    }
