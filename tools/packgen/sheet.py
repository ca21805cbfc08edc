"""Packs pictures into a sheet: one PNG file and the property list that names its frames."""

import math
import plistlib
import re
from pathlib import PurePosixPath

from PIL import Image

from packgen.errors import ContentError
from packgen.jobs import Job
from packgen.picture import encode

_MAX_SIDE = 4096
# Each frame's edge is repeated this far outwards, so that a stretched frame does not pick up its neighbours.
_MARGIN = 2


def sheet_job(path, pictures):
    """`path` ends in .plist; `pictures` maps frame names to Pictures."""
    return Job(_drawn_sheet, path, dict(sorted(pictures.items())), where=next(iter(pictures.values())).where)


def _drawn_sheet(path, pictures):
    return sheet_files(path, {name: picture.render() for name, picture in pictures.items()})


def sheet_files(path, images):
    """The two files of a sheet of images by frame name."""
    size, corners = _arrange({name: (im.width + 2 * _MARGIN, im.height + 2 * _MARGIN) for name, im in images.items()})
    if max(size) > _MAX_SIDE:
        raise ContentError(path, f"the frames do not fit into {_MAX_SIDE}x{_MAX_SIDE}")
    texture = Image.new("RGBA", size)
    frames = {}
    for name, image in images.items():
        x, y = (side + _MARGIN for side in corners[name])
        _paste_extruded(texture, image, x, y)
        extent = _pair(*image.size)
        frames[name] = {"frame": _pair(_pair(x, y), extent), "offset": "{0,0}", "rotated": False, "sourceSize": extent}
    texture_path = PurePosixPath(path).with_suffix(".png")
    metadata = {"format": 2, "size": _pair(*size), "textureFileName": texture_path.name}
    plist = plistlib.dumps({"frames": frames, "metadata": metadata})
    return {path: re.sub(rb"<!DOCTYPE.*\n", b"", plist), str(texture_path): encode(texture, texture_path.name)}


def read_frames(plist_file):
    """Maps the frame names of a written sheet to (x, y, w, h); empty for a property list that is no sheet."""
    frames = plistlib.loads(plist_file.read_bytes()).get("frames", {})
    return {name: tuple(map(int, re.findall(r"\d+", frame["frame"]))) for name, frame in frames.items()}


def _pair(first, second):
    return f"{{{first},{second}}}"


def _arrange(sizes):
    """Of the roughly square layouts, the one that wastes least. Returns its size and each box's top-left corner."""
    side = max(math.isqrt(sum(w * h for w, h in sizes.values())), *(w for w, _ in sizes.values()))
    layouts = (_shelves(sizes, side + side * step // 16) for step in range(17))
    return min(layouts, key=lambda layout: (max(layout[0]) > _MAX_SIDE, math.prod(layout[0])))


def _shelves(sizes, width):
    """Rows no wider than `width`, tallest boxes first."""
    corners, x, top, right, bottom = {}, 0, 0, 0, 0
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if x + w > width:
            x, top = 0, bottom
        corners[name] = (x, top)
        x += w
        right, bottom = max(right, x), max(bottom, top + h)
    return (right, bottom), corners


def _paste_extruded(texture, image, x, y):
    texture.paste(image, (x, y))
    right, bottom = x + image.width, y + image.height
    for step in range(1, _MARGIN + 1):
        texture.paste(texture.crop((x, y, x + 1, bottom)), (x - step, y))
        texture.paste(texture.crop((right - 1, y, right, bottom)), (right - 1 + step, y))
    x, right = x - _MARGIN, right + _MARGIN
    for step in range(1, _MARGIN + 1):
        texture.paste(texture.crop((x, y, right, y + 1)), (x, y - step))
        texture.paste(texture.crop((x, bottom - 1, right, bottom)), (x, bottom - 1 + step))
