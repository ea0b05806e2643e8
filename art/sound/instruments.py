"""The band's instruments.

A pitched one takes a MIDI pitch, the seconds for which it is held and how hard it is played, from 0
to 1. The harder a note is struck, the brighter it sounds; the band plays it louder too.
"""

from functools import cache

import numpy as np

from . import dsp
from .dsp import TAU, burst, clock, faded, frequency, glide, modes, noise, with_peak


@cache
def electric_piano(pitch, held, force=1):
    """A tine: a sine that barks for a moment and then mellows."""
    time = clock(held + 0.25)
    phase = TAU * frequency(pitch) * time
    bark = 0.35 + 1.1 * force * np.exp(-time / 0.3)
    tone = np.sin(phase + bark * np.sin(phase)) + 0.05 * np.sin(7 * phase) * np.exp(-time / 0.04)
    tremolo = 1 + 0.1 * np.sin(TAU * 4.2 * time)
    return faded(tone * tremolo * np.exp(-time / 1.5), 0.004, 0.25)


@cache
def vibraphone(pitch, held, force=1):
    """A metal bar under a yarn mallet, whose knock is over before the bar has begun to ring."""
    hertz = frequency(pitch)
    seconds = held + 0.6
    bar = modes(seconds, [(hertz, 1, 1.3), (hertz * 4, 0.3 * force, 0.22), (hertz * 10, 0.06 * force**2, 0.04)])
    motor = 1 + 0.2 * np.sin(TAU * 5 * clock(seconds))
    mallet = np.pad(burst(np.random.default_rng(pitch), 0.02, 1800, 6000), (0, len(bar) - dsp.samples(0.02)))
    return faded(bar * motor + 0.12 * force * mallet, 0.001, 0.6)


def _plucked(pitch, seconds, harmonics, place, sustain, force):
    """A string plucked at a fraction of its length; the higher a harmonic, the sooner it dies."""
    partials = [
        (
            frequency(pitch) * n * (1 + 0.00006 * n * n),
            np.sin(np.pi * n * place) / n**1.5 * force ** ((n - 1) / 3),
            sustain / n**0.8,
        )
        for n in range(1, harmonics + 1)
    ]
    return with_peak(modes(seconds, partials))


@cache
def guitar(pitch, held, force=1):
    return faded(_plucked(pitch, held + 0.12, harmonics=12, place=0.17, sustain=1.0, force=force), 0.003, 0.12)


@cache
def double_bass(pitch, held, force=1):
    """Plucked near its end, so that its overtones carry the line where a small speaker has no bass."""
    return faded(_plucked(pitch, held + 0.05, harmonics=16, place=0.13, sustain=0.85, force=force), 0.008, 0.09)


@cache
def strings(pitch, held, _force=1):
    """A quiet section: three players who are not quite in tune with each other."""
    time = clock(held + 0.7)
    tone = 0
    for detune, rate in ((-0.003, 4.6), (0, 5.3), (0.0035, 4.1)):
        phase = TAU * frequency(pitch) * (1 + detune) * time + 0.15 * np.sin(TAU * rate * time)
        tone = tone + np.sin(phase + 0.8 * np.sin(phase))
    return faded(tone / 3, 0.6, 0.8)


@cache
def brass(pitch, held, force=1):
    """A horn section, which grows brighter as it grows louder."""
    time = clock(held + 0.14)
    breath = (1 - np.exp(-time / 0.025)) * (0.7 + 0.3 * np.exp(-time / 0.2)) * (0.8 + 0.2 * force)
    phases = [TAU * frequency(pitch) * detune * time for detune in (0.998, 1.002)]
    tone = sum(np.sin(n * phase) * breath**n / n for phase in phases for n in range(1, 9))
    return faded(with_peak(tone), 0.01, 0.14)


@cache
def bell(pitch, held, force=1):
    hertz = frequency(pitch)
    partials = [
        (hertz, 1, held / 3),
        (hertz * 2.003, 0.25 * force, held / 5),
        (hertz * 2.76, 0.12 * force, held / 9),
        (hertz * 5.4, 0.05 * force**2, held / 20),
    ]
    return faded(modes(held, partials), 0.0015, held / 3)


def shaker(rng):
    return faded(noise(rng, 0.09, 4500, 9500), 0.018, 0.07)


def rim(rng):
    wood = modes(0.08, [(470, 0.6, 0.016), (1150, 0.5, 0.011), (1900, 0.3, 0.007)])
    return faded(wood + 0.3 * burst(rng, 0.08, 1200, 4000), 0.0006, 0.02)


def kick(rng):
    """A felt beater: the drum's low boom, and the slap that a small speaker plays."""
    time = clock(0.25)
    boom = glide(52 + 55 * np.exp(-time / 0.025)) * np.exp(-time / 0.07)
    slap = modes(0.25, [(180, 0.3, 0.02), (330, 0.15, 0.012)]) + 0.2 * np.pad(
        burst(rng, 0.012, 1500, 5000), (0, len(time) - dsp.samples(0.012))
    )
    return faded(boom + slap, 0.003, 0.08)


def brush_tap(rng):
    return burst(rng, 0.2, 1400, 7000) + faded(modes(0.2, [(190, 0.15, 0.03)]), 0.002, 0.05)


def brush_sweep(rng):
    return faded(noise(rng, 0.6, 1800, 6000), 0.25, 0.35)


def cymbal(rng):
    partials = [(hertz, rng.uniform(0.3, 1), rng.uniform(0.1, 0.4)) for hertz in rng.uniform(3000, 10000, 28)]
    return faded(0.5 * with_peak(modes(0.9, partials)) + 0.6 * burst(rng, 0.9, 5000, 11000), 0.001, 0.3)
