"""Builds a skeletal animation: its JSON, its atlas and the atlas's pages.

Unlike a drawing, a skeleton has y pointing up and angles counter-clockwise.
"""
import json
from pathlib import PurePosixPath

from kit.atlas import pack
from kit.lettering import LANGUAGES
from kit.palette import WHITE

# How a key is approached from the one before it.
LINEAR = ()
STEP = "stepped"
IN = (0.5, 0, 0.9, 0.5)
OUT = (0.12, 0.7, 0.3, 1)
SMOOTH = (0.42, 0, 0.58, 1)
OVERSHOOT = (0.25, 1.5, 0.5, 1.1)
WIND_UP = (0.5, -0.4, 0.8, 0.4)


def skeleton_path(name):
    """The key under which a module's outputs() lists the skeleton animation_NAME."""
    return f"ui/animation/animation_{name}"


def _pair(scale):
    return scale if isinstance(scale, tuple) else (scale, scale)


def _timeline(keys, fields):
    """Turns keys of the form (time, value..., [easing]) into frames; `fields` names the values."""
    frames = []
    for time, *values in keys:
        eased = values[-1] in (LINEAR, STEP) or (isinstance(values[-1], tuple) and len(values[-1]) == 4)
        easing = values.pop() if eased else LINEAR
        if frames and easing:
            frames[-1]["curve"] = easing
        frames.append({"time": time, **fields(*values)})
    if frames[0]["time"] > 0:
        frames.insert(0, {**frames[0], "time": 0, "curve": STEP})
    return frames


def _colour(opacity, tint=WHITE):
    return {"color": f"{tint[1:]}{round(opacity * 255):02x}"}


def _rounded(value):
    if isinstance(value, dict):
        return {key: _rounded(each) for key, each in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(each) for each in value]
    return round(value, 3) if isinstance(value, float) else value


class Animation:
    """Timelines for a skeleton's bones and parts. A part shows only in the animations that mention it.

    A key is (time, value..., [easing]), relative to the setup pose. The first key also holds before
    its time. Every method returns the animation, so calls can be chained.
    """

    def __init__(self, skeleton, language):
        self.language = language
        self._skeleton = skeleton
        self._bones = {}
        self._slots = {}

    def move(self, bone, *keys):
        """Keys are (time, x, y)."""
        return self._key_bone(bone, "translate", _timeline(keys, lambda x, y: {"x": x, "y": y}))

    def turn(self, bone, *keys):
        """Keys are (time, degrees). Neighbouring keys must be less than half a turn apart."""
        return self._key_bone(bone, "rotate", _timeline(keys, lambda angle: {"angle": angle}))

    def spin(self, bone, start, end, degrees):
        """Turns steadily through any angle."""
        steps = int(abs(degrees) // 120) + 1
        return self.turn(bone, *((start + (end - start) * i / steps, degrees * i / steps) for i in range(steps + 1)))

    def scale(self, bone, *keys):
        """Keys are (time, factor) or (time, x factor, y factor)."""
        return self._key_bone(bone, "scale", _timeline(keys, lambda x, y=None: {"x": x, "y": x if y is None else y}))

    def fade(self, part, *keys):
        """Keys are (time, opacity) or (time, opacity, tint)."""
        self.show(part)._slots[part]["color"] = _timeline(keys, _colour)
        return self

    def swap(self, part, *keys):
        """Keys are (time, name of one of the part's pictures, or None for nothing)."""
        frames = [
            {"time": time, "name": name and self._skeleton.attach(part, name, self.language)} for time, name in keys
        ]
        self._slots.setdefault(part, {})["attachment"] = frames
        return self

    def show(self, *parts):
        """Shows parts that have no keys of their own."""
        for part in parts:
            if part not in self._slots:
                self.swap(part, (0, self._skeleton.first_picture(part)))
        return self

    def hold(self, seconds):
        """Makes the animation last at least this long."""
        return self.turn("root", (0, 0), (seconds, 0))

    def document(self):
        return {"bones": self._bones, "slots": self._slots}

    def _key_bone(self, bone, kind, frames):
        self._bones.setdefault(bone, {})[kind] = frames
        return self.show(bone) if self._skeleton.is_part(bone) else self


class Skeleton:
    """Bones, and parts that draw in the order added. A part is a bone that carries a picture."""

    def __init__(self):
        self._bones = {"root": {"name": "root"}}
        self._slots = {}
        self._pictures = {}
        self._offsets = {}
        self._attached = {}
        self._animations = {}

    def bone(self, name, parent="root", x=0, y=0, turn=0, scale=1):
        if name in self._bones or parent not in self._bones:
            raise ValueError(f"bone {name} needs a new name and a known parent")
        scale_x, scale_y = _pair(scale)
        self._bones[name] = {
            "name": name,
            "parent": parent,
            "x": x,
            "y": y,
            "rotation": turn,
            "scaleX": scale_x,
            "scaleY": scale_y,
        }
        return name

    def part(
        self, name, picture, parent="root", x=0, y=0, turn=0, scale=1, offset=(0, 0), additive=False, always=False
    ):
        """Adds a part and returns its name.

        `picture` is a Picture, a function from language to Picture, or a dict of either for swap().
        Its centre lies at `offset` from the bone. With `always` it shows in the setup pose too.
        """
        self.bone(name, parent, x, y, turn, scale)
        self._pictures[name] = picture if isinstance(picture, dict) else {name: picture}
        self._offsets[name] = offset
        self._slots[name] = {"name": name, "bone": name, **({"blend": "additive"} if additive else {})}
        if always:
            self._slots[name]["attachment"] = self.attach(name, self.first_picture(name), None)
        return name

    def animation(self, name, language=None):
        """Starts an animation; with a language it is named NAME_LANGUAGE and shows that language's pictures."""
        animation = self._animations[f"{name}_{language}" if language else name] = Animation(self, language)
        return animation

    def localised(self, name):
        """Starts the same animation in every language, to be keyed in a loop."""
        return [self.animation(name, language) for language in LANGUAGES]

    def is_part(self, name):
        if name not in self._bones:
            raise ValueError(f"no bone or part {name}")
        return name in self._slots

    def first_picture(self, part):
        return next(iter(self._pictures[part]))

    def attach(self, part, key, language):
        """Puts one of a part's pictures into the atlas, and returns the attachment's name."""
        picture = self._pictures[part][key]
        page = language if callable(picture) else None
        name = f"{key}_{page}" if page else str(key)
        if (part, name) not in self._attached:
            self._attached[part, name] = (page, picture(language) if callable(picture) else picture)
        return name

    def files(self, path):
        path = PurePosixPath(path)
        regions, atlas_files = pack(path.name, self._attached.values())
        skin = {}
        for (part, name), entry in self._attached.items():
            region, (x, y) = regions[entry], self._offsets[part]
            skin.setdefault(part, {})[name] = {
                "path": region.name,
                "x": x + region.shift_x,
                "y": y + region.shift_y,
                "width": region.image.width,
                "height": region.image.height,
            }
        document = {
            "bones": list(self._bones.values()),
            "slots": list(self._slots.values()),
            "skins": {"default": skin},
            "animations": {name: each.document() for name, each in self._animations.items()},
        }
        files = {f"{path.name}.json": json.dumps(_rounded(document), separators=(",", ":")).encode(), **atlas_files}
        return {str(path.parent / name): content for name, content in files.items()}
