"""The sound effects. Each takes a random generator and gives its events for `dsp.mixed`."""

import numpy as np

from .dsp import burst, clock, faded, glide, modes, noise, with_peak
from .instruments import bell, brass, cymbal, electric_piano, kick, rim, vibraphone
from .notation import pitch


def _clack(rng):
    """One clay chip meeting another: a few high modes that are gone in milliseconds."""
    size = rng.uniform(0.88, 1.12)
    clay = ((2350, 0.5, 0.007), (3900, 1, 0.006), (5600, 0.7, 0.004), (7900, 0.4, 0.003), (880, 0.25, 0.005))
    body = modes(0.05, [(hertz * size, level * rng.uniform(0.6, 1), decay) for hertz, level, decay in clay])
    body += np.pad(0.9 * burst(rng, 0.01, 1500, 9000), (0, len(body) - len(clock(0.01))))
    return with_peak(faded(body, 0.0002, 0.01))


def _thud(rng):
    """Something light landing on felt."""
    return faded(modes(0.09, [(150, 0.7, 0.018), (235, 0.4, 0.012)]), 0.002, 0.02) + 0.5 * burst(rng, 0.09, 200, 900)


def _snap(rng):
    """The edge of a card springing free."""
    return burst(rng, 0.035, 1300, 7500) + 0.5 * burst(rng, 0.035, 400, 1300)


def _slide(rng, seconds, low, high):
    """Paper dragged over cloth: noise roughened by the weave."""
    weave = 1 + 0.6 * noise(rng, seconds, 30, 220)
    return faded(noise(rng, seconds, low, high) * weave, seconds * 0.4, seconds * 0.6)


def _whoosh(rng, seconds):
    """Air that rises in pitch as it passes."""
    rise = clock(seconds) / seconds
    air = noise(rng, seconds, 300, 1100) * (1 - rise) + noise(rng, seconds, 1200, 4200) * rise
    return faded(air, seconds * 0.6, seconds * 0.4)


def _phrase(instrument, names, start, step, held, level):
    """Notes one after another from left to right; with a step of 0 they are a chord."""
    names = names.split()
    pans = np.linspace(-0.3, 0.3, len(names))
    return [
        (start + index * step, instrument(pitch(name), held), level, pans[index]) for index, name in enumerate(names)
    ]


def _glitter(rng, start, seconds, level):
    """A shower of small bells, all from one pentatonic scale."""
    names = "C7 D7 E7 G7 A7 C8".split()
    return [
        (
            start + delay,
            bell(pitch(rng.choice(names)), 0.35),
            level * (1 - 0.7 * delay / seconds),
            rng.uniform(-0.8, 0.8),
        )
        for delay in np.arange(0, seconds, 0.055)
    ]


def button_click(rng):
    wood = faded(modes(0.06, [(920, 1, 0.009), (1850, 0.4, 0.005), (460, 0.4, 0.012)]), 0.0008, 0.02)
    return [(0, wood, 1, 0), (0, _snap(rng), 0.15, 0)]


def swipe(rng):
    return [(0, _whoosh(rng, 0.24), 1, 0)]


def box_open(rng):
    """The box rattles, its latch gives and light pours out."""
    rattle = [(0.08 * index, rim(rng), 0.2 + 0.03 * index, 0.3 * (-1) ** index) for index in range(9)]
    return [
        *rattle,
        (0.5, _whoosh(rng, 0.5), 0.5, 0),
        (0.95, kick(rng), 0.8, 0),
        *_phrase(vibraphone, "C5 E5 G5 B5 D6 G6", 0.95, 0.05, 0.6, 0.3),
        *_glitter(rng, 1.1, 0.6, 0.12),
    ]


def box_item(rng):
    return [*_phrase(bell, "G5 D6 G6", 0, 0.06, 0.5, 0.7), *_glitter(rng, 0.15, 0.15, 0.15)]


def result_first(rng):
    """A fanfare short enough to be answered by itself a second later."""
    return [
        *_phrase(brass, "G4 C5 E5", 0, 0.085, 0.05, 0.5),
        *_phrase(brass, "C4 G4 C5 E5 G5", 0.255, 0, 0.55, 0.3),
        (0.255, kick(rng), 0.6, 0),
        (0.255, cymbal(rng), 0.3, 0.3),
        *_glitter(rng, 0.3, 0.7, 0.12),
    ]


def bet_start(_rng):
    return _phrase(vibraphone, "G5 C6", 0, 0.13, 0.2, 1)


def bet_end(rng):
    return [*_phrase(electric_piano, "G5 Eb5 C5", 0, 0.11, 0.2, 0.8), (0.22, _thud(rng), 0.6, 0)]


def timer_clock(rng):
    return [(0, rim(rng), 1, 0), (0, bell(pitch("G6"), 0.12), 0.35, 0)]


def chip_bet(rng):
    """A chip lands on a stack and settles in ever quicker bounces."""
    bounces = ((0, 1), (0.046, 0.6), (0.074, 0.33), (0.091, 0.15))
    return [(0, _thud(rng), 0.35, 0), *((start, _clack(rng), level, 0) for start, level in bounces)]


def coins_distribute(rng):
    """Stacks of chips pushed across the table."""
    clatter = [
        (start, _clack(rng), rng.uniform(0.3, 1) * (1 - start), rng.uniform(-0.6, 0.6))
        for start in rng.triangular(0, 0.15, 0.7, 30)
    ]
    return [(0, _slide(rng, 0.55, 400, 2400), 0.16, 0), *clatter]


def cards_distribute(rng):
    return [(0, _snap(rng), 0.45, 0), (0, _slide(rng, 0.15, 1300, 6000), 0.6, 0), (0.125, _thud(rng), 0.3, 0)]


def card_move(rng):
    return [(0, _slide(rng, 0.27, 700, 3600), 1, -0.3), (0.04, _slide(rng, 0.27, 900, 4200), 0.8, 0.3)]


def card_open_squeeze(rng):
    """One card creeps off another for as long as the squeeze lasts, then springs clear."""
    creaks = [(start, _snap(rng), 0.16 * start, 0) for start in rng.uniform(0.4, 1.25, 14)]
    creep = faded(noise(rng, 1.05, 1200, 4800), 1.0, 0.05)
    return [(0, _slide(rng, 0.17, 900, 4200), 0.5, 0), (0.31, creep, 0.3, 0), *creaks, (1.35, _snap(rng), 1, 0)]


def card_open_turn(rng):
    return [
        (0, _snap(rng), 0.35, 0),
        (0.06, _whoosh(rng, 0.2), 0.3, 0),
        (0.26, _snap(rng), 1, 0),
        (0.265, _thud(rng), 0.45, 0),
    ]


def card_shuffle(rng):
    """A riffle, the bridge that follows it, and two knocks to square the pack."""

    def run(start, seconds, cards, level):
        places = np.linspace(0, 1, cards)
        return [
            (
                start + seconds * place**0.8 + rng.uniform(0, 0.005),
                _snap(rng),
                level * rng.uniform(0.5, 1) * (0.4 + np.sin(np.pi * place)),
                0.35 * (-1) ** index,
            )
            for index, place in enumerate(places)
        ]

    return [
        *run(0, 0.7, 36, 0.7),
        *run(0.9, 0.42, 40, 0.35),
        (0.88, _slide(rng, 0.5, 600, 3000), 0.35, 0),
        (1.5, _thud(rng), 0.8, 0),
        (1.66, _thud(rng), 0.6, 0),
    ]


def game_emoticon(_rng):
    time = clock(0.12)
    bubble = faded(glide(420 + 6200 * time) * np.exp(-time / 0.04), 0.004, 0.04)
    return [(0, bubble, 1, 0), (0.07, bell(pitch("E6"), 0.2), 0.3, 0)]


def game_round(rng):
    return [
        (0, _whoosh(rng, 0.28), 0.7, 0),
        (0.25, kick(rng), 0.8, 0),
        (0.25, cymbal(rng), 0.15, 0.3),
        *_phrase(vibraphone, "C4 G4 D5 G5", 0.25, 0.015, 0.4, 0.35),
    ]


def game_slot(rng):
    """The prize reel: it opens, makes a short run, rests, makes a long slowing run and rings."""
    opened, stopped = 0.8, 7.0
    first = opened + 0.85 + 0.4 * np.linspace(-1, 1, 11) ** 3 + 0.2 * np.linspace(-1, 1, 11)
    second = opened + 2.6 + 3.5 * (1 - np.sqrt(1 - np.linspace(0, 1, 30)))
    ticks = [(start, rim(rng), 0.45, 0) for start in (*first, *second)]
    tension = _phrase(
        vibraphone, "G4 D5 G4 D5 A4 E5 A4 E5 B4 F5 B4 F5 D5 G5 D5 G5 F5 B5", opened + 2.6, 0.19, 0.1, 0.16
    )
    return [
        (0, _whoosh(rng, 0.3), 0.5, 0),
        *_phrase(bell, "C5 G5 C6 E6", 0.2, 0.09, 0.6, 0.3),
        *ticks,
        *tension,
        (stopped, kick(rng), 0.7, 0),
        *_phrase(bell, "C6 E6 G6 C6 E6 G6 C7", stopped + 0.5, 0.075, 0.8, 0.35),
        *_phrase(brass, "C4 G4 E5", stopped + 0.5, 0, 0.7, 0.22),
        *_glitter(rng, stopped + 0.8, 0.8, 0.12),
    ]


def game_throb(rng):
    """A heartbeat as the stakes are swept. Every bet area asks for it at once, and one copy starts.

    A phone's speaker plays nothing of its 98 Hz pulse, so its body is in the overtones above, from
    which the ear hears the pulse all the same, and in the knock of a chest.
    """
    body = [(98 * n, level, 0.05 / n**0.4) for n, level in enumerate((0.8, 0.7, 1, 1, 0.8, 0.6, 0.4), 1)]
    beat = faded(modes(0.22, body), 0.006, 0.08)
    knock = burst(rng, 0.05, 400, 1800)
    return [(0, beat, 1, 0), (0, knock, 0.35, 0), (0.17, beat, 0.65, 0), (0.17, knock, 0.22, 0)]


def win_player(rng):
    return [*_phrase(vibraphone, "Eb5 G5 Bb5 Eb6", 0, 0.085, 0.4, 0.6), *_glitter(rng, 0.3, 0.2, 0.04)]


def win_banker(_rng):
    return [
        *_phrase(brass, "Bb3 F4 Bb4", 0, 0, 0.06, 0.4),
        *_phrase(brass, "Eb4 G4 Bb4 Eb5", 0.17, 0, 0.4, 0.35),
        (0.17, bell(pitch("Eb6"), 0.8), 0.25, 0),
    ]


def win_tie(_rng):
    return [*_phrase(bell, "F5 Bb5 C6", 0, 0.02, 0.6, 0.5), *_phrase(bell, "F5 Bb5 C6 F6", 0.24, 0.02, 0.9, 0.5)]
