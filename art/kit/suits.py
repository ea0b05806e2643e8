"""The four suits' pips."""
from typing import NamedTuple

from kit.svg import path, place

RED, BLACK_INK = "#d0142c", "#161a26"


class Suit(NamedTuple):
    outline: str  # 100 high, about the origin
    ink: str


SPADES = Suit(
    "M0-50C12-28 45-12 45 13C45 36 16 40 4 23C5 36 10 44 18 50H-18C-10 44-5 36-4 23"
    "C-16 40-45 36-45 13C-45-12-12-28 0-50Z",
    BLACK_INK,
)
HEARTS = Suit("M0 48C-12 26-46 4-46-22C-46-52-8-55 0-25C8-55 46-52 46-22C46 4 12 26 0 48Z", RED)
CLUBS = Suit(
    "M-12-8C-34-24-22-50 0-50C22-50 34-24 12-8C34-22 48-6 48 10C48 36 14 40 4 18C5 34 10 44 18 50H-18"
    "C-10 44-5 34-4 18C-14 40-48 36-48 10C-48-6-34-22-12-8Z",
    BLACK_INK,
)
DIAMONDS = Suit("M0-52Q17-23 41 0Q17 23 0 52Q-17 23-41 0Q-17-23 0-52Z", RED)
SUITS = (SPADES, HEARTS, CLUBS, DIAMONDS)


def pip(suit, x, y, size, fill=None, turn=0, **style):
    return place(path(suit.outline, fill or suit.ink, **style), x, y, size / 100, turn)
