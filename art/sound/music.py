"""The three pieces: their tunes, chords and arrangements."""

from typing import NamedTuple

from .band import Band
from .instruments import (
    bell,
    brass,
    brush_sweep,
    brush_tap,
    cymbal,
    electric_piano,
    guitar,
    kick,
    rim,
    shaker,
    vibraphone,
)


class Section(NamedTuple):
    chords: str
    tune: str


_BOSSA_VERSE = Section(
    "Fmaj9 | Dm9 | Gm9 | C13 | Am7 | D7b9 | Gm9 | C13",
    """r:1 A4:.5 C5:.5 E5:1 G5:1 | F5:1.5 E5:2.5 | r:1 Bb4:.5 D5:.5 F5:1 A5:1 | G5:1.5 E5:2.5 |
       r:.5 E5:1 G5:.5 E5:1 C5:1 | Eb5:1.5 C5:1 A4:1.5 | Bb4:.5 D5:1 F5:1 A5:1.5 | G5:2.5 r:1.5""",
)
_BOSSA_ANSWER = Section(
    "Fmaj9 | Dm9 | Cm9 F13 | Bbmaj9 | Bbm6 | Am7 D7b9 | Gm9 C13 | F69",
    """r:1 A4:.5 C5:.5 E5:1 G5:1 | F5:1.5 E5:2.5 | r:.5 Eb5:.5 G5:.5 Bb5:.5 A5:1 G5:1 | F5:1.5 D5:2.5 |
       r:.5 Db5:1 F5:.5 G5:1 F5:1 | E5:1.5 C5:.5 Eb5:1 C5:1 | Bb4:1 D5:1 A4:1.5 G4:.5 | F4:3 r:1""",
)
_BOSSA_BRIDGE = Section(
    "Bbm9 | Eb13 | Abmaj9 | Dbmaj9 | Gm7b5 | C7b9 | Am7 D7b9 | Gm9 C13",
    """F5:2.5 Db5:.5 F5:.5 Ab5:.5 | G5:1.5 F5:1 C5:1.5 | Eb5:2.5 C5:.5 Eb5:.5 G5:.5 | F5:1.5 Eb5:1 Ab4:1.5 |
       Db5:2.5 Bb4:.5 Db5:.5 F5:.5 | E5:1.5 Db5:1 Bb4:1.5 | C5:2 F#5:1 Eb5:1 | D5:2 r:2""",
)
_BOSSA_INTERLUDE = Section(
    "Fmaj9 | Eb13 | Fmaj9 | Eb13 | Am7 | Ab13 | Gm9 | Gb13",
    "r:2 G5:.5 E5:.5 C5:1 | Db5:3 r:1 | r:2 A5:.5 G5:.5 E5:1 | F5:3 r:1 | r:2 G5:1 E5:1 | Gb5:2 Eb5:2 | F5:2 D5:2 | r:4",
)
_BOSSA_STRUM = (((0, 0.9), (1, 0.9), (2.5, 0.9), (3.5, 0.5)), ((0.5, 0.9), (2, 0.9), (3, 0.9)))

_NIGHT_VERSE = Section(
    "Cm9 | F13 | Cm9 | F13 | Abmaj9 | Gm7 | Fm9 | G7#5",
    """r:1 G4:.5 Bb4:.5 D5:2 | C5:.5 A4:2.5 r:1 | r:1 G4:.5 Bb4:.5 Eb5:1 D5:1 | F5:3 r:1 |
       r:1 G5:1.5 Eb5:.5 C5:1 | D5:1.5 Bb4:1.5 r:1 | r:.5 Ab4:.5 C5:.5 Eb5:.5 G5:2 | Eb5:1 B4:2 r:1""",
)
_NIGHT_BRIDGE = Section(
    "Fm9 | Bb13 | Ebmaj9 | Abmaj9 | Dm7b5 | G7b9 | Cm9 | Db13",
    """r:2 C5:.5 Eb5:.5 G5:1 | F5:3 r:1 | r:2 Bb4:.5 D5:.5 F5:1 | Eb5:3 r:1 |
       r:2 Ab4:.5 C5:.5 F5:1 | D5:1.5 B4:.5 Ab4:2 | G4:1.5 D5:2.5 | r:4""",
)
_NIGHT_DRIFT = Section(
    "Abmaj9 | Dbmaj9 | Abmaj9 | Dbmaj9 | Gm7 C7b9 | Fm9 | Dm7b5 | G7#5",
    "r:1 Eb5:1 Bb4:2 | r:4 | r:1 G5:1 Eb5:2 | r:2 F5:.5 Eb5:.5 C5:1 | Bb4:2 r:2 | r:1 Ab4:.5 C5:2.5 | r:4 | r:4",
)
_NIGHT_CHORDS = (((0, 3.5),), ((0, 1.4), (1.5, 2.4)), ((0, 2.4), (2.5, 1.4)), ((0.5, 3),))

_VICTORY_CALL = Section(
    "C69 | A7b9 | Dm9 | G13 | Em7 A7b9 | Dm9 G13 | C69 | Dm9 G13",
    """G4:.5 C5:.5 E5:.5 G5:1.5 A5:1 | G5:.5 E5:1 C#5:1.5 r:1 | A4:.5 D5:.5 F5:.5 A5:1.5 C6:1 | B5:.5 A5:1 E5:1.5 r:1 |
       G5:1 E5:1 Bb5:.5 G5:1.5 | F5:1 D5:1 A5:.5 E5:1.5 | C5:3 r:1 | r:4""",
)
_VICTORY_REPLY = Section(
    "Gm9 C13 | Fmaj9 | Fm6 | Em7 | A7b9 | D13 | Dm9 | G13",
    """r:.5 D5:.5 F5:.5 A5:.5 G5:1 E5:1 | A5:1.5 G5:2.5 | Ab5:1.5 G5:.5 F5:1 D5:1 | G5:1.5 E5:2.5 |
       r:.5 C#5:.5 E5:.5 G5:.5 Bb5:1 G5:1 | F#5:1.5 E5:2.5 | F5:1 E5:1 D5:1 A4:1 | B4:2 r:2""",
)
_VICTORY_STABS = (((0, 0.9), (1.5, 0.5), (2.5, 1)),)
_FOUR_TO_THE_BAR = (tuple((beat, 0.45) for beat in range(4)),)


def lobby():
    """A bossa nova: the vibraphone has the first chorus and the piano answers over strings."""
    band = Band(tempo=116, swing=0.5)
    form = (
        (_BOSSA_VERSE, vibraphone, False),
        (_BOSSA_ANSWER, vibraphone, False),
        (_BOSSA_BRIDGE, vibraphone, True),
        (_BOSSA_ANSWER, electric_piano, True),
        (_BOSSA_INTERLUDE, guitar, False),
        (_BOSSA_BRIDGE, electric_piano, True),
        (_BOSSA_INTERLUDE, vibraphone, False),
    )
    for section, soloist, with_strings in form:
        band.begin(section.chords)
        band.lead(soloist, section.tune, level=0.36)
        band.comp(guitar, _BOSSA_STRUM, level=0.2, pan=-0.5)
        band.bass_in_two(level=0.55)
        band.drum(shaker, "XxxX", level=0.085, pan=0.5)
        band.drum(rim, "X..x..X...X..x..", level=0.12, pan=-0.2)
        band.drum(kick, "X..x", level=0.16, pan=0)
        if with_strings:
            band.pad(level=0.05)
    return band.loop()


def table():
    """A slow ballad with brushes and many rests, which leaves room for the cards and the chips."""
    band = Band(tempo=78, swing=0.64)
    form = (
        (_NIGHT_VERSE, vibraphone, False),
        (_NIGHT_BRIDGE, vibraphone, True),
        (_NIGHT_DRIFT, guitar, False),
        (_NIGHT_VERSE, guitar, True),
        (_NIGHT_DRIFT, vibraphone, False),
    )
    for section, soloist, walking in form:
        band.begin(section.chords)
        band.lead(soloist, section.tune, level=0.3)
        band.comp(electric_piano, _NIGHT_CHORDS, level=0.11, pan=-0.45)
        band.drum(brush_sweep, "X.x.", level=0.045, pan=-0.3)
        band.drum(brush_tap, "..X...Xx", level=0.1, pan=0.3)
        if walking:
            band.walking_bass(level=0.5)
            band.drum(cymbal, "X.Xx", level=0.04, pan=0.55)
        else:
            band.bass_in_two(level=0.5)
            band.pad(level=0.028)
    return band.loop()


def victory():
    """A bright swing number with horns, for the end of a tournament."""
    band = Band(tempo=132, swing=0.63)
    for section, soloist in ((_VICTORY_CALL, vibraphone), (_VICTORY_REPLY, electric_piano)):
        band.begin(section.chords)
        band.lead(soloist, section.tune, level=0.36)
        band.lead(bell, section.tune, level=0.06, transpose=12)
        band.comp(brass, _VICTORY_STABS, level=0.12, pan=-0.5)
        band.comp(guitar, _FOUR_TO_THE_BAR, level=0.1, pan=0.3)
        band.walking_bass(level=0.58)
        band.drum(cymbal, "X.Xx", level=0.09, pan=0.5)
        band.drum(brush_tap, "..X.", level=0.2, pan=-0.2)
        band.drum(kick, "X...x...", level=0.18, pan=0)
    return band.loop()
