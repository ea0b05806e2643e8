"""Words as outlines, in the game's four languages, so that they can be measured and made to fit."""
from functools import cache, partial
from pathlib import Path
from typing import NamedTuple

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from kit.materials import metal_face
from kit.palette import GOLD, INK, WHITE, darken
from kit.svg import path, place

LANGUAGES = ("en", "zh", "zht", "ja")
FONT_FOLDER = Path("/usr/share/fonts/opentype")
REGIONAL_FACE = {"en": 2, "zh": 2, "zht": 3, "ja": 0}
UNITS_PER_EM = 1000
MOST_SQUEEZE = 0.8
LINE_HEIGHT = 1.3


class Face(NamedTuple):
    file: str
    middle: int  # height of the centre of a capital, in font units


SANS = Face("noto/NotoSansCJK-Black.ttc", 372)
SANS_MEDIUM = Face("noto/NotoSansCJK-Medium.ttc", 372)
SERIF = Face("noto/NotoSerifCJK-Black.ttc", 372)
CONDENSED = Face("bebas-neue/BebasNeue-Bold.otf", 350)  # Latin only; other characters fall back to SANS


def words(en, zh, zht, ja):
    """One phrase in every language, indexed by language code."""
    return dict(zip(LANGUAGES, (en, zh, zht, ja)))


def in_every_language(path_pattern, maker, *arguments):
    """Outputs for a path in which "@" stands for the language suffix; calls maker(*arguments, language)."""
    return {path_pattern.replace("@", "_" + language): partial(maker, *arguments, language) for language in LANGUAGES}


def open_font(file, index=0):
    return TTFont(FONT_FOLDER / file, fontNumber=index, lazy=True, recalcTimestamp=False, recalcBBoxes=False)


@cache
def _outlines(face):
    # The regional faces of a collection share their outlines and differ in their character maps.
    return open_font(face.file)["CFF "].cff.topDictIndex[0].CharStrings


@cache
def _character_map(face, index):
    font = open_font(face.file, index)
    font.setGlyphOrder(list(_outlines(face).keys()))
    return font.getBestCmap()


@cache
def _glyph(face, language, character):
    """Returns a character's outline, advance and middle height."""
    name = _character_map(face, 0 if face == CONDENSED else REGIONAL_FACE[language]).get(ord(character))
    if name is None:
        if face == SANS:
            raise ValueError(f"no glyph for {character!r}")
        return _glyph(SANS, language, character)
    glyph = _outlines(face)[name]
    glyph.draw(SVGPathPen(None))  # a glyph learns its width by being drawn
    return glyph, glyph.width, face.middle


def measure(string, size, language="en", face=SANS, spacing=0):
    """The width of a text's longest line."""

    def width(row):
        return sum(_glyph(face, language, each)[1] for each in row) * size / UNITS_PER_EM + spacing * (len(row) - 1)

    return max(map(width, string.split("\n")))


def _row_outline(row, x, y, scale_x, scale_y, gap, language, face):
    pen = SVGPathPen(None, ntos=lambda number: f"{number:.2f}")
    for character in row:
        glyph, advance, middle = _glyph(face, language, character)
        glyph.draw(TransformPen(pen, (scale_x, 0, 0, -scale_y, x, y + middle * scale_y)))
        x += advance * scale_x + gap
    return pen.getCommands()


def text_outlines(string, x, y, size, language="en", face=SANS, fit=None, anchor="middle", spacing=0):
    """Path data for each line of a text whose vertical middle is at y. `anchor` is start, middle or end.

    A text wider than `fit` is narrowed a little, and made smaller if that is not enough.
    """
    narrow = min(1, fit / measure(string, size, language, face, spacing)) if fit else 1
    height = size * min(1, narrow / MOST_SQUEEZE)
    rows = string.split("\n")
    outlines = []
    for number, row in enumerate(rows):
        width = measure(row, size, language, face, spacing) * narrow
        left = x - width * {"start": 0, "middle": 0.5, "end": 1}[anchor]
        middle = y + (number - (len(rows) - 1) / 2) * height * LINE_HEIGHT
        outlines.append(
            _row_outline(
                row, left, middle, size * narrow / UNITS_PER_EM, height / UNITS_PER_EM, spacing * narrow, language, face
            )
        )
    return outlines


def text(string, x, y, size, fill=WHITE, edge=None, edge_width=2, opacity=None, **layout):
    """Plain lettering with an optional outer edge. `layout` is as for text_outlines()."""
    rows = text_outlines(string, x, y, size, **layout)
    edges = path("".join(rows), edge, stroke=edge, stroke_width=2 * edge_width, opacity=opacity) if edge else ""
    return edges + "".join(path(row, fill, opacity=opacity) for row in rows)


def title(string, x, y, size, tone=GOLD, edge=None, face=None, **layout):
    """Display lettering cast in metal, with a dark rim and some depth."""
    # Kana are too thin in the serif to carry a heading.
    face = face or (SANS if layout.get("language") == "ja" else SERIF)
    rows = text_outlines(string, x, y, size, face=face, **layout)
    whole, rim = "".join(rows), edge or darken(tone.dark, 0.55)
    rim_width, depth = 1.5 + size * 0.075, 0.5 + size * 0.04
    return (
        place(path(whole, INK, stroke=INK, stroke_width=rim_width), 0, depth * 1.6, opacity=0.55)
        + place(path(whole, rim, stroke=rim, stroke_width=rim_width), 0, depth / 2)
        + path(whole, rim, stroke=rim, stroke_width=rim_width)
        + place(path(whole, tone.dark, stroke=tone.dark, stroke_width=size * 0.02), 0, depth / 2)
        + "".join(path(row, metal_face(tone), stroke=tone.light, stroke_width=size * 0.01) for row in rows)
    )
