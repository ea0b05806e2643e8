"""Measures the built sounds as a phone would play them, and what the player hears at a busy table.

Run as: test_sound.py RESOURCES_DIR DRIVER. Loudness is measured as the build masters it.
"""

import json
import multiprocessing
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import wave
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).parents[2] / "art"))

from sound import loudness

CEILING = -1.0


def mixer_volume(volume):
    """A volume from 0 to 1 as the mixer takes it, in 128 steps."""
    return np.floor(np.clip(volume, 0, 1) * 128) / 128


# The game plays music at a volume of 0.2, which the mixer takes as 25 of its 128 steps.
MUSIC_VOLUME = 0.2
MUSIC_GAIN = 20 * np.log10(mixer_volume(MUSIC_VOLUME))
PHONE_HERTZ = 400
# Name: the music's tempo, for the length of its bars.
MUSIC = {"lobby": 116, "ambience": 78, "end": 132}
CARDS_AND_CHIPS = ("chip_bet", "cards_distribute", "card_move", "card_open_squeeze", "card_open_turn", "card_shuffle")


def _measured(path):
    signal = loudness.decoded(path.read_bytes())
    return path.stem, {
        "signal": signal.astype(np.float32) if path.stem.startswith("effect_") or path.stem == "bgm_ambience" else None,
        "ends": (signal[:, 0], signal[:, -1]),
        "samples": signal.shape[1],
        "steps": np.percentile(np.abs(np.diff(signal, axis=1)), 99),
        "plain": loudness.measure(signal),
        "phone": loudness.measure(loudness.high_passed(signal, PHONE_HERTZ)),
        "presence": loudness.share(signal, 2000, 5000),
    }


def setUpModule():
    global SOUNDS, EFFECTS, AMBIENCE
    files = sorted((RESOURCES / "sound").glob("*.mp3"))
    with multiprocessing.get_context("fork").Pool(min(4, multiprocessing.cpu_count())) as pool:
        SOUNDS = dict(pool.map(_measured, files))
    EFFECTS = {name: sound["signal"] for name, sound in SOUNDS.items() if name.startswith("effect_")}
    AMBIENCE = SOUNDS["bgm_ambience"]["signal"]


def level(name):
    """Music by its integrated loudness, an effect by its loudest 400 ms, as the build masters them."""
    plain = SOUNDS[name]["plain"]
    return plain.integrated if name.startswith("bgm_") else plain.loudest


class Mastering(unittest.TestCase):
    def test_every_sound_is_there(self):
        self.assertEqual(len([name for name in SOUNDS if name.startswith("bgm_")]), len(MUSIC))
        self.assertEqual(len(SOUNDS), 25)

    def test_no_file_peaks_above_the_ceiling_and_the_loudest_uses_the_headroom(self):
        peaks = {name: sound["plain"].true_peak for name, sound in SOUNDS.items()}
        for name, peak in peaks.items():
            self.assertLessEqual(peak, CEILING, name)
        loudest = max(peak for name, peak in peaks.items() if name.startswith("effect_"))
        self.assertGreaterEqual(loudest, -4)

    def test_music_is_loud_enough_to_carry_at_its_fixed_volume(self):
        ambience = level("bgm_ambience") + MUSIC_GAIN
        for piece, target in (("lobby", -16), ("ambience", -17.5), ("end", -16)):
            with self.subTest(piece):
                measured = level(f"bgm_{piece}")
                self.assertAlmostEqual(measured, target, delta=0.5)
                self.assertTrue(-32 <= measured + MUSIC_GAIN <= -30, measured + MUSIC_GAIN)
        for name in CARDS_AND_CHIPS:
            with self.subTest(name):
                self.assertTrue(8 <= level(f"effect_{name}") - ambience <= 12, level(f"effect_{name}") - ambience)

    def test_a_phone_speaker_plays_every_sound(self):
        for name, sound in SOUNDS.items():
            with self.subTest(name):
                measure = "integrated" if name.startswith("bgm_") else "loudest"
                lost = getattr(sound["plain"], measure) - getattr(sound["phone"], measure)
                self.assertLessEqual(lost, 6)
        for piece in MUSIC:
            with self.subTest(piece):
                self.assertGreaterEqual(SOUNDS[f"bgm_{piece}"]["presence"], -18)

    def test_the_effects_keep_their_balance(self):
        def over(loud, quiet):
            return level(f"effect_{loud}") - level(f"effect_{quiet}")

        self.assertAlmostEqual(over("result_1st", "button_click"), 13, delta=1)
        wins = [level(f"effect_game_win_{side}") for side in ("player", "banker", "tie")]
        self.assertLessEqual(max(wins) - min(wins), 1.5)
        self.assertGreaterEqual(over("timer_clock", "chip_bet"), 3)
        # The coins of a payout stand out over the chips of the bets.
        self.assertAlmostEqual(over("coins_distribute", "chip_bet"), 4.5, delta=1)

    def test_music_loops_whole_bars_without_a_seam(self):
        for piece, tempo in MUSIC.items():
            with self.subTest(piece):
                sound = SOUNDS[f"bgm_{piece}"]
                bars = sound["samples"] / loudness.RATE * tempo / 60 / 4
                self.assertAlmostEqual(bars, round(bars), delta=0.001)
                first, last = sound["ends"]
                # Across the seam the wave moves no further than it does from one sample to the next.
                self.assertLessEqual(np.max(np.abs(last - first)), sound["steps"])

    def test_effects_start_and_end_without_a_click(self):
        # A chip's click rises within a few samples, which the encoder spreads to the first one.
        for name, sound in SOUNDS.items():
            if name.startswith("effect_"):
                with self.subTest(name):
                    first, last = sound["ends"]
                    self.assertLess(np.max(np.abs(first)), 0.05)
                    self.assertLess(np.max(np.abs(last)), 0.003)


class Table:
    """A classic table whose seats are full, played through the driver while it records what the mixer puts out."""

    ONE_FRAME = 1 / 60
    # A chip, and then the areas that the player bets on in turn: Player, Banker, Tie and the two pairs.
    CHIP = "207 137"
    AREAS = ("130 400", "510 400", "320 370", "219 598", "420 598")

    def __init__(self, seed, recording):
        self.driver = subprocess.Popen(
            [DRIVER, "--seed", str(seed), "--record-sound", recording],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            text=True,
        )

    def close(self):
        self.driver.stdin.close()
        self.driver.wait(timeout=30)

    def ask(self, *commands):
        """Sends every command while it reads the answers, so that the driver never waits for the next one."""
        sending = threading.Thread(target=self._send, args=(commands,))
        sending.start()
        answers = [json.loads(self.driver.stdout.readline()) for _ in commands]
        sending.join()
        for command, answer in zip(commands, answers):
            if not answer["ok"]:
                raise AssertionError(f"{command}: {answer}")
        return answers

    def _send(self, commands):
        self.driver.stdin.write("".join(command + "\n" for command in commands))
        self.driver.stdin.flush()

    def image(self, part):
        nodes = self.ask("tree")[0]["nodes"]
        return next((node for node in reversed(nodes) if part in node.get("image", "")), None)

    def tap(self, node):
        self.ask(f"tap {node['x']} {node['y']}")

    def reach(self, scene, then):
        for _ in range(200):
            shown = self.ask(then, "tree")[1]
            if shown["scene"] == scene and not any(node.get("name") == "commonProgress" for node in shown["nodes"]):
                return
        raise AssertionError(f"{scene} does not show")

    def enter_lobby(self):
        """Goes from the launch past the tutorial, as quickly as the frames run."""
        self.reach("LobbyScene", "step 0.5")
        for _ in range(10):
            button = self.image("tutorial_btn_play_now") or self.image("tutorial_btn_next")
            if not button:
                break
            self.tap(button)
            self.ask("step 1")

    def enter_table(self):
        """Goes from the lobby to a seat at a classic table."""
        self.tap(self.image("lobby_btn_go_classic"))
        self.ask("step 1", "tap 320 740")
        self.reach("GameScene", f"step {self.ONE_FRAME}")

    def sit(self):
        """Goes from the launch to a seat at a classic table, with a chip in hand, as quickly as the frames run."""
        self.enter_lobby()
        self.enter_table()
        self.ask("effects", f"tap {self.CHIP}")

    def play(self, seconds):
        """The real time that it took, and each command's report of the sounds that its frames started, with
        when in that time they did, while the player taps an area every half second."""
        frames = round(0.5 / self.ONE_FRAME)
        commands = []
        times = []
        for tap in range(round(seconds * 2)):
            commands += [f"tap {self.AREAS[tap % len(self.AREAS)]}", "effects"]
            commands += [f"wait {self.ONE_FRAME}", "effects"] * frames
            # A tap runs its two frames at once, and the first that waits follows at once too.
            times += [tap / 2] + [tap / 2 + frame * self.ONE_FRAME for frame in range(frames)]
        start = time.monotonic()
        answers = self.ask(*commands)[1::2]
        # Each command takes a moment beyond its frames, which spreads the frames evenly a little further apart.
        took = time.monotonic() - start
        return took, [(at * took / seconds, answer) for at, answer in zip(times, answers)]


def music_phase(heard, music):
    """Where in its loop the music is as the recording begins, found where the two match best."""
    mono = heard.sum(axis=0)
    loop = music.sum(axis=0)
    around = np.concatenate((loop, loop[: len(mono)]))
    size = 1 << (len(around) + len(mono)).bit_length()
    match = np.fft.irfft(np.fft.rfft(around, size) * np.conj(np.fft.rfft(mono, size)), size)
    return int(np.argmax(match[: len(loop)]))


def rendered(started, seconds, effects, music, phase):
    """The mix that the reports describe, at the mixer's volumes: each effect from the moment that it started,
    over the table's music from that point in its loop, all simply added up."""
    length = round(seconds * loudness.RATE)
    loop = np.roll(music, -phase % music.shape[1], axis=1)
    mix = np.tile(loop, -(-length // loop.shape[1]))[:, :length] * mixer_volume(MUSIC_VOLUME)
    for at, answer in started:
        for path, volume in zip(answer["sounds"], answer["volumes"]):
            if "effect_" in path:
                start = round(at * loudness.RATE)
                signal = effects[Path(path).stem][:, : length - start]
                mix[:, start : start + signal.shape[1]] += mixer_volume(volume) * signal
    return mix


def recorded(path):
    with wave.open(str(path), "rb") as recording:
        pcm = np.frombuffer(recording.readframes(recording.getnframes()), "<i2")
        return (recording.getframerate(), pcm.reshape(-1, recording.getnchannels()).T / 32768)


def record(seed, play):
    """What `play` gives for a table that the driver plays from its launch, and the recording of what was heard."""
    with tempfile.TemporaryDirectory() as folder:
        recording = Path(folder) / "sound.wav"
        table = Table(seed, recording)
        try:
            played = play(table)
        finally:
            table.close()
        return played, recorded(recording)


def sample_peak(signal):
    return 20 * np.log10(np.max(np.abs(signal)))


# A sample of 128 (of 32,768) that falls straight into silence, or rises straight out of it, is a click.
CLICK = 128 / 32768
# Longer than the ramps take to reach silence and to leave it.
SILENCE_FRAMES = 64
# A rise out of silence takes 5 ms, so its first samples are a small part of the level that follows it. One that
# comes in part of the way up starts at a fifth of that level or more.
RISE_SHARE = 0.1
RISE_FRAMES = round(0.005 * loudness.RATE)


def silences(signal):
    """For every silence after the first sound: the last sample before it, the first samples after it, and the level
    of the 5 ms that follow the rise, each on the louder side. The silence before the first sound is the mixer's
    before the game has asked for any, whose length depends on how the launch's frames meet its buffers."""
    silent = np.concatenate(([False], np.all(signal == 0, axis=0), [False]))
    edges = np.diff(silent.astype(int))
    starts, ends = np.flatnonzero(edges == 1), np.flatnonzero(edges == -1)
    return [
        (
            np.max(np.abs(signal[:, start - 1])) if start else 0,
            np.max(np.abs(signal[:, end : end + 4])),
            np.max(np.abs(signal[:, end + RISE_FRAMES : end + 2 * RISE_FRAMES])),
        )
        for start, end in zip(starts, ends)
        if start > 0 and end - start >= SILENCE_FRAMES and end + 2 * RISE_FRAMES <= signal.shape[1]
    ]


class BusyTable(unittest.TestCase):
    """Records a busy table as the player hears it: the house players bet, and so does the player, twice a second."""

    SECONDS = 20

    def test_the_mix_peaks_under_the_ceiling_as_loud_as_its_sounds(self):
        def play(table):
            table.sit()
            return table.play(self.SECONDS)

        (took, started), (rate, heard) = record(4, play)

        self.assertEqual(rate, loudness.RATE)
        sounds = [path for _, answer in started for path in answer["sounds"]]
        self.assertGreater(sounds.count("sound/effect_chip_bet.mp3"), self.SECONDS, "The table is busy")

        # Getting to the table runs its frames in a moment of the recording, so their sounds pile up there. The
        # ceiling holds between the samples too, where a phone's resampler rebuilds the wave.
        self.assertLessEqual(sample_peak(heard), CEILING)
        self.assertLessEqual(loudness.measure(heard).true_peak, CEILING)

        # The table's real time ends the recording. The sound card's clock and the wall clock drift apart by a
        # fraction of a percent, so the measure leaves out the table's first second and its last half.
        table_starts = heard.shape[1] - round(took * rate)
        first, last = round(1 * rate), round((took - 0.5) * rate)
        heard = heard[:, table_starts + first : table_starts + last]
        phase = music_phase(heard, AMBIENCE) - first
        played = rendered(started, took, EFFECTS, AMBIENCE, phase)[:, first:last]
        self.assertAlmostEqual(loudness.measure(heard).integrated, loudness.measure(played).integrated, delta=0.5)


class Silences(unittest.TestCase):
    """Records the sound switched off and on in the options, and trips to the background from a table, each of which
    stays there while the mixer plays on."""

    TOGGLES = 6
    TRIPS = 8

    def test_the_sound_falls_into_silence_and_rises_out_of_it_without_a_click(self):
        def play(table):
            table.enter_lobby()
            table.ask("wait 0.5")
            table.tap(table.image("lobby_btn_option"))
            table.ask("wait 0.5")
            for _ in range(2 * self.TOGGLES):
                table.tap(table.image("option_btn_sound_"))
                table.ask("wait 0.3")
            table.ask("back", "wait 0.2")
            table.enter_table()
            table.ask("wait 0.5")
            for _ in range(self.TRIPS):
                table.ask("away 1", "wait 0.2")

        _, (_, heard) = record(5, play)

        edges = silences(heard)
        # The sound stops for every toggle and every trip.
        self.assertGreaterEqual(len(edges), self.TOGGLES + self.TRIPS, edges)
        self.assertLessEqual(max(before for before, _, _ in edges), CLICK, "A fall into silence")
        self.assertLessEqual(max(after for _, after, _ in edges), CLICK, "A rise out of silence")
        for _, after, later in edges:
            self.assertLessEqual(after, RISE_SHARE * later, "A rise out of silence that comes in part of the way up")


if __name__ == "__main__":
    RESOURCES, DRIVER = Path(sys.argv[1]), sys.argv[2]
    unittest.main(argv=sys.argv[:1])
