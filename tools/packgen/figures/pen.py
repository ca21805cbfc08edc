"""An inking pen: outlined, cel-shaded shapes from short lists of points.

A contour is a text of "x,y" points that a smooth curve runs through; a point that ends in "!" is a corner.
y grows downwards, angles turn clockwise, and the light comes from the upper right.
"""

import math
from contextlib import contextmanager
from functools import lru_cache

import cairo

from packgen import draw
from packgen.palette import lighten, mix, rgba

INK = "ink-45"
WHITE = "#fffdf6"
GOLD = "gold"
STEEL = "silver"
WOOD = "wood+8"
LEATHER = "brown+8"
BLUSH = "#ff7f86"


def rgb(color):
    return rgba(color)[:3]


def shaded(color, share=0.26):
    """Shadows lean to violet, which keeps them from looking muddy."""
    return mix(color, [c * k for c, k in zip(rgb(color), (0.34, 0.2, 0.44))], share)


@lru_cache(maxsize=None)
def _parse(text):
    return [(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in text.split()]


def _trace(ctx, points, closed):
    def handle(i):
        x, y, corner = points[i]
        if corner or (not closed and i in (0, len(points) - 1)):
            return 0, 0
        before, after = points[i - 1], points[(i + 1) % len(points)]
        return (after[0] - before[0]) / 5.4, (after[1] - before[1]) / 5.4

    ctx.move_to(*points[0][:2])
    for i in range(len(points) - (not closed)):
        j = (i + 1) % len(points)
        (ax, ay, _), (bx, by, _), (adx, ady), (bdx, bdy) = points[i], points[j], handle(i), handle(j)
        ctx.curve_to(ax + adx, ay + ady, bx - bdx, by - bdy, bx, by)
    if closed:
        ctx.close_path()


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return [(x + rx * math.cos(i * math.pi / 6), y + ry * math.sin(i * math.pi / 6), False) for i in range(12)]


def star(x, y, outer, inner, rays, turn=0, soft=False):
    points = []
    for i in range(2 * rays):
        angle, radius = math.radians(turn) + i * math.pi / rays, inner if i % 2 else outer
        points.append((x + radius * math.sin(angle), y - radius * math.cos(angle), bool(i % 2) or not soft))
    return points


def box(left, top, right, bottom):
    return [(left, top, True), (right, top, True), (right, bottom, True), (left, bottom, True)]


class Pen:
    def __init__(self, ctx, outline=1.6):
        self.ctx = ctx
        self.outline = outline
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    def _path(self, contour, closed=True):
        _trace(self.ctx, _parse(contour) if isinstance(contour, str) else contour, closed)

    def _stroke(self, color, width, alpha=1):
        self.ctx.set_source_rgba(*rgb(color), alpha)
        self.ctx.set_line_width(width)
        self.ctx.stroke()

    @contextmanager
    def at(self, x=0, y=0, turn=0, scale=1, scale_y=None):
        """Draws moved, turned and scaled, with outlines as thick as before."""
        outline = self.outline
        scale_y = abs(scale) if scale_y is None else scale_y
        self.ctx.save()
        self.ctx.translate(x, y)
        self.ctx.rotate(math.radians(turn))
        self.ctx.scale(scale, scale_y)
        self.outline = outline / max(abs(scale), abs(scale_y))
        yield
        self.outline = outline
        self.ctx.restore()

    @contextmanager
    def faded(self, alpha):
        with draw.translucent(self.ctx, max(0, min(1, alpha))):
            yield

    @contextmanager
    def patterned(self, contour, color, depth=3.0):
        """A solid shape whose markings are drawn in the block, under its shading and outline."""
        ctx = self.ctx
        ctx.save()
        self._path(contour)
        left, top, right, bottom = ctx.path_extents()
        ctx.clip()
        fade = cairo.LinearGradient(right, top, (left + right) / 2, bottom)
        fade.add_color_stop_rgb(0, *rgb(lighten(color, 0.2)))
        fade.add_color_stop_rgb(0.6, *rgb(color))
        ctx.set_source(fade)
        ctx.paint()
        yield
        ctx.rectangle(left - 9, top - 9, right - left + 18, bottom - top + 18)
        ctx.translate(depth * 0.8, -depth)
        self._path(contour)
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.set_source_rgba(*rgb(mix(shaded(color, 1), "#5a2050", 0.3)), 0.27)
        ctx.fill()
        ctx.restore()
        self._path(contour)
        self._stroke(mix(INK, shaded(color, 0.8), 0.25), self.outline)

    def solid(self, contour, color, depth=2.4):
        with self.patterned(contour, color, depth):
            pass

    def flat(self, contour, color, alpha=1):
        self._path(contour)
        self.ctx.set_source_rgba(*rgb(color), alpha)
        self.ctx.fill()

    def line(self, contour, color=INK, width=None, alpha=1, closed=False):
        self._path(contour, closed)
        self._stroke(color, width or self.outline, alpha)

    def rod(self, contour, color, width, closed=False):
        """An outlined stroke: a shaft, a cord, an antler."""
        self.line(contour, mix(INK, color, 0.12), width + 2 * self.outline, closed=closed)
        self.line(contour, shaded(color), width, closed=closed)
        with self.at(width * 0.13, -width * 0.13):
            self.line(contour, color, width * 0.62, closed=closed)

    def glow(self, x, y, radius, color, alpha=0.8):
        fade = cairo.RadialGradient(x, y, 0, x, y, radius)
        for offset, share in ((0, 1), (0.45, 0.5), (1, 0)):
            fade.add_color_stop_rgba(offset, *rgb(color), alpha * share)
        self.ctx.set_source(fade)
        self.ctx.arc(x, y, radius, 0, 2 * math.pi)
        self.ctx.fill()

    def gem(self, x, y, radius, color):
        self.solid(oval(x, y, radius), color, radius * 0.35)
        self.flat(oval(x + radius * 0.3, y - radius * 0.35, radius * 0.3), WHITE, 0.9)

    def flower(self, x, y, radius, color):
        petals = [(x + radius * reach * math.sin(i * math.pi / 7.5), y - radius * reach * math.cos(i * math.pi / 7.5),
                   reach < 1) for i, reach in enumerate((0.55, 1, 1) * 5)]
        self.solid(petals, color, 1)
        self.flat(oval(x, y, radius * 0.28), GOLD)
