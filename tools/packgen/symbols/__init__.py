"""The library of hand-drawn symbols that icons, buttons and badges are made from."""

import cairo

from packgen import draw
from packgen.symbols import arms, goods, nature, places, signs  # noqa: F401 (they register their symbols)
from packgen.symbols.pen import Pen


def draw_symbol(ctx, name, x, y, size, color=None, degrees=0, flip=False, edge="ink"):
    """Centred on (x, y), with a bold edge and a soft shadow that keep it readable on any ground."""
    ctx.push_group()
    Pen(ctx).add(name, x, y, size / 100, color, degrees, flip)
    art = ctx.pop_group()
    art.set_filter(cairo.FILTER_BILINEAR)
    if edge:
        reach = min(max(size * 0.014, 0.6), 1.6)
        _silhouette(ctx, art, "black/30", [(reach * 0.6, reach * 2.8)])
        _silhouette(ctx, art, edge, [draw.polar(0, 0, reach, turn) for turn in range(0, 360, 45)])
    ctx.set_source(art)
    ctx.paint()


def _silhouette(ctx, art, color, offsets):
    draw.use(ctx, color)
    for x, y in offsets:
        with draw.moved(ctx, x, y):
            ctx.mask(art)
