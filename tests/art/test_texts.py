"""Holds the four text tables against each other and against the boxes that the game draws them in."""
import json
import re
import sys
import unittest
from fnmatch import fnmatch
from pathlib import Path

ART = Path(__file__).parents[2] / "art"
sys.path.insert(0, str(ART))

from kit.lettering import LANGUAGES, SANS, Face, measure

REGULAR = Face("noto/NotoSansCJK-Regular.ttc", SANS.middle)
TABLES = {code: json.loads((ART / "text" / f"description_{code}.json").read_bytes()) for code in LANGUAGES}

# Keys, face, size, most width, most lines.
BOXES = (
    ("popup_*_title", SANS, 39, 410, 1),
    ("popup_*_content*", SANS, 24.5, 325, 4),
    ("popup_*_button", SANS, 39, 230, 1),
    ("toast_*", SANS, 25, 540, 2),
    ("bubble_trophy", REGULAR, 18, 250, 2),
    ("bubble_chip", REGULAR, 18, 299, 2),
    ("bubble_75", REGULAR, 18, 350, 2),
    ("bubble_*", REGULAR, 18, 420, 2),
    ("game_bubble_*", REGULAR, 20, 120, 1),
    ("*_title", SANS, 45, 410, 1),
    ("option_*", SANS, 32, 300, 1),
    ("leaders_*season", SANS, 37, 245, 1),
    ("inbox_claim", SANS, 22, 84, 1),
    ("inbox_view", SANS, 22, 84, 1),
    ("profile_history", SANS, 25.5, 130, 1),
    ("profile_max_trophy", SANS, 22, 170, 1),
    ("lobby_buy_in", SANS, 22, 84, 1),
    ("lobby_bet", SANS, 24, 76, 1),
    ("lobby_*_roller", SANS, 30, 255, 1),
    ("ingame_?_score", SANS, 18, 24, 1),
    ("ingame_*_detail", SANS, 23, 62, 1),
    ("tip_people", SANS, 25, 330, 2),
    ("ingame_score_board", SANS, 17, 140, 1),
)


class TextTables(unittest.TestCase):
    def test_every_language_has_the_same_keys_and_placeholders(self):
        def placeholders(table):
            return {key: re.findall("%[sd]", text) for key, text in table.items() if text}

        for code, table in TABLES.items():
            with self.subTest(code):
                self.assertEqual(placeholders(table), placeholders(TABLES["en"]))

    def test_texts_fit_their_boxes(self):
        for pattern, face, size, width, lines in BOXES:
            keys = [key for key in TABLES["en"] if fnmatch(key, "desc_" + pattern)]
            self.assertTrue(keys, pattern)
            for code, key in ((code, key) for code in LANGUAGES for key in keys):
                with self.subTest(key, language=code):
                    self.assertLessEqual(measure(TABLES[code][key], size, face=face), width)
                    self.assertLess(TABLES[code][key].count("\n"), lines)


if __name__ == "__main__":
    unittest.main(warnings="ignore")  # the kit keeps its fonts open
