"""Brings a sound to its loudness under a ceiling of true peak, and encodes it.

The level of a sound is its loudness, not its peak: a chip's click and a fanfare that peak alike do
not sound alike. Where a sound at its loudness would pass the ceiling, a limiter lowers only its
loudest moments.
"""

import numpy as np

from . import dsp, loudness

# No file may peak above this, in dBTP. The encoder adds a little peak of its own.
CEILING = -1.0
_LIMIT = -1.6
_LIMITER_SECONDS = 0.008
_TRIES = 6
_CLOSE_ENOUGH = 0.05
_RUMBLE_HERTZ = 40
_FILTER_TAPS = 8192
# A broad lift, an octave either side of its centre.
_PRESENCE_HERTZ = 3200
_PRESENCE_DECIBELS = 8


def _sliding_minimum(values, reach):
    """The least value within `reach` samples either side of each sample."""
    result = np.pad(values, reach, constant_values=np.inf)
    covered = 0
    while covered < reach:
        step = min(2 * covered + 1, reach - covered)
        result[step:] = np.minimum(result[step:], result[:-step])
        result[:-step] = np.minimum(result[:-step], result[step:])
        covered += step
    return result[reach:-reach]


def _moving_mean(values, reach):
    summed = np.concatenate(([0], np.cumsum(values)))
    return (summed[2 * reach + 1 :] - summed[: -2 * reach - 1]) / (2 * reach + 1)


def limited(signal, ceiling, looped):
    """The signal with no sample above `ceiling`.

    The gain that each sample needs is spread to its neighbours on both sides before it is smoothed,
    so that the smoothed gain is never more than what any sample needs: it falls before a peak and
    recovers after it, with nothing to overshoot. A loop is limited round its seam.
    """
    reach = dsp.samples(_LIMITER_SECONDS)
    margin = 3 * reach
    envelope = np.max(np.abs(signal), axis=0)
    padded = np.concatenate((envelope[-margin:], envelope, envelope[:margin])) if looped else np.pad(envelope, margin)
    gain = np.minimum(1, ceiling / np.maximum(padded, 1e-9))
    gain = _sliding_minimum(gain, reach)
    gain = _moving_mean(_moving_mean(gain, reach // 2), reach // 2)
    return signal * gain[margin - 2 * (reach // 2) : margin - 2 * (reach // 2) + signal.shape[1]]


def for_small_speakers(loop):
    """A loop voiced for a phone: lifted where its speaker is clearest and the ear keenest.

    A phone plays little below 300 Hz, so what is below 40 Hz only costs headroom. The filter is
    shorter than the loop and runs round its seam, so the loop stays seamless.
    """
    hertz = np.fft.rfftfreq(_FILTER_TAPS, 1 / dsp.RATE)
    rumble = (hertz / _RUMBLE_HERTZ) ** 2
    octaves = np.log2(np.maximum(hertz, 1) / _PRESENCE_HERTZ)
    response = rumble / np.sqrt(1 + rumble**2) * dsp.decibels(_PRESENCE_DECIBELS * np.exp(-(octaves**2) / 2))
    kernel = np.fft.fftshift(np.fft.irfft(response, _FILTER_TAPS)) * np.hanning(_FILTER_TAPS)
    half = _FILTER_TAPS // 2
    around = np.concatenate((loop[:, -half:], loop, loop[:, :half]), axis=1)
    size = 1 << (around.shape[1] + _FILTER_TAPS).bit_length()
    filtered = np.fft.irfft(np.fft.rfft(around, size) * np.fft.rfft(kernel, size), size)
    return filtered[:, _FILTER_TAPS : _FILTER_TAPS + loop.shape[1]]


def mastered(signal, target, looped=False):
    """The signal as an MP3 file whose loudness is `target` LUFS.

    Music is held to its integrated loudness, and an effect, which is over in a moment, to its
    loudest 400 ms.
    """

    def level(sound):
        measured = loudness.measure(sound)
        return measured.integrated if looped else measured.loudest

    gain = target - level(signal)
    for _ in range(_TRIES):
        sound = limited(signal * dsp.decibels(gain), dsp.decibels(_LIMIT), looped)
        miss = target - level(sound)
        if abs(miss) < _CLOSE_ENOUGH:
            break
        gain += miss
    for _ in range(_TRIES):
        encoded = dsp.mp3(sound)
        peak = loudness.measure(loudness.decoded(encoded)).true_peak
        if peak <= CEILING - _CLOSE_ENOUGH:
            return encoded
        sound = sound * dsp.decibels(CEILING - 2 * _CLOSE_ENOUGH - peak)
    raise ValueError(f"the encoded sound still peaks at {peak:.2f} dBTP")
