"""Poses a written figure by the client's rules, for the contact sheets. It shares nothing with the writer."""

import math
from xml.etree import ElementTree

import cairo
from PIL import Image

from packgen.picture import render
from packgen.sheet import read_frames

_STAGE = (640, 400)
_FEET = (300, 320)
# The moments shown of each animation, as shares of its length.
_MOMENTS = {"stand": (0,), "walk": (0.2,), "flinch": (0.3,), "strike": (0.35, 0.52)}


def objects_at(animation, time):
    """Yields (file, x, y, angle, opacity, pivot x, pivot y) from back to front, `time` milliseconds in."""
    keys, timelines = list(animation.find("mainline")), animation.findall("timeline")
    index = max(i for i, key in enumerate(keys) if int(key.get("time")) <= time)
    following = (index + 1) % len(keys)
    start = int(keys[index].get("time"))
    end = int(keys[following].get("time") if following else animation.get("length"))
    share = (time - start) / (end - start)
    for references in zip(keys[index], keys[following]):
        first, second = (timelines[int(ref.get("timeline"))][int(ref.get("key"))] for ref in references)
        a, b = ([float(key[0].get(name)) for name in ("x", "y", "angle", "a", "pivot_x", "pivot_y")]
                for key in (first, second))
        spin = -1 if first.get("spin") == "-1" else 1
        if (b[2] - a[2]) * spin < 0:
            b[2] += 360 * spin
        yield int(first[0].get("file")), *(p + (q - p) * share for p, q in zip(a, b))


def _surface(image):
    return cairo.ImageSurface.create_for_data(bytearray(image.tobytes("raw", "BGRa")), cairo.FORMAT_ARGB32, *image.size)


def _pose(animation, time, surfaces):
    def paint(ctx, _w, _h):
        for file, x, y, angle, opacity, pivot_x, pivot_y in objects_at(animation, time):
            surface = surfaces[file]
            ctx.save()
            ctx.translate(_FEET[0] + x, _FEET[1] - y)
            ctx.rotate(math.radians(-angle))
            ctx.set_source_surface(surface, -pivot_x * surface.get_width(), (pivot_y - 1) * surface.get_height())
            ctx.paint_with_alpha(opacity)
            ctx.restore()

    return render(*_STAGE, paint)


def pose_strip(scml_file):
    """A few telling moments of every animation, side by side on one ground line."""
    root = ElementTree.parse(scml_file).getroot()
    frames = read_frames(scml_file.with_suffix(".plist"))
    with Image.open(scml_file.with_suffix(".png")) as sheet:
        boxes = [frames[file.get("name")] for file in root.find("folder")]
        surfaces = [_surface(sheet.crop((x, y, x + w, y + h))) for x, y, w, h in boxes]
    poses = [_pose(animation, share * int(animation.get("length")), surfaces)
             for animation in root.find("entity") for share in _MOMENTS.get(animation.get("name"), (0.1,))]
    strip, x = Image.new("RGBA", (_STAGE[0] * len(poses), _STAGE[1])), 0
    for pose in poses:
        left, _, right, _ = pose.getbbox()
        strip.paste(pose.crop((left, 0, right, _STAGE[1])), (x, 0))
        x += right - left + 4
    return strip.crop(strip.getbbox())
