"""A picture as the content describes it (size, recipe, parameters), and its way to a PNG or JPEG file."""

import inspect
import io
import re
from dataclasses import dataclass, field
from typing import Callable

import cairo
from PIL import Image

from packgen.content import Record
from packgen.errors import ContentError
from packgen.jobs import Job
from packgen.recipes import all_recipes


@dataclass(frozen=True)
class Drawing:
    """A recipe with its parameters; call it as `drawing(ctx, w, h)`."""

    recipe: Callable
    parameters: dict
    where: str = field(default="", compare=False)

    def __call__(self, ctx, w, h):
        ctx.save()
        try:
            self.recipe(ctx, w, h, **self.parameters)
        except (ValueError, LookupError, TypeError) as error:
            raise ContentError(self.where, f"{self.recipe.__name__}: {error}") from error
        ctx.restore()


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    drawing: Drawing

    @property
    def where(self):
        return self.drawing.where

    def render(self):
        return render(self.width, self.height, self.drawing)


def read_drawing(record):
    """Reads {recipe: name, parameter: value, ...}. A parameter that names a recipe itself becomes a Drawing."""
    function = all_recipes().get(record["recipe"])
    if function is None:
        raise record.error(f"unknown recipe '{record['recipe']}'; there are {', '.join(sorted(all_recipes()))}")
    parameters = {key: _with_drawings(value) for key, value in record.without("recipe").items()}
    try:
        inspect.signature(function).bind(None, 0, 0, **parameters)
    except TypeError as error:
        raise record.error(f"{function.__name__}: {error}") from None
    return Drawing(function, parameters, record.where)


def _with_drawings(value):
    if isinstance(value, Record) and "recipe" in value:
        return read_drawing(value)
    return [_with_drawings(item) for item in value] if isinstance(value, list) else value


def read_picture(record):
    """Reads {size: 40x30, recipe: name, ...}."""
    size = re.fullmatch(r"([1-9]\d*)x([1-9]\d*)", str(record["size"]))
    if not size:
        raise record.error("a size is written like 40x30", "size")
    return Picture(int(size[1]), int(size[2]), read_drawing(record.without("size")))


def read_pictures(section, prepare=lambda line: line):
    """Yields (name, Picture) for a mapping of picture lines, a line with `each` once for each of its values."""
    for name in section:
        record = section.section(name)
        if "each" not in record:
            yield name, read_picture(prepare(record))
            continue
        for key, value in _series(record).items():
            yield name.replace("$", str(key)), read_picture(prepare(_filled(record.without("each"), value)))


def _series(record):
    each = record["each"]
    if span := re.fullmatch(r"(\d+)\.\.(\d+)", str(each)):
        each = range(int(span[1]), int(span[2]) + 1)
    if not isinstance(each, (dict, list, range)):
        raise record.error("'each' takes a range such as 0..9, a list or a mapping", "each")
    return each if isinstance(each, dict) else {value: value for value in each}


def _filled(template, value):
    if isinstance(template, Record):
        return Record({key: _filled(item, value) for key, item in template.items()}, template.where, template.places)
    if isinstance(template, list):
        return [_filled(item, value) for item in template]
    if isinstance(template, str):
        return value if template == "$" else template.replace("$", str(value))
    return template


def render(width, height, paint):
    """Calls `paint(ctx, width, height)` on a clear surface and returns an RGBA image with straight alpha."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    paint(ctx, width, height)
    surface.flush()
    return Image.frombytes("RGBA", (width, height), bytes(surface.get_data()), "raw", "BGRa", surface.get_stride())


def encode(image, path):
    """The bytes of a JPEG or PNG file, as the path's extension asks."""
    buffer = io.BytesIO()
    if path.endswith(".jpg"):
        image.convert("RGB").save(buffer, "JPEG", quality=92, subsampling=0)
    else:
        image.save(buffer, "PNG", compress_level=3)
    return buffer.getvalue()


def picture_job(path, picture):
    return Job(_loose_file, path, picture, where=picture.where)


def _loose_file(path, picture):
    return {path: encode(picture.render(), path)}
