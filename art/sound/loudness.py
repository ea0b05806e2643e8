"""Loudness and true peak by EBU R128, as Debian's libebur128 measures them.

The build masters every sound with these measures, and the tests read the built files with the same
ones, so that both agree to the hundredth of a decibel.
"""

import ctypes
import subprocess
import tempfile
import wave
from pathlib import Path
from typing import NamedTuple

import numpy as np

from .dsp import RATE

_MODE_MOMENTARY = 1
_MODE_INTEGRATED = 5
_MODE_TRUE_PEAK = 49
_STEP_SECONDS = 0.1
_WINDOW_SECONDS = 0.4

_library = ctypes.CDLL("libebur128.so.1")
_library.ebur128_init.restype = ctypes.c_void_p
_library.ebur128_init.argtypes = (ctypes.c_uint, ctypes.c_ulong, ctypes.c_int)
_library.ebur128_destroy.argtypes = (ctypes.POINTER(ctypes.c_void_p),)
_library.ebur128_add_frames_double.argtypes = (ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t)
for _name in ("ebur128_loudness_global", "ebur128_loudness_momentary"):
    getattr(_library, _name).argtypes = (ctypes.c_void_p, ctypes.POINTER(ctypes.c_double))
_library.ebur128_true_peak.argtypes = (ctypes.c_void_p, ctypes.c_uint, ctypes.POINTER(ctypes.c_double))


class Loudness(NamedTuple):
    """`integrated` and `loudest` (the loudest 400 ms) in LUFS, `true_peak` in dBTP."""

    integrated: float
    loudest: float
    true_peak: float


def _decibels(value, scale=20):
    return scale * np.log10(value) if value > 0 else -np.inf


def measure(signal):
    """The loudness of a stereo signal at the game's rate.

    A short effect is followed by silence, so that the window passes over the whole of it; silence
    falls below the gate and changes neither figure.
    """
    frames = np.ascontiguousarray(np.pad(signal, ((0, 0), (0, round(_WINDOW_SECONDS * RATE)))).T, dtype="<f8")
    state = ctypes.c_void_p(_library.ebur128_init(2, RATE, _MODE_MOMENTARY | _MODE_INTEGRATED | _MODE_TRUE_PEAK))
    if not state:
        raise MemoryError("libebur128 could not start a measurement")
    try:
        value = ctypes.c_double()
        loudest = -np.inf
        step = round(_STEP_SECONDS * RATE)
        for start in range(0, len(frames), step):
            block = frames[start : start + step]
            _library.ebur128_add_frames_double(state, block.ctypes.data, len(block))
            if start + len(block) >= _WINDOW_SECONDS * RATE:
                _library.ebur128_loudness_momentary(state, ctypes.byref(value))
                loudest = max(loudest, value.value)
        _library.ebur128_loudness_global(state, ctypes.byref(value))
        integrated = value.value
        peak = 0.0
        for channel in range(2):
            _library.ebur128_true_peak(state, channel, ctypes.byref(value))
            peak = max(peak, value.value)
        return Loudness(integrated, loudest, _decibels(peak))
    finally:
        _library.ebur128_destroy(ctypes.byref(state))


def decoded(mp3):
    """The stereo signal of an MP3 file's bytes, without the encoder's delay and padding."""
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "sound.mp3", Path(folder) / "sound.wav"
        source.write_bytes(mp3)
        subprocess.run(["lame", "--quiet", "--decode", source, target], check=True)
        with wave.open(str(target), "rb") as recording:
            pcm = np.frombuffer(recording.readframes(recording.getnframes()), "<i2")
            return pcm.reshape(-1, recording.getnchannels()).T / 32768


def _quick_length(length):
    """A length of at least this many samples, padded with silence, that the FFT takes quickly."""
    return 1 << (length - 1).bit_length()


def high_passed(signal, hertz):
    """The signal through a second-order high-pass, such as a phone's speaker."""
    length = signal.shape[-1]
    size = _quick_length(length)
    ratio = (np.fft.rfftfreq(size, 1 / RATE) / hertz) ** 2
    return np.fft.irfft(np.fft.rfft(signal, size) * (ratio / np.sqrt(1 + ratio**2)), size)[..., :length]


def share(signal, low, high):
    """The decibels of the signal's energy between two frequencies against all of it."""
    size = _quick_length(signal.shape[-1])
    power = np.sum(np.abs(np.fft.rfft(signal, size)) ** 2, axis=0)
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    return _decibels(np.sum(power[(hertz >= low) & (hertz < high)]) / np.sum(power), 10)
