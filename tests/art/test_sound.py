"""Measures the built sounds as a phone would play them, and the loudest moment of a busy table.

Run as: test_sound.py RESOURCES_DIR DRIVER. Loudness is measured as the build masters it.
"""

import json
import multiprocessing
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).parents[2] / "art"))

from sound import loudness

CEILING = -1.0
# The game plays music at a volume of 0.2, which the mixer takes as 25 of its 128 steps.
MUSIC_GAIN = 20 * np.log10(25 / 128)
PHONE_HERTZ = 400
# Name: the music's tempo, for the length of its bars.
MUSIC = {"lobby": 116, "ambience": 78, "end": 132}
CARDS_AND_CHIPS = ("chip_bet", "cards_distribute", "card_move", "card_open_squeeze", "card_open_turn", "card_shuffle")


def _measured(path):
    signal = loudness.decoded(path.read_bytes())
    return path.stem, {
        "ends": (signal[:, 0], signal[:, -1]),
        "samples": signal.shape[1],
        "steps": np.percentile(np.abs(np.diff(signal, axis=1)), 99),
        "plain": loudness.measure(signal),
        "phone": loudness.measure(loudness.high_passed(signal, PHONE_HERTZ)),
        "presence": loudness.share(signal, 2000, 5000),
    }


def setUpModule():
    global SOUNDS
    files = sorted((RESOURCES / "sound").glob("*.mp3"))
    with multiprocessing.get_context("fork").Pool(min(4, multiprocessing.cpu_count())) as pool:
        SOUNDS = dict(pool.map(_measured, files))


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
        # The coins were 1.5 LU under a chip before they were raised by 6 dB.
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


class BusyTable(unittest.TestCase):
    """Plays a classic table whose seats are full, joined in the middle of a round, with bets of its own."""

    ONE_FRAME = "step 0.0166667"

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.driver = subprocess.Popen(
            [DRIVER, "--seed", "1", "--data-dir", self.folder.name],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            text=True,
        )

    def tearDown(self):
        self.driver.stdin.close()
        self.driver.wait(timeout=30)
        self.folder.cleanup()

    def ask(self, *commands):
        self.driver.stdin.write("".join(command + "\n" for command in commands))
        self.driver.stdin.flush()
        answers = [json.loads(self.driver.stdout.readline()) for _ in commands]
        for command, answer in zip(commands, answers):
            self.assertTrue(answer["ok"], command)
        return answers

    def image(self, part):
        nodes = self.ask("tree")[0]["nodes"]
        return next((node for node in reversed(nodes) if part in node.get("image", "")), None)

    def tap(self, node):
        self.assertIsNotNone(node)
        return self.ask(f"tap {node['x']} {node['y']}", "effects")[1]

    def reach(self, scene, *then):
        """The answers to `then`, asked until the scene shows without a spinner."""
        answers = []
        for _ in range(200):
            *answered, shown = self.ask(*then, "tree")
            answers.append(answered)
            if shown["scene"] == scene and not any(node.get("name") == "commonProgress" for node in shown["nodes"]):
                return answers
        self.fail(f"{scene} does not show")

    def test_what_starts_together_peaks_under_the_ceiling(self):
        self.reach("LobbyScene", "step 0.5")
        for _ in range(10):
            button = self.image("tutorial_btn_play_now") or self.image("tutorial_btn_next")
            if not button:
                break
            self.tap(button)
            self.ask("step 1")
        self.tap(self.image("lobby_btn_go_classic"))
        self.ask("step 1", "effects")
        self.ask("tap 320 740")
        starts = [answer for _, answer in self.reach("GameScene", self.ONE_FRAME, "effects")]
        for round_ in range(2):
            for tap in ("207 137", "130 400", "510 400", "320 370", "219 598"):
                starts.append(self.ask(f"tap {tap}", "effects")[1])
            starts += self.ask(*[self.ONE_FRAME, "effects"] * 2400)[1::2]

        def peak(answer):
            """The most that the effects started by one answer can add up to, in dBFS."""
            pairs = [(path, volume) for path, volume in zip(answer["sounds"], answer["volumes"]) if "effect_" in path]
            self.assertEqual(len(pairs), len({path for path, _ in pairs}), "A sound starts once a frame")
            total = sum(volume * 10 ** (SOUNDS[Path(path).stem]["plain"].true_peak / 20) for path, volume in pairs)
            return 20 * np.log10(total) if total else -np.inf

        effects = [path for answer in starts for path in answer["sounds"] if "effect_" in path]
        self.assertGreater(effects.count("sound/effect_chip_bet.mp3"), 10, "The table is busy")
        together = [sum("effect_" in path for path in answer["sounds"]) for answer in starts]
        self.assertGreaterEqual(max(together), 3, "Some sounds start together")
        # The driver gives volumes to two decimals.
        self.assertLessEqual(max(map(peak, starts)), CEILING + 0.05)


if __name__ == "__main__":
    RESOURCES, DRIVER = Path(sys.argv[1]), sys.argv[2]
    unittest.main(argv=sys.argv[:1])
