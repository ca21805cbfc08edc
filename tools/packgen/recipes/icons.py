"""Pictures made from the library of symbols."""

from packgen import draw, ornament
from packgen.palette import darken, fade, lighten
from packgen.recipes import recipe
from packgen.symbols import draw_symbol


@recipe
def icon(ctx, w, h, symbol, color=None, turn=0, flip=False, edge="ink"):
    """The bare symbol."""
    draw_symbol(ctx, symbol, w / 2, h / 2 - 0.5, min(w, h) * 0.92, color, turn, flip, edge)


@recipe
def medallion(ctx, w, h, symbol, text=None, ground="teal", color=None, lit=False):
    """A round button of the city screen, with its name across its foot."""
    side = min(w, h) - (5 if text else 1)
    x, y = w / 2, side / 2 + 0.5
    ornament.lacquer(ctx, lambda inset: draw.circle(x, y, side / 2 - inset), side, darken(ground, 0.1),
                     rim_width=side / 24)
    draw.glow(ctx, x, y, side * 0.42, lighten(ground, 0.55))
    if lit:
        ornament.rays(ctx, x, y, side * 0.6, "white")
    draw_symbol(ctx, symbol, x, y - (2 if text else 0), side * 0.7, color)
    if text:
        size = max(12.5, h * 0.2)
        ornament.caption(ctx, text, x, h - size * 0.68, size, w - 4)


@recipe
def item(ctx, w, h, symbol, color=None, ground="slate", mark=None, stars=0):
    """An opaque tile for a bag slot. `mark` is a second symbol, laid on the first; `stars` count the grade."""
    x, y = w / 2, h / 2
    depth = draw.radial(x, y, w * 0.7, darken(ground, 0.3), darken(ground, 0.62), darken(ground, 0.3))
    draw.shape(ctx, draw.rect(0, 0, w, h), depth)
    ornament.rays(ctx, x, y, w * 0.7, "white/28")
    draw_symbol(ctx, symbol, x, y, w * 0.8, color)
    draw.line(ctx, draw.rect(0, 0, w, h), darken(ground, 0.7), 2)
    draw.line(ctx, draw.rect(1.5, 1.5, w - 3, h - 3), lighten(ground, 0.2), 1.5)
    if mark:
        draw_symbol(ctx, mark, x, y, w * 0.52)
    for index in range(stars):
        draw.shape(ctx, draw.star(8.5 + index * 8, 8.5, 5.5, 2.8), "yellow", "ink", 1)


@recipe
def imprint(ctx, w, h, symbol, ground="brown"):
    """The faint shape of what belongs in an empty slot."""
    draw.shape(ctx, draw.rect(0, 0, w, h), ground)
    ctx.push_group()
    draw_symbol(ctx, symbol, w / 2, h / 2, w * 0.75, edge=None)
    art = ctx.pop_group()
    draw.use(ctx, lighten(ground, 0.22))
    ctx.mask(art)


@recipe
def halo(ctx, w, h, color="yellow", rays=0):
    """Soft light, or a soft shadow, filling the picture's ellipse."""
    ctx.scale(w / 100, h / 100)
    draw.glow(ctx, 50, 50, 50, color)
    if rays:
        ornament.rays(ctx, 50, 50, 50, color, rays)


@recipe
def twinkle(ctx, w, h, color="white"):
    draw.glow(ctx, w / 2, h / 2, w * 0.35, color)
    draw.shape(ctx, draw.star(w / 2, h / 2, w / 2, w / 10, 4), color)


@recipe
def stack(ctx, w, h, layers, boxes=()):
    """Other recipes over one another. The nth layer fills the nth [x, y, w, h] of `boxes`, or the whole picture."""
    for index, layer in enumerate(layers):
        x, y, width, height = boxes[index] if index < len(boxes) and boxes[index] else (0, 0, w, h)
        with draw.moved(ctx, x, y):
            layer(ctx, width, height)


@recipe
def aura(ctx, w, h, color="blue", symbol=None, tint=None):
    """A ring of coloured light, around a symbol or for one to be laid on."""
    x, y = w / 2, h / 2
    light = draw.radial(x, y, x, darken(color, 0.65), (0.45, darken(color, 0.55)), (0.72, color),
                        (0.8, lighten(color, 0.6)), (1, fade(color, 0)))
    draw.shape(ctx, draw.circle(x, y, x), light)
    for turn in (30, 150, 270):
        draw.shape(ctx, draw.star(*draw.polar(x, y, x * 0.8, turn), w * 0.09, w * 0.025, 4), "white")
    if symbol:
        draw_symbol(ctx, symbol, x, y, w * 0.72, tint)
