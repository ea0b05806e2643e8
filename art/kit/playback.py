"""Draws one moment of a built skeleton, so that animations can be judged without running the game."""
import json
import math
import re
from pathlib import Path

import numpy
from PIL import Image


def _eased(curve, progress):
    if not curve or curve == "stepped":
        return 0 if curve else progress
    t = numpy.linspace(0, 1, 32)
    x, y = (3 * (1 - t) ** 2 * t * curve[i] + 3 * (1 - t) * t**2 * curve[i + 2] + t**3 for i in (0, 1))
    return numpy.interp(progress, x, y)


def _sample(frames, time, read, default):
    past = [frame for frame in frames or () if frame["time"] <= time]
    if not past:
        return numpy.array(default)
    before, value = past[-1], numpy.array(read(past[-1]), float)
    if len(past) == len(frames):
        return value
    after = frames[len(past)]
    progress = (time - before["time"]) / (after["time"] - before["time"])
    return value + (numpy.array(read(after)) - value) * _eased(before.get("curve"), progress)


def _matrix(x, y, degrees=0, scale_x=1, scale_y=1):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return numpy.array([[cos * scale_x, -sin * scale_y, x], [sin * scale_x, cos * scale_y, y], [0, 0, 1]])


def _blend(canvas, image, matrix, tint, additive):
    if abs(numpy.linalg.det(matrix)) < 1e-6 or tint[3] <= 0:
        return
    corners = matrix @ [[0, image.width, 0, image.width], [0, 0, image.height, image.height], [1, 1, 1, 1]]
    left, top = (int(value) for value in corners.min(axis=1)[:2])
    right, bottom = (int(value) + 1 for value in corners.max(axis=1)[:2])
    inverse = numpy.linalg.inv(matrix) @ _matrix(left, top)
    warped = image.transform((right - left, bottom - top), Image.AFFINE, inverse[:2].flatten(), Image.BILINEAR)
    source = numpy.asarray(warped) * numpy.clip(tint / 255, 0, 1)
    alpha = source[..., 3:] / 255
    ground = numpy.asarray(canvas.crop((left, top, right, bottom)).convert("RGB"))
    mixed = source[..., :3] * alpha + ground * (1 if additive else 1 - alpha)
    canvas.paste(Image.fromarray(mixed.clip(0, 255).astype(numpy.uint8)), (left, top))


class Playback:
    def __init__(self, json_file):
        file = Path(json_file)
        self._document = json.loads(file.read_text())
        self.animations = self._document["animations"]
        self._regions = {}
        for section in file.with_suffix(".atlas").read_text().strip().split("\n\n"):
            page = Image.open(file.parent / section.split("\n")[0])
            for name, *box in re.findall(r"(.+)\n  rotate.*\n  xy: (\d+), (\d+)\n  size: (\d+), (\d+)", section):
                x, y, width, height = map(int, box)
                self._regions[name] = page.crop((x, y, x + width, y + height))

    def duration(self, animation):
        return max(
            (
                frames[-1]["time"]
                for targets in self.animations[animation].values()
                for timelines in targets.values()
                for frames in timelines.values()
            ),
            default=0,
        )

    def draw(self, canvas, animation, time, x, y, scale=1):
        """Draws onto an opaque PIL image, with the skeleton's origin at the pixel (x, y)."""
        world = self._pose(animation, time, _matrix(x, y, 0, scale, -scale))
        for slot in self._document["slots"]:
            keys = self.animations[animation]["slots"].get(slot["name"], {})
            shown = [frame["name"] for frame in keys.get("attachment", ()) if frame["time"] <= time]
            name = shown[-1] if shown else slot.get("attachment")
            if name:
                attachment = self._document["skins"]["default"][slot["name"]][name]
                image = self._regions[attachment["path"]]
                corner = _matrix(attachment["x"] - image.width / 2, attachment["y"] + image.height / 2, 0, 1, -1)
                tint = _sample(keys.get("color"), time, lambda frame: list(bytes.fromhex(frame["color"])), [255] * 4)
                _blend(canvas, image, world[slot["bone"]] @ corner, tint, "blend" in slot)

    def _pose(self, animation, time, origin):
        def point(frame):
            return frame["x"], frame["y"]

        world = {"root": origin}
        for bone in self._document["bones"][1:]:
            keys = self.animations[animation]["bones"].get(bone["name"], {})
            position = _sample(keys.get("translate"), time, point, (0, 0)) + point(bone)
            angle = _sample(keys.get("rotate"), time, lambda frame: frame["angle"], 0) + bone["rotation"]
            scale = _sample(keys.get("scale"), time, point, (1, 1)) * (bone["scaleX"], bone["scaleY"])
            world[bone["name"]] = world[bone["parent"]] @ _matrix(*position, angle, *scale)
        return world
