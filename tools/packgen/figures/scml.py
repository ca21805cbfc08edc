"""Writes a figure: the sheet of its parts, and the SCML document that moves them.

The client's player knows no bones and no scale, so every key holds each part's final place. It blends the n-th part
of one key with the n-th of the next, so every key lists all parts in one order; a part is hidden by its opacity.
"""

from dataclasses import dataclass
from pathlib import PurePosixPath
from xml.etree.ElementTree import Element, SubElement, indent, tostring

from PIL import Image

from packgen.figures.cast import draw_part, extents
from packgen.figures.pen import Pen
from packgen.figures.rig import CALM, place
from packgen.picture import render
from packgen.sheet import sheet_files


@dataclass
class _Cutout:
    index: int
    name: str
    image: Image.Image
    pivot: tuple


def _cut_out(part, mood, scale):
    """The part's image, and its joint as a share of that image from the bottom left."""
    def paint(pen):
        pen.outline *= max(1, scale) ** 0.5
        with pen.at(scale=scale):
            draw_part(pen, part, mood)

    def paint_moved(ctx, _w, _h):
        ctx.translate(-left, -top)
        paint(Pen(ctx))

    left, top, right, bottom = (edge + margin for edge, margin in zip(extents(paint), (-1, -1, 1, 1)))
    return render(right - left, bottom - top, paint_moved), (-left / (right - left), bottom / (bottom - top))


def _add(parent, tag, **attributes):
    return SubElement(parent, tag, {name: f"{value:g}" if isinstance(value, float) else str(value)
                                    for name, value in attributes.items()})


def _mood_of(part, key):
    return key.mood if part.has_face else CALM


def _add_animation(entity, motion, rig, parts, cutouts, scale):
    animation = _add(entity, "animation", id=len(entity), name=motion.name, length=motion.length)
    mainline = _add(animation, "mainline")
    for number, key in enumerate(motion.keys):
        references = _add(mainline, "key", id=number, time=key.time)
        for line in range(len(parts)):
            _add(references, "object_ref", id=line, timeline=line, key=number, z_index=line)

    poses = [place(rig, key.pose) for key in motion.keys]
    for line, part in enumerate(parts):
        timeline = _add(animation, "timeline", id=line, name=part.name)
        angles = [round(-pose[part.name][2], 1) % 360 for pose in poses]
        for number, key in enumerate(motion.keys):
            x, y, _ = poses[number][part.name]
            # The spin names the short way to the next key; the wrong one would whirl the part right round.
            clockwise = (angles[(number + 1) % len(angles)] - angles[number]) % 360 > 180
            cutout = cutouts[part.name, _mood_of(part, key)]
            _add(_add(timeline, "key", id=number, time=key.time, spin=-1 if clockwise else 1), "object",
                 folder=0, file=cutout.index, x=round(x * scale, 2), y=round(-y * scale, 2), angle=angles[number],
                 pivot_x=round(cutout.pivot[0], 4), pivot_y=round(cutout.pivot[1], 4),
                 a=key.flash if part.is_flash else 1)


def figure_files(path, rig, motions, scale=1):
    """The three files of the figure at `path`, which has no extension. Animation n is `motions[n]`."""
    stem = PurePosixPath(path).name
    keys = [key for motion in motions for key in motion.keys]
    parts = [part for part in rig.parts if not part.is_flash or any(key.flash for key in keys)]
    cutouts = {}
    for part in parts:
        for mood in sorted({_mood_of(part, key) for key in keys}):
            name = f"{stem}_{part.name}_{mood}.png" if part.has_face else f"{stem}_{part.name}.png"
            cutouts[part.name, mood] = _Cutout(len(cutouts), name, *_cut_out(part, mood, scale))

    root = Element("spriter_data", scml_version="1.0")
    folder = _add(root, "folder", id=0, name=stem)
    for cutout in cutouts.values():
        _add(folder, "file", id=cutout.index, name=cutout.name, width=cutout.image.width, height=cutout.image.height)
    entity = _add(root, "entity", id=0, name=stem)
    for motion in motions:
        _add_animation(entity, motion, rig, parts, cutouts, scale)
    indent(root, "")
    return {f"{path}.scml": tostring(root, "UTF-8", xml_declaration=True),
            **sheet_files(f"{path}.plist", {cutout.name: cutout.image for cutout in cutouts.values()})}
