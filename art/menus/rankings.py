"""The leaderboard and the tournament history: tabs, lists, rows and medals."""
from functools import partial

from kit.lettering import in_every_language, text, words
from kit.materials import fading, gloss, lacquer, lattice, light_pool, metal, metal_face
from kit.ornaments import medal
from kit.palette import BLACK, BRONZE, GOLD, INK, MEDAL_METALS, NAVY, SAPPHIRE, STEEL, WHITE, Tone
from kit.picture import Picture, centred
from kit.svg import circle, clip, linear, place, rect
from kit.widgets import inset, panel, well
from menus.frames import pale_plate

CHOSEN_TAB = Tone("#f0504a", "#b81c28", "#7c0f1e")
IDLE_TAB = Tone("#4a1018", "#340a12", "#22060c")
OWN_PLATE = Tone(SAPPHIRE.base, SAPPHIRE.dark, NAVY.dark)
SEATS = 9

RANK = words("RANK", "名次", "名次", "順位")
NICKNAME = words("NICKNAME", "昵称", "暱稱", "ニックネーム")
TIER = words("TIER", "级别", "級別", "クラス")


def season_tab(tone, trim):
    """Its foot is hidden behind the list."""
    box = (8, 2, 264, 150, 20)
    return Picture(
        280,
        116,
        rect(*box, metal_face(trim))
        + rect(*inset(*box, 2.5), lacquer(tone), stroke=tone.dark)
        + rect(15, 8, 250, 34, 14, gloss(0.18)),
    )


def list_panel(width, height, heading, tone):
    """A recessed list under a band for its column headings."""
    box = (1, 1, width - 2, height - 2, 12)
    band = (
        rect(0, 0, width, heading, 0, lacquer(tone))
        + rect(0, heading - 1.5, width, 1.5, 0, GOLD.base)
        + rect(0, heading, width, 12, 0, linear((0, BLACK, 0.5), (1, BLACK, 0)))
    )
    return Picture(width, height, well(*box) + clip(band, rect(*box)) + rect(*box, stroke=metal(), stroke_width=2))


def row(width, height):
    face = linear("#2b4a7e", "#1c335e", "#16294d")
    return Picture(
        width,
        height,
        rect(1, 1, width - 2, height - 3, 12, face, stroke=linear(STEEL.base, NAVY.base))
        + rect(4, 3, width - 8, height * 0.42, 10, gloss(0.07)),
    )


def own_standing():
    box = (11, 1, 550, 182, 14)
    return Picture(
        572,
        184,
        panel(*box, OWN_PLATE, rim=2)
        + rect(*inset(*box, 4), lattice(WHITE, 0.05))
        + light_pool(80, 96, 68, 82, SAPPHIRE.light, 0.45)
        + rect(150, 102, 400, 1.5, 0, fading(GOLD.base, 0.8, 0.2))
        + well(164, 113, 204, 48, 24)
        + well(396, 113, 156, 48, 24),
    )


def rank_medal(rank):
    return centred(60, 68, place(medal(str(rank), MEDAL_METALS[rank]), 0, -3))


def rank_plate():
    return centred(56, 58, rect(-27, -28, 54, 52, 12, pale_plate(), stroke=INK))


def history_badge(rank):
    if rank in MEDAL_METALS:
        return rank_medal(rank)
    return centred(
        52,
        52,
        circle(0, 0, 23, metal(STEEL)),
        circle(0, 0, 20.5, lacquer(NAVY)),
        text(str(rank), 0, 0, 27, STEEL.light),
    )


def column_heading(phrase, width, language):
    return centred(width, 32, text(phrase[language], 0, 0, 20, GOLD.light, INK, 1, language=language, fit=width - 6))


def outputs():
    return {
        "ui/leaders/leaders_bg_big.png": partial(list_panel, 572, 852, 52, CHOSEN_TAB),
        "ui/leaders/leaders_bg_my_info.png": own_standing,
        "ui/leaders/leaders_bg_rank.png": rank_plate,
        "ui/leaders/leaders_bg_small.png": partial(row, 550, 68),
        "ui/leaders/leaders_tab_season_on.png": partial(season_tab, CHOSEN_TAB, GOLD),
        "ui/leaders/leaders_tab_season_off.png": partial(season_tab, IDLE_TAB, BRONZE),
        **{f"ui/leaders/leaders_icon_rank_{rank}.png": partial(rank_medal, rank) for rank in MEDAL_METALS},
        **in_every_language("ui/leaders/leaders_icon_rank@.png", column_heading, RANK, 72),
        **in_every_language("ui/leaders/leaders_icon_nick_name@.png", column_heading, NICKNAME, 140),
        "ui/history/history_bg_big.png": partial(list_panel, 586, 674, 58, OWN_PLATE),
        "ui/history/history_bg_small.png": partial(row, 576, 72),
        **{f"ui/history/history_rank_{rank}.png": partial(history_badge, rank) for rank in range(1, SEATS + 1)},
        **in_every_language("ui/history/history_icon_rank@.png", column_heading, RANK, 72),
        **in_every_language("ui/history/history_icon_channel@.png", column_heading, TIER, 80),
    }
