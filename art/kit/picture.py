"""A drawing with a size, and its way to pixels."""
import base64
import io
import os
import subprocess
from dataclasses import dataclass

from PIL import Image

from kit.svg import definitions_for, element, place

SCREEN_WIDTH, SCREEN_HEIGHT = 640, 1136


@dataclass(frozen=True)
class Picture:
    """One pixel is one design point."""

    width: int
    height: int
    drawing: str

    def png(self):
        document = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'stroke-linejoin="round" stroke-linecap="round">'
            f"<defs>{definitions_for(self.drawing)}</defs>{self.drawing}</svg>"
        )
        # The build already keeps every core busy, so the renderer's own threads would only get in the way.
        environment = {**os.environ, "RAYON_NUM_THREADS": "1"}
        return subprocess.check_output(["rsvg-convert"], input=document.encode(), env=environment)

    def image(self):
        return Image.open(io.BytesIO(self.png())).convert("RGBA")


def centred(width, height, *drawings):
    """A picture of drawings that were made about the origin."""
    return Picture(width, height, place("".join(drawings), width / 2, height / 2))


def embedded(product, width, height):
    """A picture or PIL image as pixels in a drawing. Effects cost less on a small picture that is then embedded."""
    return element(
        "image", width=width, height=height, href="data:image/png;base64," + base64.b64encode(encode(product)).decode()
    )


def encode(product):
    """The bytes of what a maker returned: a picture, a PIL image, a text, or bytes already."""
    if isinstance(product, Picture):
        return product.png()
    if isinstance(product, Image.Image):
        stream = io.BytesIO()
        product.save(stream, "PNG", compress_level=3)
        return stream.getvalue()
    return product.encode() if isinstance(product, str) else product
