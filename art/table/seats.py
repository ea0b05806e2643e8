"""A player's seat: the portrait frame, the name box and its marks; and the chat picker."""
from functools import partial

from kit.lettering import in_every_language, text
from kit.materials import lacquer, light_pool, metal, metal_face, rays
from kit.palette import AMBER, BANKER, GOLD, JADE, MIDNIGHT, NAVY, PLAYER, RUBY, SILVER, SLATE, WHITE, darken, mix
from kit.picture import Picture, centred
from kit.svg import circle, clip, glow, linear, path, place, radial, rect, shadow, star
from kit.widgets import caption, panel, well
from table import phrases

FRAME_RADIUS = 60
NAME_BANDS = {"white": (WHITE, "#d9e0ec"), "yellow": ("#fff3a6", "#ffc933")}
NAME_BOX_WIDTHS = {"small": 146, "wide": 156}


def portrait_ground(tone, trim=GOLD, radius=FRAME_RADIUS):
    inner = radius - 4.5
    backdrop = radial(
        (0, mix(tone.base, tone.light, 0.55)), (0.6, tone.base), (1, tone.dark), centre=(0.5, 0.4), radius=0.62
    )
    return (
        circle(0, 0, radius, metal(trim), stroke=darken(trim.dark, 0.5), stroke_width=1)
        + circle(0, 0, inner, backdrop)
        + rays(inner, tone.light, 16, 0.5)
        + circle(0, 0, inner, stroke=darken(tone.dark, 0.4), stroke_width=1.5)
    )


def frame(tone, trim=GOLD):
    return centred(128, 128, shadow(portrait_ground(tone, trim), 1.4, 1))


def chosen_frame():
    return centred(148, 148, glow(portrait_ground(AMBER), GOLD.light, 5))


def dealer_frame():
    return centred(140, 140, shadow(portrait_ground(RUBY, radius=66), 1.4, 1))


def touch_area():
    return Picture(150, 200, "")


def name_box(width, band):
    """The name or the bet goes on the light band, the chips held on the dark one."""
    box = (-width / 2, -34, width, 65, 12)
    bands = rect(*box, linear(NAVY.base, MIDNIGHT)) + rect(-width / 2, -34, width, 31, 0, linear(*band))
    return centred(
        width + 10, 78, shadow(clip(bands, rect(*box)) + rect(*box, stroke=metal(GOLD), stroke_width=2), 1.6, 1.5)
    )


def status_mark(words, tone, language):
    plate = rect(-67, -14, 134, 29, 9, lacquer(tone), stroke=tone.light, stroke_width=1)
    return centred(140, 34, plate, caption(words[language], 0, 0.5, 22, tone, language=language, fit=118))


def big_bet_mark(language):
    """Drawn above the picture's centre, to keep clear of the name."""
    seal = star(0, 0, 23, 19, 14, metal_face(GOLD), stroke=GOLD.dark, stroke_width=1) + circle(0, 0, 17, lacquer(RUBY))
    words = text(
        phrases.BIG_BET[language],
        0,
        0,
        14.5 if language.startswith("zh") else 11,
        WHITE,
        RUBY.dark,
        0.8,
        language=language,
    )
    return centred(64, 92, place(shadow(seal, 1.2, 1) + words, 6, -19))


def picker_panel():
    """A speech balloon that points at the player's own seat, with a recess behind each face."""
    tail = path("M30 104L4 128L30 146Z", metal_face(GOLD))
    recesses = "".join(
        well(x - 52, 16, 104, 126, 14) + light_pool(x, 84, 52, 58, PLAYER.base, 0.55) for x in range(91, 425, 111)
    )
    return Picture(490, 260, tail + panel(26, 2, 462, 256, 22) + recesses)


def phrase_box():
    return centred(
        132, 42, rect(-64.5, -19.5, 129, 39, 12, linear(*NAME_BANDS["white"]), stroke=metal(GOLD), stroke_width=2)
    )


def outputs():
    made = {
        "ui/user/user_bg_basic.png": touch_area,
        "ui/user/user_bg_select.png": chosen_frame,
        "ui/user/user_bg_dealer.png": dealer_frame,
        "ui/user/user_bg_grey.png": partial(frame, SLATE, SILVER),
        "ui/emoticon/emoticon_bg.png": picker_panel,
        "ui/emoticon/emoticon_bg_chat_box.png": phrase_box,
    }
    made |= {
        f"ui/user/user_bg_{colour}.png": partial(frame, tone)
        for colour, tone in (("blue", PLAYER), ("red", BANKER), ("green", JADE))
    }
    made |= {
        f"ui/user/user_bg_box_{size}_{colour}.png": partial(name_box, width, band)
        for size, width in NAME_BOX_WIDTHS.items()
        for colour, band in NAME_BANDS.items()
    }
    return (
        made
        | in_every_language("ui/user/user_all_in@.png", status_mark, phrases.ALL_IN, RUBY)
        | in_every_language("ui/user/user_busted@.png", status_mark, phrases.BUSTED, SLATE)
        | in_every_language("ui/user/user_icon_big_bet@.png", big_bet_mark)
    )
