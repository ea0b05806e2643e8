"""Every sound of the game, synthesised: the effects and the three pieces of music."""

import zlib
from functools import partial

import numpy as np

from . import dsp, effects, music

_MUSIC = {"lobby": music.lobby, "ambience": music.table, "end": music.victory}

# A room is its ring in seconds and its level.
_CLOSE = (0.2, 0.12)
_HALL = (0.9, 0.3)

# Name: the effect, its peak in decibels and its room. Those that often sound together peak lower.
_EFFECTS = {
    "button_click": (effects.button_click, -13, _CLOSE),
    "swipe": (effects.swipe, -15, _CLOSE),
    "box_open": (effects.box_open, -7, _HALL),
    "box_item": (effects.box_item, -11, _HALL),
    "result_1st": (effects.result_first, -6, _HALL),
    "bet_start": (effects.bet_start, -12, _HALL),
    "bet_end": (effects.bet_end, -12, _HALL),
    "timer_clock": (effects.timer_clock, -13, _CLOSE),
    "chip_bet": (effects.chip_bet, -9, _CLOSE),
    "coins_distribute": (effects.coins_distribute, -15, _CLOSE),
    "cards_distribute": (effects.cards_distribute, -11, _CLOSE),
    "card_move": (effects.card_move, -15, _CLOSE),
    "card_open_squeeze": (effects.card_open_squeeze, -11, _CLOSE),
    "card_open_turn": (effects.card_open_turn, -10, _CLOSE),
    "card_shuffle": (effects.card_shuffle, -10, _CLOSE),
    "game_emoticon": (effects.game_emoticon, -13, _CLOSE),
    "game_round": (effects.game_round, -9, _HALL),
    "game_slot": (effects.game_slot, -7, _HALL),
    "game_throb": (effects.game_throb, -22, _CLOSE),
    "game_win_player": (effects.win_player, -9, _HALL),
    "game_win_banker": (effects.win_banker, -9, _HALL),
    "game_win_tie": (effects.win_tie, -9, _HALL),
}


def _effect_file(name):
    effect, peak, room = _EFFECTS[name]
    rng = np.random.default_rng(zlib.crc32(name.encode()))
    signal = dsp.reverberated(dsp.mixed(*effect(rng)), *room)
    return dsp.mp3(dsp.with_peak(signal, dsp.decibels(peak)))


def _music_file(name):
    return dsp.mp3(_MUSIC[name]())


def outputs():
    """Each resource path with the call that gives the file's bytes."""
    return {f"sound/bgm_{name}.mp3": partial(_music_file, name) for name in _MUSIC} | {
        f"sound/effect_{name}.mp3": partial(_effect_file, name) for name in _EFFECTS
    }
