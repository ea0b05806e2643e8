"""The lobby's counters and buttons, and the animations that play on them."""
from functools import partial

from crests import crest
from icons import trophy
from kit import motion
from kit.lettering import SANS, in_every_language, text, title, words
from kit.materials import lacquer, light_pool, metal, rays, sphere
from kit.palette import AMBER, GOLD, INK, JADE, NAVY, RUBY, SAPPHIRE, WHITE, Tone
from kit.picture import centred
from kit.skeleton import IN, OUT, OVERSHOOT, SMOOTH, Skeleton, skeleton_path
from kit.svg import around, circle, clip, line, place, radial, rect, shadow
from kit.widgets import button, button_face, caption, inset
from menus.forms import envelope, value_well
from menus.frames import pale_plate, round_button, symbol
from menus.lobby import classic_hand
from menus.treasure import COINS, FREE_BOX, MISSION_BOX, pouch, stacks

TILE = (-54, -55, 108, 108, 14)
TILE_PLATE = (-50, 25, 100, 25, 9)
RESTING = Tone("#3f74c8", "#1a3a78", NAVY.dark)
READY = Tone(GOLD.light, AMBER.base, AMBER.dark)
START_FACE = (-82, -53, 164, 104, 30)
CHEST_SCALE, CHEST_SEAM = 0.45, -15

SHOP = words("SHOP", "商店", "商店", "ショップ")
LEADERS = words("RANKING", "排行榜", "排行榜", "ランキング")
PLAY = words("PLAY", "开始", "開始", "プレイ")
FREE = words("FREE!", "免费领取", "免費領取", "無料!")
OPEN = words("OPEN!", "开启", "開啟", "オープン")


# The dock's tiles


def tile(tone, *content):
    inside = inset(*TILE, 2.5)
    lit = rect(*inside, radial(*tone, centre=(0.5, 0.36), radius=0.7), stroke=INK) + clip(
        place(rays(80, tone.light, 12, 0.5), 0, -14), rect(*inside)
    )
    return centred(114, 116, shadow(rect(*TILE, metal()), 1.2, 2), lit, *content)


def tile_label(phrase, tone, language):
    return rect(*TILE_PLATE, lacquer(tone), stroke=metal(), stroke_width=1.2) + caption(
        phrase[language], 0, 37, 18, tone, language=language, fit=90
    )


def shop_tile(language):
    goods = pouch(COINS, RUBY) + stacks(15, (-38, 2, 3, GOLD), (38, 2, 5, GOLD))
    return tile(RESTING, place(goods, 0, 19, 0.8), tile_label(SHOP, NAVY, language))


def leaders_tile(language):
    return tile(RESTING, place(shadow(trophy(33), 2, 2), 0, -13), tile_label(LEADERS, NAVY, language))


def waiting_box(chest):
    """The game writes the time left on the light plate."""
    return tile(
        RESTING,
        shadow(place(chest.shut(), 0, CHEST_SEAM, CHEST_SCALE), 2, 2),
        rect(*TILE_PLATE, pale_plate(), stroke=INK),
    )


def ready_box(chest, phrase):
    """A chest that rattles to be opened. It plays over an empty, lit tile."""

    def small(drawing):
        return centred(84, 84, place(drawing, scale=CHEST_SCALE))

    skeleton = Skeleton()
    foot = skeleton.bone("foot", y=-20)
    seam = 20 - CHEST_SEAM
    skeleton.part("contents", small(chest.contents()), foot, y=seam - 4)
    lid = skeleton.part("lid", small(chest.lid()), foot, x=-36, y=seam, offset=(36, 0))
    skeleton.part("body", small(chest.body()), foot, y=seam)
    leak = skeleton.part(
        "leak", centred(100, 36, light_pool(0, 0, 50, 18, GOLD.light)), foot, y=seam + 3, additive=True
    )
    label = skeleton.part("label", lambda language: centred(104, 104, tile_label(phrase, JADE, language)))
    sparkles = motion.add_glints(skeleton, "root", ((34, 38, 0.5), (-38, 22, 0.5), (40, -4, 0.4)))
    for run in skeleton.localised("run"):
        run.show("contents", "body", label).hold(2)
        run.scale(
            foot,
            (0, 1),
            (0.2, 1.1, 0.86, SMOOTH),
            (0.34, 0.94, 1.1, OUT),
            (0.62, 1),
            (0.7, 1.08, 0.9, OUT),
            (0.95, 1, OVERSHOOT),
        )
        run.move(foot, (0.2, 0, 0), (0.42, 0, 10, OUT), (0.62, 0, 0, IN))
        run.turn(lid, (0.25, 0), (0.46, 17, OUT), (0.66, 0, IN), (0.76, 5, OUT), (0.86, 0, IN))
        run.fade(leak, (0.25, 0), (0.46, 1, OUT), (1, 0))
        motion.twinkle_in_turn(run, sparkles, 0.4, 1.8)
    return skeleton


# The start button


def _bulb_places():
    top = [(x, -44) for x in range(-54, 55, 18)]
    right = [(68, -33), (73, -17), (73, -1), (73, 15), (68, 31)]
    half = top + right
    return half + [(-x, -2 - y) for x, y in half]


def start_key():
    sockets = "".join(circle(x, y, 3.8, sphere(AMBER), stroke=GOLD.dark) for x, y in _bulb_places())
    return centred(
        172,
        116,
        shadow(button_face(*START_FACE, Tone(RUBY.dark, RUBY.dark, INK), rim=3), 1.5, 3),
        sockets,
        button_face(*inset(*START_FACE, 15), RUBY, rim=2),
    )


def start_marquee():
    """Three circuits of bulbs chase round the beating word."""
    bulb = light_pool(0, 0, 11, 11, AMBER.light) + circle(0, 0, 3, WHITE)
    skeleton = Skeleton()
    circuits = [
        skeleton.part(f"bulbs{i}", centred(172, 116, *(place(bulb, *at) for at in _bulb_places()[i::3])), additive=True)
        for i in range(3)
    ]
    word = skeleton.part(
        "word",
        lambda language: centred(130, 70, title(PLAY[language], 0, -2, 43, face=SANS, language=language, fit=108)),
    )
    glint = motion.add_glint(skeleton, "glint", 18, x=46, y=20)
    beat = 0.2
    for run in skeleton.localised("run"):
        for i, circuit in enumerate(circuits):
            run.fade(circuit, *((step * beat, 1 if step % 3 == i else 0.1) for step in range(10)))
        run.scale(word, (0, 1), (0.15, 0.95, SMOOTH), (0.4, 1.1, OUT), (1.1, 1, SMOOTH))
        motion.twinkle(run, glint, 0.35, 0.7)
    return skeleton


# The way back to the classic tables


def classic_key():
    return button(148, 70, SAPPHIRE, radius=30)


def classic_sign():
    """Its animations do not change with the language, so it shows the classic channel's cards and chips."""
    skeleton = Skeleton()
    arrow = centred(20, 30, line("M4-9L-4 0L4 9", INK, 7, opacity=0.5), line("M4-9L-4 0L4 9", GOLD.light, 4.5))
    arrows = [skeleton.part(f"arrow{i}", arrow, x=-35 - 12 * i, y=1) for i in range(2)]
    hand = skeleton.part(
        "hand", centred(110, 80, place(classic_hand(), 0, 0, 0.27), stacks(11, (30, 13, 5, RUBY))), x=12, y=2
    )
    glint = motion.add_glint(skeleton, "glint", 13, x=34, y=20)
    # At the table, "idle" marks the round plate of a classic room.
    mark = centred(80, 80, place(crest(0), 0, -1, 0.66))
    skeleton.animation("idle").show(skeleton.part("mark", mark)).hold(1)
    run = skeleton.animation("run").turn(hand, (0, 0), (0.9, 4, SMOOTH), (1.8, 0, SMOOTH))
    for i, part in enumerate(arrows):
        start = 0.14 * i
        run.move(
            part, (start, 0, 0), (start + 0.25, 3, 0, SMOOTH), (start + 0.5, -6, 0, OUT), (start + 1.1, 0, 0, SMOOTH)
        )
        run.fade(part, (start, 0.6), (start + 0.5, 1), (start + 1.3, 0.6))
    motion.twinkle(run, glint, 1, 0.7)
    return skeleton


# The header


def cog():
    return around(rect(-3.5, -16, 7, 8, 1.5, GOLD.light), 8) + circle(0, 0, 8.5, stroke=GOLD.light, stroke_width=7)


def unread_dot():
    return centred(26, 26, circle(0, 0, 11, sphere(RUBY), stroke=WHITE, stroke_width=1.5), text("!", 0, 0, 16))


def outputs():
    buttons = {
        "resource_bg": partial(value_well, 152, 46),
        "go_shop": lambda: round_button(60, JADE, symbol("M-11 0H11M0-11V11", JADE, 6.5)),
        "inbox": lambda: round_button(62, SAPPHIRE, shadow(envelope(32), 1, 1.5)),
        "inbox_dot": unread_dot,
        "option": lambda: round_button(62, SAPPHIRE, shadow(cog(), 1, 1.5)),
        "start": start_key,
        "go_classic": classic_key,
        "free_box": partial(waiting_box, FREE_BOX),
        "mission_box": partial(waiting_box, MISSION_BOX),
        "free_box_open": partial(tile, READY),
        "mission_box_open": partial(tile, READY),
    }
    return {
        **{f"ui/lobby/lobby_btn_{name}.png": maker for name, maker in buttons.items()},
        **in_every_language("ui/lobby/lobby_btn_shop@.png", shop_tile),
        **in_every_language("ui/lobby/lobby_btn_leader@.png", leaders_tile),
        "ui/lobby/lobby_bg_trophy.png": partial(value_well, 180, 46),
        skeleton_path("start_button"): start_marquee,
        skeleton_path("btn_free_box"): partial(ready_box, FREE_BOX, FREE),
        skeleton_path("btn_mission_box"): partial(ready_box, MISSION_BOX, OPEN),
        skeleton_path("go_classic"): classic_sign,
    }
