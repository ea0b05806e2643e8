"""The jack, queen and king: the upper half of each figure, with the card's centre at the origin."""
from kit.materials import metal_face
from kit.palette import AMETHYST, GOLD, IVORY, JADE, RUBY, SAPPHIRE, WHITE
from kit.suits import CLUBS, DIAMONDS, HEARTS, SPADES, pip
from kit.svg import circle, clip, ellipse, line, linear, mirrored, path, place, rect, star

LINE = "#2a1c2e"
SKIN = "#ffe0c0"
# Each suit's house: its robe, its tunic and the colour of its hair.
HOUSES = {
    SPADES: (SAPPHIRE, RUBY, "#4a3a44"),
    HEARTS: (RUBY, SAPPHIRE, "#e0a838"),
    CLUBS: (JADE, AMETHYST, "#7a4622"),
    DIAMONDS: (RUBY, JADE, "#b85a24"),
}


def _inked(data, fill):
    return path(data, fill, stroke=LINE, stroke_width=0.7)


def _jewel(x, y, radius, colour):
    return circle(x, y, radius, colour, stroke=LINE, stroke_width=0.5)


def _robe(suit, robe, tunic):
    shoulders = "M-37 1C-37-12-28-19-11-23H11C28-19 37-12 37 1Z"
    brocade = "".join(
        star(x + y % 2 * 3.5, -3 - y * 5.5, 2.2, 1, 4, GOLD.light) for x in range(-38, 39, 7) for y in range(4)
    )
    lapel = _inked("M9-24L18-21L13 1H6Z", metal_face(GOLD)) + line(
        "M13.5-19L9.5-1", robe.dark, 1.6, stroke_dasharray="0 3.4"
    )
    return (
        _inked(shoulders, linear(robe.base, robe.dark))
        + clip(brocade, path(shoulders))
        + _inked("M-10-23H10L7 1H-7Z", tunic.base)
        + mirrored(lapel)
        + pip(suit, 0, -6.5, 8, GOLD.light)
    )


def _face(lips):
    eye = (
        path("M2-39.5Q4.6-42 7.2-39.5Q4.6-37.8 2-39.5Z", WHITE, stroke=LINE, stroke_width=0.6)
        + circle(4.5, -39.7, 1.15, LINE)
        + line("M2-42.8Q5-44.4 8-42.6", LINE, 0.8)
        + ellipse(6, -34.5, 2.4, 1.6, "#f7a898", opacity=0.6)
    )
    return (
        _inked("M-4.5-30V-23Q0-18 4.5-23V-30Z", "#f0c49c")
        + _inked("M-10-48H10V-38C10-30 5-25.5 0-25.5C-5-25.5-10-30-10-38Z", SKIN)
        + mirrored(eye)
        + line("M0.4-39L1.6-34.2L-0.6-33.6", LINE, 0.6)
        + path("M-3-30.6Q0-32 3-30.6Q0-27.8-3-30.6Z", lips)
    )


def _locks(hair, length):
    lock = f"M0-52C14-53 15-42 14.5-36C15-32 19 {length - 5} 16 {length}C12 {length + 3} 6 {length} 0 {length - 2}"
    return mirrored(_inked(lock, hair) + line(f"M12-44C13-36 11-34 14 {length - 2}", LINE, 0.5, opacity=0.6))


def _hand():
    return _inked("M25-12q4-3 8 0v6q-4 2.5-8 0Z", SKIN) + line("M27-10h6M27-8h6", LINE, 0.4)


def _king(robe, tunic, hair):
    beard = _inked("M-10-37C-11-26-6-19 0-15C6-19 11-26 10-37C8-32 6-29 0-28.5C-6-29-8-32-10-37Z", hair)
    moustache = mirrored(_inked("M0-33.2C4-34 5-31 9-32C7-28.5 3-30 0-31.5Z", hair))
    crown = (
        _inked("M-11-52C-12-65 12-65 11-52Z", robe.base)
        + _inked("M-11.5-47L-16-61L-7-54L0-64L7-54L16-61L11.5-47Z", metal_face(GOLD))
        + _inked("M-12-50H12V-45.5H-12Z", GOLD.base)
        + _jewel(0, -53.5, 2, tunic.base)
        + mirrored(_jewel(16, -61.5, 1.6, IVORY) + _jewel(7, -47.7, 1.2, robe.base))
        + _jewel(0, -64.5, 1.7, IVORY)
    )
    sword = (
        _inked("M26.5-17V-56L29-63L31.5-56V-17Z", "#dbe6f2")
        + line("M29-56V-18", "#7d8ca3", 0.6)
        + _inked("M22-18H36V-14.5H22Z", GOLD.base)
        + rect(27.5, -14.5, 3, 13, 1, GOLD.dark)
    )
    return (
        _locks(hair, -26)
        + _face("#b8504c")
        + beard
        + moustache
        + line("M-4-25L-2-20M4-25L2-20M0-26V-18", LINE, 0.45)
        + crown
        + sword
    )


def _queen(robe, tunic, hair):
    fringe = mirrored(_inked("M0-49C2-44 7-44 10.5-39C12-46 9-51 0-51Z", hair))
    pearls = line("M-8-22Q0-12 8-22", IVORY, 2.4, stroke_dasharray="0 2.7")
    tiara = (
        _inked("M-10-48L-13-58Q-8-53-6-60Q-3-55 0-63Q3-55 6-60Q8-53 13-58L10-48Q0-51-10-48Z", metal_face(GOLD))
        + _jewel(0, -53.5, 1.9, robe.base)
        + _jewel(0, -63.5, 1.6, IVORY)
        + mirrored(_jewel(13, -58.5, 1.3, IVORY) + _jewel(6, -60.5, 1.3, IVORY) + _jewel(10.5, -32, 1.4, GOLD.light))
    )
    petals = "".join(place(_jewel(0, -4, 3.4, RUBY.base), 29, -41, turn=turn) for turn in range(0, 360, 72))
    rose = (
        line("M29-4V-38", JADE.dark, 1.3)
        + _inked("M29-22Q30-31 37-31Q36-23 29-22ZM29-26Q28-33 22-33Q23-27 29-26Z", JADE.base)
        + petals
        + _jewel(29, -41, 2.4, GOLD.base)
    )
    return _locks(hair, -18) + _face(RUBY.base) + fringe + pearls + tiara + rose


def _jack(robe, tunic, hair):
    ruff = _inked("M-12-25Q0-21 12-25L13-20L8-20.5L6-16.5L2.5-19L0-15L-2.5-19L-6-16.5L-8-20.5L-13-20Z", IVORY)
    plume = _inked("M4-52C4-64 14-68 22-65C17-62 17-54 4-52Z", IVORY) + line("M5-53Q11-62 20-64.5", LINE, 0.45)
    cap = (
        _inked("M-12-47C-22-52-12-61 0-60C12-60 18-53 12-47Z", linear(tunic.base, tunic.dark))
        + plume
        + _inked("M-12-49.5Q0-52 12-49.5V-45.5Q0-48-12-45.5Z", GOLD.base)
        + _jewel(5, -50, 2.2, robe.base)
    )
    halberd = rect(28, -56, 2.2, 56, 0, GOLD.dark) + _inked(
        "M29-65L32-55H26ZM30-50L35-53Q38.5-46 35-39L30-43ZM28-49L23-46.5L28-44Z", "#dbe6f2"
    )
    return _locks(hair, -29) + ruff + _face("#cf6a60") + cap + halberd


def court_figure(suit, rank):
    robe, tunic, hair = HOUSES[suit]
    figure = {11: _jack, 12: _queen, 13: _king}[rank]
    return _robe(suit, robe, tunic) + figure(robe, tunic, hair) + _hand()
