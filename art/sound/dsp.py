"""Signal tools. A mono signal is an array of samples; a stereo one has two rows."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample of a signal of this length."""
    return np.arange(samples(seconds)) / RATE


def decibels(gain):
    return 10 ** (gain / 20)


def frequency(pitch):
    """Hertz of a MIDI pitch."""
    return 440 * 2 ** ((pitch - 69) / 12)


def with_peak(signal, peak=1.0):
    return signal * (peak / np.max(np.abs(signal)))


def faded(signal, attack, release):
    """The signal with smooth ends, so that it neither starts nor stops with a click."""
    time = np.arange(signal.shape[-1]) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def modes(seconds, partials):
    """A struck body: the sum of its (hertz, level, decay seconds) partials."""
    time = clock(seconds)
    return sum(
        level * np.sin(TAU * hertz * time) * np.exp(-time / decay)
        for hertz, level, decay in partials
        if hertz < 0.45 * RATE
    )


def glide(hertz):
    """A sine that follows a frequency given for every sample."""
    return np.sin(TAU * np.cumsum(hertz) / RATE)


def band_pass(signal, low, high):
    length = signal.shape[-1]
    hertz = np.fft.rfftfreq(length, 1 / RATE) + 1e-3
    response = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 6))
    return np.fft.irfft(np.fft.rfft(signal) * response, length)


def noise(rng, seconds, low, high):
    """Noise between two frequencies, with a peak of 1."""
    return with_peak(band_pass(rng.standard_normal(samples(seconds)), low, high))


def burst(rng, seconds, low, high):
    """Noise that starts at once and has died away when the time is up."""
    return faded(noise(rng, seconds, low, high) * np.exp(-6 * clock(seconds) / seconds), 0.0004, seconds / 4)


def room_response(seconds):
    """A stereo room that rings for this long, its highs dying before its lows."""
    rng = np.random.default_rng(7)
    time = clock(seconds)
    bands = ((180, 900, 1.0), (900, 3200, 0.75), (3200, 7500, 0.4))
    response = sum(
        band_pass(rng.standard_normal((2, len(time))), low, high) * np.exp(-6.9 * time / (seconds * life))
        for low, high, life in bands
    )
    response *= np.clip((time - 0.014) / 0.02, 0, 1)
    return response / np.sqrt(np.sum(response**2) / 2)


def reverberated(signal, seconds, wet):
    """The stereo signal in a room, longer by the room's tail."""
    response = room_response(seconds)
    step = 4 * response.shape[1]
    size = 1 << (step + response.shape[1]).bit_length()
    spectrum = np.fft.rfft(response, size) * wet
    result = np.pad(signal, ((0, 0), (0, size)))
    for start in range(0, signal.shape[1], step):
        block = signal[:, start : start + step].mean(axis=0)
        result[:, start : start + size] += np.fft.irfft(np.fft.rfft(block, size) * spectrum, size)
    return result[:, : signal.shape[1] + response.shape[1]]


def wrapped(signal, seconds):
    """A loop of this length: whatever rings on past its end sounds over its start."""
    loop = signal[:, : samples(seconds)].copy()
    tail = signal[:, samples(seconds) :]
    loop[:, : tail.shape[1]] += tail
    return loop


def mixed(*events):
    """One stereo signal from (start seconds, mono signal, level, pan from -1 to 1) events."""
    result = np.zeros((2, max(samples(start) + len(signal) for start, signal, _, _ in events)))
    for start, signal, level, pan in events:
        angle = (pan + 1) * np.pi / 4
        span = slice(samples(start), samples(start) + len(signal))
        result[0, span] += signal * (level * np.cos(angle))
        result[1, span] += signal * (level * np.sin(angle))
    return result


def mp3(signal):
    """The stereo signal as an MP3 file.

    LAME writes the header that tells a player how much padding to skip only into a file it can seek
    in. Without that header every loop would have a gap, so the output is not piped.
    """
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "sound.wav", Path(folder) / "sound.mp3"
        with wave.open(str(source), "wb") as recording:
            recording.setparams((2, 2, RATE, 0, "NONE", ""))
            recording.writeframes(np.round(signal.T * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "j", "-V", "3", source, target], check=True)
        return target.read_bytes()
