"""Players who turn a chord chart and a melody into a performance, and the recording of it as a loop."""

from itertools import cycle

import numpy as np

from . import dsp, instruments, notation
from .notation import BEATS_PER_BAR

_LOWEST_BASS = notation.pitch("A1")
_LOWEST_CHORD_TONE = notation.pitch("F3")
_TAKES_OF_A_DRUM = 4
_LOOSENESS_SECONDS = 0.012


def _force(beat):
    """How hard a note is struck: hardest on the bar's first beat, softest between the beats."""
    eighth = round(beat * 2) % (2 * BEATS_PER_BAR)
    return 1 if eighth == 0 else 0.85 if eighth % 2 == 0 else 0.7


class Band:
    """Plays one section after another. `swing` is where in the beat an off-beat falls: 0.5 is straight."""

    def __init__(self, tempo, swing):
        self._beat_seconds = 60 / tempo
        self._swing = swing
        self._rng = np.random.default_rng(tempo)
        self._events = []
        self._chords = []
        self._start = 0
        self._length = 0

    def begin(self, chart):
        """Starts the next section; the players called after this play over its chords."""
        self._start += self._length
        self._chords = notation.chart(chart)
        self._length = round(sum(chord.length for chord in self._chords))

    def lead(self, instrument, melody, level, transpose=0):
        for note in notation.melody(melody):
            self._note(instrument, note.pitch + transpose, note.beat, note.length, level, pan=0.2)

    def comp(self, instrument, figures, level, pan):
        """Chords in a rhythm: `figures` holds each bar's (beat, length) strokes, and repeats."""
        for bar, strokes in zip(self._bars(), cycle(figures)):
            for beat, length in strokes:
                # A stroke on an off-beat anticipates the chord of the next beat.
                chord = self._chord_at(bar + beat + 0.5)
                length = min(length, chord.beat + chord.length - bar - beat)
                for finger, pitch in enumerate(notation.voicing(chord, _LOWEST_CHORD_TONE)):
                    self._note(instrument, pitch, bar + beat + 0.012 * finger, length, level, pan + 0.08 * finger)

    def pad(self, level):
        for chord in self._chords:
            for voice, pitch in enumerate(notation.voicing(chord, _LOWEST_CHORD_TONE + 5)):
                self._note(instruments.strings, pitch, chord.beat, chord.length, level, pan=0.45 * voice - 0.7)

    def bass_in_two(self, level):
        """Root and fifth on the strong beats, each picked up by a short note."""
        for chord in self._chords:
            root = notation.at_or_above(chord.root, _LOWEST_BASS)
            fifth = notation.at_or_above(chord.root + chord.fifth, _LOWEST_BASS)
            for beat, pitch in zip(range(0, int(chord.length), 2), (root, fifth)):
                self._note(instruments.double_bass, pitch, chord.beat + beat, 1.4, level, pan=0)
                self._note(instruments.double_bass, pitch, chord.beat + beat + 1.5, 0.4, level * 0.55, pan=0)

    def walking_bass(self, level):
        """A note on every beat: up the chord, then a semitone away from the next root."""
        for chord, following in zip(self._chords, self._chords[1:] + self._chords[:1]):
            root, target = (notation.at_or_above(each.root, _LOWEST_BASS) for each in (chord, following))
            line = [root, root + chord.third, root + chord.fifth][: int(chord.length) - 1]
            line.append(target + (1 if line[-1] > target + 1 else -1))
            for beat, pitch in enumerate(line):
                self._note(instruments.double_bass, pitch, chord.beat + beat, 0.9, level, pan=0)

    def drum(self, instrument, pattern, level, pan):
        """A repeating pattern of eighth notes: X is accented, x is soft and a dot is a rest."""
        takes = cycle([instrument(self._rng) for _ in range(_TAKES_OF_A_DRUM)])
        for eighth, stroke in zip(range(2 * self._length), cycle(pattern)):
            if stroke != ".":
                self._play(next(takes), eighth / 2, level * (1 if stroke == "X" else 0.55), pan)

    def loop(self):
        """All that was played, as a seamless loop."""
        hall = dsp.reverberated(dsp.mixed(*self._events), seconds=2.0, wet=0.36)
        return dsp.wrapped(hall, self._seconds(self._length))

    def _bars(self):
        return range(0, self._length, BEATS_PER_BAR)

    def _chord_at(self, beat):
        return [chord for chord in self._chords if chord.beat <= beat][-1]

    def _seconds(self, beat):
        whole, part = divmod(self._start + beat, 1)
        return (whole + np.interp(part, (0, 0.5, 1), (0, self._swing, 1))) * self._beat_seconds

    def _note(self, instrument, pitch, beat, length, level, pan):
        force = _force(beat)
        self._play(instrument(pitch, round(length * self._beat_seconds, 1), force), beat, level * force, pan)

    def _play(self, signal, beat, level, pan):
        late = self._rng.uniform(0, _LOOSENESS_SECONDS)
        self._events.append((self._seconds(beat) + late, signal, level * self._rng.uniform(0.82, 1), pan))
