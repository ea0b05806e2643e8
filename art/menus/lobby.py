"""The lobby's backdrop, channel pages and room cards."""
import re
from functools import partial
from pathlib import Path

from crests import crest
from kit.chips import ONYX
from kit.lettering import SANS, in_every_language, text, title, words
from kit.materials import gloss, lattice, light_pool, metal, polished, rays
from kit.palette import (
    BANKER,
    BLACK,
    CHANNELS,
    GOLD,
    INK,
    IVORY,
    MIDNIGHT,
    NAVY,
    PLAYER,
    RUBY,
    SAPPHIRE,
    STEEL,
    TIE,
    WHITE,
    Tone,
    darken,
)
from kit.picture import SCREEN_HEIGHT, SCREEN_WIDTH, Picture, centred
from kit.suits import DIAMONDS, SPADES, pip
from kit.svg import circle, clip, linear, path, place, radial, rect, shadow
from kit.widgets import button_face, inset, panel, well
from menus.scenery import MIDDLE, backdrop, bokeh, fan, table_edge, vignette, wall
from menus.treasure import stacks

HEADER_HEIGHT = 138
DOCK_TOP = 1008
CARD_WIDTH, CARD_HEIGHT = 512, 114
CARD_BLEED = 10
TAG = Tone(RUBY.base, "#9c1228", RUBY.dark)
ROOM_CARD = Tone("#2f5494", "#1a3260", "#14284e")

CHANNEL_NAMES = (
    words("CLASSIC", "经典场", "經典場", "クラシック"),
    words("BRONZE", "青铜赛", "青銅賽", "ブロンズ"),
    words("SILVER", "白银赛", "白銀賽", "シルバー"),
    words("GOLD", "黄金赛", "黃金賽", "ゴールド"),
    words("DIAMOND", "钻石赛", "鑽石賽", "ダイヤモンド"),
    words("MASTER", "大师赛", "大師賽", "マスター"),
)
MAX_PRIZE = words("MAX PRIZE", "最高奖金", "最高獎金", "最高賞金")
CHANNELS_HEADER = Path(__file__).parents[2] / "Classes/model/Channels.h"


def _top_prize(number):
    """The most that a tier pays, from the table by which the game pays it."""
    table = re.search(r"kTournamentPrizes\{\{(.*?)\}\};", CHANNELS_HEADER.read_text(), re.DOTALL)[1]
    return max(map(int, re.findall(r"\{(.*?)\}", table)[number].split(",")))


def _bar(top, height, edge):
    """A quilted bar across the screen, with a gold rule at the height `edge`."""
    return (
        rect(0, edge - 16, SCREEN_WIDTH, 32, 0, linear((0, BLACK, 0), (0.5, BLACK, 0.8), (1, BLACK, 0)))
        + rect(0, top, SCREEN_WIDTH, height, 0, linear(NAVY.light, NAVY.base, MIDNIGHT))
        + rect(0, top, SCREEN_WIDTH, height, 0, lattice(STEEL.light, 0.06, 32))
        + rect(0, edge - 1.5, SCREEN_WIDTH, 3, 0, polished())
    )


def background():
    hand = place(fan(((SPADES, 13), (DIAMONDS, 9)), 20), 388, 962, (0.6, 0.42))
    winnings = stacks(27, (548, 952, 9, RUBY), (600, 976, 6, SAPPHIRE), (502, 978, 5, ONYX), (556, 992, 3, GOLD))
    dots = rect(202, 872, 236, 26, 13, MIDNIGHT, stroke=metal(), stroke_width=1.5)
    return backdrop(
        wall(460),
        place(rays(720, SAPPHIRE.light, 18, 0.3), MIDDLE, 480),
        bokeh(60, HEADER_HEIGHT, 900),
        table_edge(885, 22, 0.3),
        vignette(0.5),
        dots,
        hand,
        winnings,
        _bar(0, HEADER_HEIGHT, HEADER_HEIGHT),
        light_pool(73, 62, 80, 70, SAPPHIRE.light, 0.45),
        _bar(DOCK_TOP, SCREEN_HEIGHT - DOCK_TOP, DOCK_TOP),
        light_pool(MIDDLE, 1076, 190, 66, GOLD.base, 0.6),
    )


def channel_page():
    """The watermark shows where a channel has fewer than three rooms."""
    box = (1, 1, 518, 702, 16)
    watermark = place(crest(0), 260, 594, 1.4, opacity=0.2)
    return Picture(
        520,
        704,
        rect(*box, linear((0, NAVY.dark, 0.96), (1, MIDNIGHT, 0.88)), stroke=metal(), stroke_width=2)
        + rect(*inset(*box, 5), lattice(STEEL.light, 0.04), stroke=GOLD.base, stroke_opacity=0.18)
        + watermark,
    )


def classic_hand():
    return fan(((SPADES, 1), (DIAMONDS, 8)), 22)


def _classic_display():
    return (
        place(rays(260, GOLD.light, 18, 0.3), CARD_WIDTH / 2, 57)
        + place(classic_hand(), 68, 72, 0.56)
        + stacks(22, (446, 80, 9, RUBY), (480, 96, 6, SAPPHIRE), (418, 98, 4, ONYX))
    )


def _tier_display(number):
    """Leaves room for the title and the buy-in, which the game adds."""
    channel = CHANNELS[number]
    prize = (
        well(342, 14, 160, 86, 12, channel.felt)
        + light_pool(422, 72, 80, 26, GOLD.base, 0.3)
        + rect(342, 14, 160, 86, 12, stroke=metal(channel.metal), stroke_width=1.5)
        + title(f"{_top_prize(number):,}", 422, 70, 34, face=SANS, fit=142)
    )
    return (
        place(rays(190, channel.metal.light, 14, 0.55), 58, 46)
        + light_pool(58, 46, 70, 56, channel.metal.light, 0.5)
        + light_pool(217, 46, 170, 70, channel.felt.dark, 0.95)
        + rect(132, 77, 170, 28, 14, BLACK, opacity=0.5)
        + shadow(place(crest(number), 58, 47, 0.76), 2, 2)
        + prize
    )


def _tournament_tag():
    """The game writes TOURNAMENT so near the card's corner that its plate has to stand out over the frame."""
    return shadow(button_face(-6, 88, 128, 26, 13, TAG, rim=1.8), 1.5, 1.5)


def channel_card(number):
    channel = CHANNELS[number]
    box = (1, 1, CARD_WIDTH - 2, CARD_HEIGHT - 2, 12)
    inside = inset(*box, 2.5)
    cloth = rect(*inside, radial(*channel.felt, centre=(0.42, 0.1), radius=0.95)) + rect(
        *inside, lattice(WHITE, 0.05, 28)
    )
    display = _tier_display(number) if number else _classic_display()
    card = (
        rect(*box, metal(channel.metal), stroke=INK)
        + cloth
        + clip(display, rect(*inside))
        + rect(*inside, stroke=darken(channel.felt.dark, 0.4))
        + (_tournament_tag() if number else "")
    )
    return Picture(CARD_WIDTH + 2 * CARD_BLEED, CARD_HEIGHT + 2 * CARD_BLEED, place(card, CARD_BLEED, CARD_BLEED))


def channel_title(number, language):
    size, width = (44, 196) if number else (56, 262)
    return centred(
        width + 12,
        size + 24,
        title(
            CHANNEL_NAMES[number][language],
            0,
            -3,
            size,
            CHANNELS[number].metal,
            language=language,
            spacing=1,
            fit=width,
        ),
    )


def max_prize(language):
    """The game places it from the corner of the card's picture, which takes in the bleed."""
    label = text(
        MAX_PRIZE[language], -CARD_BLEED, CARD_BLEED, 19, IVORY, INK, 1, language=language, spacing=1.5, fit=140
    )
    return centred(170, 48, label)


def room_card():
    box = (1, 1, 484, 177, 10)
    return Picture(
        486,
        180,
        panel(*box, ROOM_CARD, STEEL, 1.5) + rect(4, 4, 478, 20, 8, gloss(0.1)) + rect(8.5, 78, 469, 94, 4, polished()),
    )


def win_counts():
    def tab(i, tone):
        return rect(1 + 74 * i, 1, 71, 24, 6, linear(tone.base, tone.dark), stroke=tone.light, stroke_opacity=0.5)

    return Picture(222, 26, "".join(tab(i, tone) for i, tone in enumerate((BANKER, PLAYER, TIE))))


def room_tag(width):
    return Picture(width, 34, well(1, 1, width - 2, 32, 8))


def people_icon():
    return centred(20, 22, circle(0, -5, 4.6, GOLD.base), path("M-8 9Q-8 1 0 1Q8 1 8 9Z", GOLD.base))


def cards_icon():
    card = rect(-5.5, -8, 11, 16, 2, IVORY, stroke=NAVY.dark, stroke_width=0.8)
    return centred(22, 22, place(card, -3, 0, turn=-14), place(card + pip(DIAMONDS, 0, 0, 9), 2, 0, turn=8))


def outputs():
    images = {
        "bg": background,
        "bg_big_channel_ui": channel_page,
        "bg_score_board_ui": room_card,
        "board_3colors_bg": win_counts,
        "room_number_bg": partial(room_tag, 72),
        "room_number_bg_big": partial(room_tag, 204),
        "icon_room_user_count": people_icon,
        "icon_card_number": cards_icon,
    }
    made = {f"ui/lobby/lobby_{name}.png": maker for name, maker in images.items()}
    for number in range(len(CHANNELS)):
        made[f"ui/lobby/lobby_big_bg_channel_{number}.png"] = partial(channel_card, number)
        made |= in_every_language(f"ui/lobby/lobby_channel_title_{number}@.png", channel_title, number)
    return made | in_every_language("ui/lobby/lobby_max_prize@.png", max_prize)
