"""The two typefaces that the game's labels use, taken out of their collections."""
import io
from functools import partial

from kit.lettering import REGIONAL_FACE, open_font


def simplified_chinese_face(weight):
    stream = io.BytesIO()
    open_font(f"noto/NotoSansCJK-{weight}.ttc", REGIONAL_FACE["zh"]).save(stream)
    return stream.getvalue()


def outputs():
    return {
        f"fonts/NotoSansCJKsc-{weight}.otf": partial(simplified_chinese_face, weight) for weight in ("Black", "Regular")
    }
