"""The plates, rows and buttons of the options, the inbox and the profile."""
from functools import partial

from icons import icon
from kit.materials import edged, fading, lattice, light_pool, metal, metal_face, rays, sphere
from kit.palette import AMBER, BLACK, GOLD, INK, IVORY, JADE, NAVY, RUBY, SAPPHIRE, SLATE, STEEL, WHITE, Tone, darken
from kit.picture import Picture, centred
from kit.svg import across, arc, circle, clip, line, linear, path, place, polygon, rect, shadow
from kit.widgets import inset, panel, well
from menus.frames import blank_button, pale_plate, round_button, symbol

MENU_KEY = (340, 68)
QUIET_KEY = Tone("#5f8fd0", "#2a5194", "#14284f")
NOTICE_ROW = Tone("#d8553a", "#96261c", "#4c0f12")
TROPHY_PLATE = Tone(RUBY.base, RUBY.dark, darken(RUBY.dark, 0.4))
PRESENT_ROW = Tone("#2f8ee0", "#14559e", "#0a2656")


# Options


def menu_key(tone, content="", trim=GOLD):
    return blank_button(*MENU_KEY, tone, content, 18, trim)


def sound_key(on):
    tone = JADE if on else SLATE
    speaker = path("M-14-6H-7L3-14V14L-7 6H-14Z", WHITE, stroke=tone.dark, stroke_width=1)
    state = arc(2, 0, 9, 50, 130) + arc(2, 0, 16, 45, 135) if on else "M10-5L20 5M20-5L10 5"
    return menu_key(tone, place(speaker + symbol(state, tone, 3), -122), GOLD if on else STEEL)


# Inbox


def envelope(width, paper=IVORY, crease=GOLD.dark):
    """About the origin."""
    sheet = rect(-50, -34, 100, 68, 8, linear(paper, darken(paper, 0.2)))
    folds = line("M-46 30L-14 0M46 30L14 0", crease, 3, opacity=0.5) + line("M-46-30L0 10L46-30", crease, 5)
    return place(sheet + folds, scale=width / 100)


def inbox_row(tone):
    box = (6, 9, 508, 100, 14)
    niche = (
        rect(0, 0, 80, 110, 0, BLACK, opacity=0.35)
        + place(rays(64, tone.light, 10, 0.8), 41, 55)
        + rect(80, 0, 1.5, 110, 0, GOLD.base, opacity=0.6)
    )
    weave = rect(80, 0, 440, 110, 0, lattice(WHITE, 0.05, 28))
    return Picture(520, 110, panel(*box, tone, rim=2) + clip(weave + niche, rect(*inset(*box, 3))))


def bell(radius):
    edge = edged(width=2)
    body = path(
        "M-42 30C-26 18-34-38 0-38C34-38 26 18 42 30Z", across(GOLD.base, GOLD.light, GOLD.base, GOLD.dark), **edge
    )
    drawing = (
        circle(0, 38, 11, sphere(AMBER), **edge)
        + circle(0, -42, 7, sphere(GOLD), **edge)
        + body
        + rect(-45, 25, 90, 11, 5, metal_face(), **edge)
    )
    return place(drawing, scale=radius / 50, turn=-12)


def empty_inbox():
    """The game puts it 10 to the right of its caption's middle."""
    return centred(180, 110, place(envelope(124, "#3d526a", NAVY.dark), -10, -4, turn=-6))


# Profile


def pencil(length):
    """About the origin, pointing down and to the left."""
    drawing = (
        rect(-11, -50, 22, 20, 6, RUBY.light)
        + rect(-11, -32, 22, 56, 0, across(GOLD.light, AMBER.base))
        + rect(-11, -35, 22, 7, 0, WHITE)
        + polygon([(-11, 24), (11, 24), (0, 50)], IVORY)
        + polygon([(-4, 40), (4, 40), (0, 50)], INK)
    )
    return place(shadow(drawing, 2, 2), scale=length / 100, turn=45)


def value_well(width, height):
    """Its corners are tight, because the game writes the value close to the right-hand end."""
    box = (1, 1, width - 2, height - 2, 12)
    return Picture(width, height, well(*box) + rect(*box, stroke=metal(), stroke_width=1.5))


def badge_well(width, left, right):
    """A well that comes out from behind its icon, which the game sets above the middle and too large to fit in."""
    box = (left, 5, right - left, 44, 12)
    return Picture(width, 58, well(*box) + rect(*box, stroke=metal(), stroke_width=1.5))


def name_box():
    """Drawn at the size that the edit box stretches it to."""
    return Picture(336, 70, well(1, 9, 334, 52, 14) + rect(1, 9, 334, 52, 14, stroke=STEEL.base, stroke_width=1.5))


def trophy_plate():
    return Picture(400, 92, panel(1, 4, 384, 84, 42, TROPHY_PLATE) + light_pool(210, 46, 150, 32, RUBY.base, 0.5))


def statistics_panel():
    """Six cases between light bands: the game writes a heading above, and its version and the user code below."""
    box = (1, 1, 578, 408, 16)
    bands = "".join(
        rect(0, top, 580, height, 0, pale_plate()) + rect(0, rule, 580, 2, 0, GOLD.base)
        for top, height, rule in ((0, 72, 72), (366, 44, 364))
    )
    cases = "".join(
        well(16 + column * 185, top, 178, 128, 12)
        + rect(26 + column * 185, top + rule, 158, 1.5, 0, fading(GOLD.base, 0.7))
        for column in range(3)
        for top, rule in ((84, 66), (224, 58))
    )
    return Picture(580, 436, place(panel(*box, rim=2) + clip(bands, rect(*inset(*box, 2))) + cases, 0, 26))


def picker_foot():
    shelf = rect(0, -30, 526, 134, 20, linear(NAVY.base, darken(NAVY.dark, 0.3)))
    return Picture(526, 104, shelf + rect(0, 0, 526, 2, 0, fading(GOLD.base)))


def page_dot():
    return centred(24, 24, light_pool(0, 0, 12, 12, AMBER.base, 0.9), circle(0, 0, 7, sphere(GOLD)))


def outputs():
    options = {
        "common": partial(menu_key, SAPPHIRE),
        "language_select": partial(menu_key, GOLD),
        "language_unselect": partial(menu_key, QUIET_KEY, trim=STEEL),
        "sound_on": partial(sound_key, True),
        "sound_off": partial(sound_key, False),
    }
    inbox = {
        "bg_small_notification": partial(inbox_row, NOTICE_ROW),
        "bg_small_present": partial(inbox_row, PRESENT_ROW),
        "btn_claim": partial(blank_button, 104, 50, JADE, radius=12),
        "btn_view": partial(blank_button, 104, 50, SAPPHIRE, radius=12),
        "icon_notification": partial(icon, bell, 62),
        "no_message": empty_inbox,
    }
    profile = {
        "avatar_bottom_box": picker_foot,
        "avatar_page_circle": page_dot,
        "stats_bg": statistics_panel,
        "trophy_bg": trophy_plate,
        "btn_edit_name": lambda: centred(40, 40, pencil(36)),
        "btn_edit_thumbnail": lambda: round_button(56, SAPPHIRE, pencil(32)),
        "btn_history": partial(blank_button, 156, 60),
        "btn_item_bg": partial(badge_well, 206, 34, 205),
        "btn_resource_bg": partial(badge_well, 230, 30, 213),
    }
    made = {"ui/join_table/join_table_item_bg.png": name_box, "ui/lobby/lobby_channel_page_dot.png": page_dot}
    for prefix, makers in (
        ("option/option_btn", options),
        ("inbox/inbox", inbox),
        ("player_profile/player_profile", profile),
    ):
        made |= {f"ui/{prefix}_{name}.png": maker for name, maker in makers.items()}
    return made
