"""Reads the scores: note names, melodies and chord charts, all in four-four time."""

import re
from typing import NamedTuple

BEATS_PER_BAR = 4

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}

# Semitones above the root: the chord's third, its fifth, and the four tones a pianist plays over a bass.
_QUALITIES = {
    "maj9": (4, 7, (4, 7, 11, 2)),
    "69": (4, 7, (4, 7, 9, 2)),
    "m9": (3, 7, (3, 7, 10, 2)),
    "m7": (3, 7, (3, 7, 10, 0)),
    "m6": (3, 7, (3, 7, 9, 2)),
    "m7b5": (3, 6, (3, 6, 10, 0)),
    "13": (4, 7, (4, 9, 10, 2)),
    "7b9": (4, 7, (4, 7, 10, 1)),
    "7#5": (4, 8, (4, 8, 10, 0)),
}


class Note(NamedTuple):
    beat: float
    length: float
    pitch: int


class Chord(NamedTuple):
    """A chord in a chart. `root` and `tones` are pitch classes; `third` and `fifth` are intervals."""

    beat: float
    length: float
    root: int
    third: int
    fifth: int
    tones: tuple


def _split_root(text):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", text).groups()
    return _STEPS[letter] + _ACCIDENTALS[accidental], rest


def pitch(name):
    """The MIDI pitch of a name such as "Bb4"."""
    step, octave = _split_root(name)
    return step + 12 * (int(octave) + 1)


def melody(text):
    """The notes of bars such as "r:1 A4:.5 C5:2.5 | F5:4": a name, or r for a rest, and its beats."""
    notes = []
    for number, bar in enumerate(text.split("|")):
        beat = number * BEATS_PER_BAR
        for name, length in (word.split(":") for word in bar.split()):
            if name != "r":
                notes.append(Note(beat, float(length), pitch(name)))
            beat += float(length)
        if beat != (number + 1) * BEATS_PER_BAR:
            raise ValueError(f"this bar does not have {BEATS_PER_BAR} beats: {bar}")
    return notes


def chart(text):
    """The chords of bars such as "Fmaj9 | Gm9 C13"; those of one bar share it evenly."""
    chords = []
    for number, bar in enumerate(text.split("|")):
        length = BEATS_PER_BAR / len(bar.split())
        for place, name in enumerate(bar.split()):
            root, quality = _split_root(name)
            third, fifth, tones = _QUALITIES[quality]
            chords.append(
                Chord(
                    number * BEATS_PER_BAR + place * length,
                    length,
                    root % 12,
                    third,
                    fifth,
                    tuple((root + tone) % 12 for tone in tones),
                )
            )
    return chords


def at_or_above(pitch_class, lowest):
    return lowest + (pitch_class - lowest) % 12


def voicing(chord, lowest):
    """The chord's tones within the octave above `lowest`.

    Holding every chord to one octave keeps common tones in place and moves the others by a step. A
    semitone between the top two voices would sound harsh, so there the lower one drops an octave.
    """
    pitches = sorted(at_or_above(tone, lowest) for tone in chord.tones)
    if pitches[-1] - pitches[-2] == 1:
        pitches[-2] -= 12
    return sorted(pitches)
