"""Hairstyles and beards."""
from typing import NamedTuple

from cast.brush import disc, ink, solid, symmetric
from kit.palette import mix
from kit.svg import blur, clip, line, mirrored, path, polar


class Hairstyle(NamedTuple):
    """Path data: what hangs behind the head, what lies over it, and the lines that comb each."""

    front: str
    combing: str = ""
    back: str = ""
    back_combing: str = ""


def _curls(x, y, radius, start, end, count, size):
    """A row of round curls along an arc."""
    return "".join(disc(*polar(x, y, radius, start + (end - start) * i / (count - 1)), size) for i in range(count))


def _curl_marks(x, y, radius, start, end, count):
    places = (polar(x, y, radius, start + (end - start) * i / (count - 1)) for i in range(count))
    return "".join(f"M{x - 4:.1f} {y + 1:.1f}a4.2 4.2 0 1 1 6 3" for x, y in places)


def _plait(x):
    return "".join(disc(x + (-1) ** link * 1.2, 18 + 9 * link, 8 - 0.6 * link, 7) for link in range(5))


QUIFF = Hairstyle(
    "M-33 4C-38 -8 -41 -26 -34 -37C-32 -44 -27 -47 -22 -47C-14 -60 8 -63 22 -58C28 -56 33 -57 37 -61C39 -54 37 -48 34 -44"
    "C41 -34 38 -10 33 4C31 -4 30 -14 27 -25C14 -21 -4 -24 -19 -31C-23 -28 -27 -25 -28 -20C-29 -12 -31 -4 -33 4Z",
    "M-19 -31C-16 -46 2 -56 24 -53M-10 -30C-2 -42 14 -48 33 -46M4 -27C12 -35 24 -38 32 -37M-22 -35C-28 -35 -33 -29 -34 -22",
)
SHORT = Hairstyle(
    symmetric("M0 -48C24 -48 39 -36 37 -12C37 -6 35 2 33 7C31 0 30 -10 28 -22C20 -29 10 -30 0 -30"),
    "M33 -22L33 -6M-33 -22L-33 -6",
)
FLAT_TOP = Hairstyle(
    symmetric(
        "M0 -56C12 -56 26 -56 31 -51C36 -42 37 -16 33 2C31 -4 30 -12 29 -18C26 -20 26 -24 25 -28C16 -30 8 -30 0 -30"
    ),
    _curl_marks(0, 30, 74, -17, 17, 5),
)
SPIKES = Hairstyle(
    "M-33 5L-39 -10L-47 -14L-40 -23L-48 -35L-35 -38L-37 -53L-22 -49L-16 -63L-4 -53L9 -65L15 -52L31 -58L30 -44L46 -42L39 -30"
    "L48 -20L39 -13L33 5L29 -16L24 -22Q22 -16 17 -13L13 -27Q7 -16 -2 -12L-3 -26Q-10 -18 -19 -15L-20 -25L-28 -15Z",
    "M-3 -26Q0 -40 6 -50M13 -27Q17 -38 24 -46M-20 -25Q-20 -36 -16 -48M-30 -24L-35 -31M29 -24L34 -33",
)
FRINGE_OF_AGE = Hairstyle(
    "M31 -24C42 -26 46 -16 42 -10C45 -4 39 1 33 1C31 -8 29 -16 31 -24ZM-31 -24C-42 -26 -46 -16 -42 -10C-45 -4 -39 1 -33 1"
    "C-31 -8 -29 -16 -31 -24Z",
    "M34 -17L40 -16M34 -8L39 -6M-34 -17L-40 -16M-34 -8L-39 -6",
)
WAVES = Hairstyle(
    "M14 -48C-6 -60 -36 -52 -41 -26C-43 -14 -50 -8 -46 4C-43 14 -36 14 -35 26C-28 16 -33 6 -29 -6C-26 -20 -2 -14 14 -33"
    "C20 -22 30 -20 31 -4C32 6 31 14 35 22C37 12 46 8 43 -6C41 -14 42 -20 40 -28C36 -44 26 -51 14 -48Z",
    "M13 -38C0 -24 -28 -34 -35 -8M11 -44C-6 -42 -32 -46 -39 -12C-42 0 -38 6 -36 12M17 -42C30 -38 36 -24 37 -4",
    symmetric("M0 -48C30 -48 44 -30 46 -6C47 6 56 12 53 25C51 33 58 40 53 50C48 61 34 62 24 57C16 55 8 55 0 55"),
    "M43 12C49 22 42 30 46 40C48 48 42 54 36 54M-43 16C-49 24 -42 30 -46 40C-48 48 -42 54 -36 54",
)
LONG = Hairstyle(
    symmetric("M0 -48C24 -53 41 -38 41 -10C41 10 42 30 36 48C32 30 32 14 30 -4C27 -18 10 -20 0 -35"),
    "M0 -35L0 -47M4 -39C18 -28 34 -28 36 8M-4 -39C-18 -28 -34 -28 -36 8M6 -45C24 -44 36 -32 38 -14M-6 -45C-24 -44 -36 -32 -38 -14",
    symmetric("M0 -46C32 -46 45 -28 45 0C45 22 52 40 46 62C30 68 14 66 0 66"),
    "M43 14C44 30 47 42 43 56M-43 14C-44 30 -47 42 -43 56",
)
BOB = Hairstyle(
    "M0 -51C28 -51 43 -34 43 -6C44 14 42 30 27 38C31 24 32 4 28 -14L21 -13L19 -22L15 -13L-4 -13L-7 -24L-10 -13L-28 -14"
    "C-32 4 -31 24 -27 38C-42 30 -44 14 -43 -6C-43 -34 -28 -51 0 -51Z",
    "M-7 -24Q-7 -36 -3 -45M19 -22Q18 -35 11 -44M-21 -18Q-21 -34 -13 -43M6 -17L5 -34M35 -14Q39 8 35 26M-35 -14Q-39 8 -35 26",
    disc(0, 4, 40, 38),
)
BUNS = Hairstyle(
    symmetric(
        "M0 -49C24 -49 39 -36 38 -8C38 4 35 16 30 26C31 12 31 0 27 -15C24 -15 20 -15 16 -16C15 -19 14 -22 13 -25"
        "C12 -22 12 -18 11 -15C7 -14 4 -14 0 -14"
    ),
    "M13 -25Q11 -38 5 -45M-13 -25Q-11 -38 -5 -45M0 -19L0 -38M28 -20Q26 -34 18 -41M-28 -20Q-26 -34 -18 -41",
    disc(35, -43, 16) + disc(-35, -43, 16),
    "M27 -52C38 -58 48 -48 45 -37M-27 -52C-38 -58 -48 -48 -45 -37",
)
AFRO = Hairstyle(
    symmetric("M0 -46C24 -46 38 -32 36 -2C33 -4 31 -10 29 -16C22 -26 12 -29 0 -29"),
    "",
    disc(0, -14, 44) + _curls(0, -14, 40, -130, 130, 13, 12),
    _curl_marks(0, -14, 44, -108, 108, 11),
)
PONYTAIL = Hairstyle(
    "M-33 12C-42 -10 -42 -50 0 -50C36 -50 42 -20 34 6C32 -6 28 -16 20 -27C16 -19 8 -15 0 -14C3 -18 5 -22 5 -26"
    "C-4 -17 -16 -13 -28 -13C-31 -6 -32 2 -33 12Z",
    "M20 -27Q21 -38 16 -46M5 -26Q11 -34 12 -44M-24 -19Q-6 -26 4 -44M-33 -20Q-26 -38 -8 -45M27 -36Q34 -26 35 -14",
    "M14 -46C20 -68 52 -66 56 -38C58 -20 50 -6 55 10C58 22 52 36 40 44C44 32 36 26 35 12C34 -10 36 -30 14 -46Z",
    "M28 -54C48 -56 48 -30 45 -12C43 4 52 18 47 32",
)
PERM = Hairstyle(
    _curls(0, -8, 32, -84, 84, 8, 11.5) + disc(-9, -49, 12) + disc(10, -49, 12),
    _curl_marks(0, -8, 34, -84, 84, 8),
    _curls(0, -8, 36, -128, 128, 11, 12),
)
UPDO = Hairstyle(
    symmetric("M0 -50C22 -52 38 -44 43 -26C48 -12 44 2 35 5C32 -2 31 -10 27 -18C22 -28 8 -31 0 -27"),
    "M0 -29L0 -46M10 -32Q14 -42 11 -48M-10 -32Q-14 -42 -11 -48M27 -23Q34 -30 32 -39M-27 -23Q-34 -30 -32 -39M34 -8Q41 -14 40 -22"
    "M-34 -8Q-41 -14 -40 -22",
    disc(0, -51, 19, 14),
    "M-10 -57Q0 -64 10 -57",
)
PLAITS = Hairstyle(
    PONYTAIL.front,
    PONYTAIL.combing,
    _plait(37) + _plait(-37),
    "".join(f"M{x - 5} {y}l5 4l5 -4" for x in (37, -37) for y in (21, 30, 39, 48)),
)
CHIGNON = Hairstyle(
    "M-12 -49C14 -56 40 -42 39 -12C39 0 37 10 31 20C33 8 32 -2 28 -11C12 -13 -4 -20 -13 -32C-18 -22 -27 -18 -29 -8"
    "C-31 0 -32 4 -33 8C-43 -14 -40 -46 -12 -49Z",
    "M-12 -37C0 -24 20 -22 33 -14M-10 -43C8 -40 28 -36 35 -20M-16 -40C-26 -34 -34 -24 -35 -10",
    disc(-4, -52, 16, 12),
    "M-13 -56Q-4 -63 6 -56",
)


def _combed(data, combing, tone):
    sheen = blur(line("M-30 -27Q-18 -44 2 -43Q18 -43 28 -33", tone.light, 6, opacity=0.75), 2)
    strands = line(combing, ink(tone), 1, opacity=0.55) + line(
        combing, tone.light, 0.9, opacity=0.6, transform="translate(-1.3 -1.1)"
    )
    return solid(data, tone, 4) + clip(sheen + strands, path(data))


def front_hair(style, tone):
    return _combed(style.front, style.combing, tone)


def back_hair(style, tone):
    if not style.back:
        return ""
    return _combed(style.back, style.back_combing, tone._replace(base=mix(tone.base, tone.dark, 0.35)))


# Beards lie under the mouth and moustaches over it.


def full_beard(tone):
    beard = symmetric("M0 20C10 17 20 24 27 14C30 10 32 4 34 0C39 18 36 36 24 46C18 53 8 56 0 56")
    return solid(beard, tone) + mirrored(
        line("M28 24Q27 33 22 39M16 40Q14 46 10 49M4 44L3 51", ink(tone), 0.9, opacity=0.45)
    )


def long_beard(tone):
    return solid(symmetric("M0 35C5 35 10 33 14 31C18 46 9 62 0 76"), tone) + mirrored(
        line("M8 41Q7 54 3 62M0 43L0 58", ink(tone), 0.8, opacity=0.4)
    )


def goatee(tone):
    return solid(symmetric("M0 36C5 37 10 35 13 31C14 42 8 48 0 48"), tone, 1.5)


def stubble(tone):
    return path(symmetric("M0 20C12 18 24 22 33 8C34 28 22 44 0 44"), tone.dark, opacity=0.26)


def handlebar(tone):
    return mirrored(solid("M0 19C6 14 13 19 18 20C22 21 25 18 25 15C29 24 20 29 12 27C6 26 2 24 0 22Z", tone, 1.5))


def drooping_moustache(tone):
    return mirrored(solid("M1 19C10 16 19 20 21 29C22 35 22 40 20 45C17 37 17 26 1 22.5Z", tone, 1.5))


def pencil_moustache(tone):
    return mirrored(path("M1 20Q9 18.5 15 24Q8 23 1 22.5Z", ink(tone)))
