"""The two bitmap fonts, which write amounts: the reel's and the prize's."""
import math
from functools import partial
from pathlib import PurePosixPath
from typing import Callable, NamedTuple

from kit.lettering import CONDENSED, SANS, Face, measure, text, title
from kit.picture import Picture, encode

CHARACTERS = "0123456789,"
_MARGIN = 6  # room on both sides of a glyph for its rim


class BitmapFont(NamedTuple):
    """A font in the BMFont text format. Every glyph is a full line high, with the digits centred in it."""

    lettering: Callable
    face: Face
    size: int
    line_height: int
    tracking: int

    def files(self, path):
        path = PurePosixPath(path)
        page = path.with_suffix(".png")
        drawing, records, x = "", [], 0
        for character in CHARACTERS:
            advance = math.ceil(measure(character, self.size, face=self.face)) + self.tracking
            width = advance + 2 * _MARGIN
            drawing += self.lettering(character, x + width / 2, self.line_height / 2, self.size, face=self.face)
            records.append(
                f"char id={ord(character)} x={x} y=0 width={width} height={self.line_height} "
                f"xoffset={-_MARGIN} yoffset=0 xadvance={advance} page=0 chnl=15"
            )
            x += width
        header = [
            f'info face="{path.stem}" size={self.size} unicode=1 smooth=1 padding=0,0,0,0 spacing=0,0',
            f"common lineHeight={self.line_height} base={round(self.line_height / 2 + self.size * 0.36)} "
            f"scaleW={x} scaleH={self.line_height} pages=1 packed=0",
            f'page id=0 file="{page.name}"',
            f"chars count={len(records)}",
        ]
        return {
            str(path): encode("\n".join(header + records) + "\n"),
            str(page): encode(Picture(x, self.line_height, drawing)),
        }


def outputs():
    return {
        "fonts/bebas_neue_numbers.fnt": partial(BitmapFont, text, CONDENSED, size=112, line_height=116, tracking=1),
        "fonts/font_bmfont_result_80.fnt": partial(BitmapFont, title, SANS, size=52, line_height=76, tracking=1),
    }
