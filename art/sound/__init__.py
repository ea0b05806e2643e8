"""Every sound of the game, synthesised: the effects and the three pieces of music."""

import zlib
from functools import partial

import numpy as np

from . import dsp, effects, mastering, music

# Name: the piece and its integrated loudness in LUFS. The game plays music 14 dB down, and the
# table's ambience sits a little under the other two, beneath the cards and the chips.
_MUSIC = {"lobby": (music.lobby, -16), "ambience": (music.table, -17.5), "end": (music.victory, -16)}

# A room is its ring in seconds and its level.
_CLOSE = (0.2, 0.12)
_HALL = (0.9, 0.3)

# Name: the effect, its loudness in LUFS over its loudest 400 ms, and its room. The cards and the
# chips sit about 10 LU over the music at the table; the countdown's tick stands out over a chip and
# the payout's coins over the cards; a click is well under a fanfare, and every win is as loud as
# the others.
_EFFECTS = {
    "button_click": (effects.button_click, -24, _CLOSE),
    "swipe": (effects.swipe, -23, _CLOSE),
    "box_open": (effects.box_open, -12, _HALL),
    "box_item": (effects.box_item, -16, _HALL),
    "result_1st": (effects.result_first, -11, _HALL),
    "bet_start": (effects.bet_start, -16, _HALL),
    "bet_end": (effects.bet_end, -18, _HALL),
    "timer_clock": (effects.timer_clock, -17.5, _CLOSE),
    "chip_bet": (effects.chip_bet, -21, _CLOSE),
    "coins_distribute": (effects.coins_distribute, -16.5, _CLOSE),
    "cards_distribute": (effects.cards_distribute, -20, _CLOSE),
    "card_move": (effects.card_move, -22, _CLOSE),
    "card_open_squeeze": (effects.card_open_squeeze, -21, _CLOSE),
    "card_open_turn": (effects.card_open_turn, -21, _CLOSE),
    "card_shuffle": (effects.card_shuffle, -20, _CLOSE),
    "game_emoticon": (effects.game_emoticon, -21, _CLOSE),
    "game_round": (effects.game_round, -15, _HALL),
    "game_slot": (effects.game_slot, -11.5, _HALL),
    "game_throb": (effects.game_throb, -24, _CLOSE),
    "game_win_player": (effects.win_player, -14, _HALL),
    "game_win_banker": (effects.win_banker, -14, _HALL),
    "game_win_tie": (effects.win_tie, -14, _HALL),
}


def _effect_file(name):
    effect, level, room = _EFFECTS[name]
    rng = np.random.default_rng(zlib.crc32(name.encode()))
    return mastering.mastered(dsp.reverberated(dsp.mixed(*effect(rng)), *room), level)


def _music_file(name):
    piece, level = _MUSIC[name]
    return mastering.mastered(mastering.for_small_speakers(piece()), level, looped=True)


def outputs():
    """Each resource path with the call that gives the file's bytes."""
    return {f"sound/bgm_{name}.mp3": partial(_music_file, name) for name in _MUSIC} | {
        f"sound/effect_{name}.mp3": partial(_effect_file, name) for name in _EFFECTS
    }
