"""Lays built resources out on a contact sheet: images side by side, skeletons as film strips."""
import argparse
import re
from pathlib import Path

from PIL import Image, ImageDraw

from kit.playback import Playback

SHEET_WIDTH = 1600
GAP = 8
LABEL_HEIGHT = 12
FRAMES = 8


def image_tile(file, options):
    image = Image.open(file).convert("RGBA")
    return file.stem, image.resize([max(1, round(side * options.zoom)) for side in image.size], Image.LANCZOS)


def film_tiles(file, options):
    playback = Playback(file)
    width, height = (round(side * options.zoom) for side in options.stage)
    for animation in playback.animations:
        if re.search(options.animations, animation):
            for frame in range(FRAMES):
                time = playback.duration(animation) * (frame + 0.5) / FRAMES
                stage = Image.new("RGBA", (width, height), options.ground)
                playback.draw(stage, animation, time, width / 2, height / 2, options.zoom)
                yield f"{animation} {time:.2f}", stage


def lay_out(tiles, ground):
    placed, x, y, bottom = [], GAP, GAP, 0
    for label, image in tiles:
        if x + image.width > SHEET_WIDTH:
            x, y = GAP, bottom
        placed.append((label, image, x, y))
        x += max(image.width, 60) + GAP
        bottom = max(bottom, y + LABEL_HEIGHT + image.height + GAP)
    sheet = Image.new("RGBA", (SHEET_WIDTH, bottom), ground)
    for label, image, x, y in placed:
        ImageDraw.Draw(sheet).text((x, y), label[-max(image.width, 60) // 6 :])
        sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path, help="the PNG to write")
    parser.add_argument("files", type=Path, nargs="+", help="built .png images and skeletons' .json files")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--ground", default="#1d3a44")
    parser.add_argument(
        "--stage", type=int, nargs=2, default=(380, 380), help="the area shown about a skeleton's origin"
    )
    parser.add_argument("--animations", default=r"(?<!_zh)(?<!_zht)(?<!_ja)$", help="a pattern for the names to show")
    options = parser.parse_args()
    tiles = [
        tile
        for file in options.files
        for tile in (film_tiles(file, options) if file.suffix == ".json" else [image_tile(file, options)])
    ]
    lay_out(tiles, options.ground).save(options.sheet, compress_level=1)


if __name__ == "__main__":
    main()
