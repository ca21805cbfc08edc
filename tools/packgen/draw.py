"""Drawing helpers over cairo. Outlines are SVG path strings; a paint is a colour or a gradient; y runs down."""

import contextlib
import math

import cairo

from packgen.palette import darken, fade, lighten, rgba
from packgen.svg_path import trace

FONT_FAMILY = "WenQuanYi Micro Hei"


def rect(x, y, w, h, radius=0):
    r = min(radius, w / 2, h / 2)
    if r <= 0:
        return f"M{x} {y}h{w}v{h}h{-w}Z"
    turn = f"A{r} {r} 0 0 1 "
    return (f"M{x + r} {y}H{x + w - r}{turn}{x + w} {y + r}V{y + h - r}{turn}{x + w - r} {y + h}"
            f"H{x + r}{turn}{x} {y + h - r}V{y + r}{turn}{x + r} {y}Z")


def ellipse(x, y, rx, ry):
    return f"M{x - rx} {y}A{rx} {ry} 0 0 1 {x + rx} {y}A{rx} {ry} 0 0 1 {x - rx} {y}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def polygon(points):
    return "M" + " ".join(f"{x} {y}" for x, y in points) + "Z"


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight above (x, y)."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, points=5, turn=0):
    return polygon(polar(x, y, inner if i % 2 else outer, turn + 180 * i / points) for i in range(2 * points))


def _with_stops(gradient, stops):
    for index, stop in enumerate(stops):
        placed = not isinstance(stop, str) and len(stop) == 2
        offset, color = stop if placed else (index / (len(stops) - 1), stop)
        gradient.add_color_stop_rgba(offset, *rgba(color))
    return gradient


def linear(x0, y0, x1, y1, *stops):
    """Stops are colours, evenly spread, or (offset, colour) pairs."""
    return _with_stops(cairo.LinearGradient(x0, y0, x1, y1), stops)


def vertical(top, bottom, *stops):
    return linear(0, top, 0, bottom, *stops)


def radial(x, y, radius, *stops):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), stops)


def use(ctx, paint):
    if isinstance(paint, cairo.Pattern):
        ctx.set_source(paint)
    else:
        ctx.set_source_rgba(*rgba(paint))


def shape(ctx, path, fill=None, outline=None, width=2):
    ctx.new_path()
    trace(ctx, path)
    if fill is not None:
        use(ctx, fill)
        ctx.fill_preserve()
    if outline is not None:
        use(ctx, outline)
        ctx.set_line_width(width)
        ctx.stroke_preserve()
    ctx.new_path()


def line(ctx, path, paint, width=2):
    shape(ctx, path, None, paint, width)


def bounds(ctx, path):
    """(left, top, right, bottom)"""
    ctx.new_path()
    trace(ctx, path)
    extents = ctx.path_extents()
    ctx.new_path()
    return extents


def solid(ctx, path, color, width=2):
    """The house look of a thing: lit from above, outlined in a deep shade of its own colour."""
    left, top, right, bottom = bounds(ctx, path)
    light = linear(left, top, left + (right - left) * 0.3, bottom, lighten(color, 0.35), color, darken(color, 0.22))
    shape(ctx, path, light, darken(color, 0.72) if width else None, width)


def glow(ctx, x, y, radius, color):
    shape(ctx, circle(x, y, radius), radial(x, y, radius, color, (0.45, fade(color, 0.45)), (1, fade(color, 0))))


@contextlib.contextmanager
def moved(ctx, x=0, y=0, scale=1, degrees=0, flip=False):
    """Draws with the origin at (x, y), turned clockwise, scaled and perhaps mirrored left to right."""
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(math.radians(degrees))
    ctx.scale(-scale if flip else scale, scale)
    yield
    ctx.restore()


@contextlib.contextmanager
def clipped(ctx, path):
    ctx.save()
    ctx.new_path()
    trace(ctx, path)
    ctx.clip()
    yield
    ctx.restore()


@contextlib.contextmanager
def translucent(ctx, opacity):
    ctx.push_group()
    yield
    ctx.pop_group_to_source()
    ctx.paint_with_alpha(opacity)


_UNITS = 100
_CAP_HEIGHT = 0.714


def _choose_font(ctx):
    # Glyphs are taken unhinted at one large size and scaled, so they do not depend on the machine's font settings.
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    ctx.set_font_options(options)
    ctx.select_font_face(FONT_FAMILY)
    ctx.set_font_size(_UNITS)


def text_width(ctx, words, size, weight=0.04):
    _choose_font(ctx)
    return size * sum(ctx.text_extents(letter).x_advance / _UNITS + weight * 0.7 for letter in str(words))


def text(ctx, words, x, y, size, fill="cream", outline=None, width=2, weight=0.04, max_width=None, slant=0):
    """One line centred on (x, y). `weight` thickens the strokes; the line is narrowed to fit `max_width`."""
    natural = text_width(ctx, words, size, weight)
    squeeze = min(1, max_width / natural) if max_width and natural else 1
    ctx.new_path()
    ctx.save()
    ctx.transform(cairo.Matrix(squeeze * size / _UNITS, 0, -slant * size / _UNITS, size / _UNITS, x, y))
    pen = (weight * 0.35 - natural / size / 2) * _UNITS
    for letter in str(words):
        ctx.move_to(pen, _CAP_HEIGHT * _UNITS / 2)
        ctx.text_path(letter)
        pen += ctx.text_extents(letter).x_advance + weight * 0.7 * _UNITS
    ctx.restore()
    for paint, thickness in ((outline, 2 * width), (fill, 0)):
        if paint is not None:
            use(ctx, paint)
            ctx.set_line_width(size * weight + thickness)
            ctx.stroke_preserve()
            ctx.fill_preserve()
    ctx.new_path()
