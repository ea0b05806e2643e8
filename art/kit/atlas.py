"""Packs a skeleton's pictures into atlas pages: one for each language, and one for what they share."""
import math
from typing import NamedTuple

from PIL import Image

from kit.picture import encode

PADDING = 2


class Region(NamedTuple):
    """A picture without its empty border. The shift (y up) leads from the picture's centre to the region's."""

    name: str
    image: Image.Image
    shift_x: float
    shift_y: float


def _trimmed(name, picture):
    image = picture.image()
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    # One clear pixel stays all round, so that edges are smooth when a part turns.
    return Region(
        name,
        image.crop((left - 1, top - 1, right + 1, bottom + 1)),
        (left + right - image.width) / 2,
        (image.height - top - bottom) / 2,
    )


def _shelve(regions):
    """Lays regions out in rows, tallest first. Returns each one with its corner."""
    area = sum((each.image.width + PADDING) * (each.image.height + PADDING) for each in regions)
    page_width = max(math.sqrt(area) * 1.2, *(each.image.width for each in regions))
    placed, x, y, next_y = [], 0, 0, 0
    for region in sorted(regions, key=lambda each: -each.image.height):
        if x + region.image.width > page_width:
            x, y = 0, next_y
        placed.append((region, x, y))
        x += region.image.width + PADDING
        next_y = max(next_y, y + region.image.height + PADDING)
    return placed


def _page(file_name, regions):
    """Returns a page's image and its section of the atlas."""
    placed = _shelve(regions)
    page = Image.new(
        "RGBA",
        (
            max(x + region.image.width for region, x, _ in placed),
            max(y + region.image.height for region, _, y in placed),
        ),
    )
    section = (
        f"\n{file_name}\nsize: {page.width},{page.height}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
    )
    for region, x, y in placed:
        page.paste(region.image, (x, y))
        size = f"{region.image.width}, {region.image.height}"
        section += (
            f"{region.name}\n  rotate: false\n  xy: {x}, {y}\n  size: {size}\n  orig: {size}\n"
            "  offset: 0, 0\n  index: -1\n"
        )
    return page, section


def pack(name, entries):
    """Takes (language or None, picture) pairs. Returns the region of each pair, and the atlas's files."""
    regions = {entry: _trimmed(f"region_{number}", entry[1]) for number, entry in enumerate(dict.fromkeys(entries))}
    files, atlas = {}, ""
    for language in dict.fromkeys(language for language, _ in regions):
        file_name = f"{name}_{language}.png" if language else f"{name}.png"
        page, section = _page(file_name, [region for entry, region in regions.items() if entry[0] == language])
        files[file_name] = encode(page)
        atlas += section
    return regions, {**files, f"{name}.atlas": atlas.encode()}
