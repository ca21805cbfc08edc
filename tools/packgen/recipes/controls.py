"""Things to press, and gauges."""

from packgen import draw, ornament
from packgen.palette import darken, lighten
from packgen.recipes import recipe
from packgen.symbols import draw_symbol


@recipe
def button(ctx, w, h, color="red", state="normal", text=None, symbol=None, tint=None, radius=11, rim="gold"):
    """A radius of half the height or more makes it round. Most captions are added by the game, not here."""
    outline_at = ornament.box_outline(w, h - 2, min(radius, h / 2))
    with draw.moved(ctx, 0, 2):
        draw.shape(ctx, outline_at(0.5), "black/35")
    ornament.lacquer(ctx, outline_at, h - 2, ornament.in_state(color, state), ornament.in_state(rim, state),
                     2.5 if h > 32 else 1.5)
    y = h / 2 - (0 if state == "pressed" else 1)
    indent = h * 0.62 if symbol and text else 0
    if symbol:
        draw_symbol(ctx, symbol, h * 0.55 if text else w / 2, y, min(w, h) * 0.54, tint)
    if text:
        ornament.lettering(ctx, text, (w + indent) / 2, y - 1, h * 0.44, "cream", w - indent - h * 0.5)


@recipe
def tab(ctx, w, h, color="red", selected=False, text=None):
    def outline_at(inset):
        return draw.rect(inset, inset + (0 if selected else 3), w - 2 * inset, h + 20, 13 - inset)

    ornament.lacquer(ctx, outline_at, h * 1.2, color if selected else "wood-10", "gold" if selected else "tan")
    if text:
        ornament.caption(ctx, text, w / 2, h / 2 + 3, h * 0.44, w - 16)


@recipe
def checkbox(ctx, w, h, on=False):
    draw.shape(ctx, draw.rect(3, 3, w - 6, h - 6, 6), ornament.metal(0, h, "bronze"), "ink", 1.5)
    draw.shape(ctx, draw.rect(6, 6, w - 12, h - 12, 3), draw.vertical(6, h / 2, "sand", "cream"), "brown", 1)
    if on:
        draw_symbol(ctx, "check", w * 0.54, h * 0.45, w * 0.8)


@recipe
def bar(ctx, w, h, color="green", radius=0):
    """The filling of a gauge; a `slot` makes its track."""
    gloss = draw.vertical(0, h, lighten(color, 0.2), (0.25, lighten(color, 0.55)), (0.5, color), darken(color, 0.35))
    draw.shape(ctx, draw.rect(0, 0, w, h, radius), gloss)


@recipe
def badge(ctx, w, h, color="red", text=None, points=0):
    """A bead, a pill or, with `points`, a rosette."""
    if points:
        draw.solid(ctx, draw.star(w / 2, h / 2, h / 2 - 1, h * 0.39, points), color, 1.5)
    else:
        ornament.lacquer(ctx, ornament.box_outline(w, h, h / 2), h, color, rim_width=1.2 if h > 16 else 0)
    if text is not None:
        ornament.caption(ctx, text, w / 2, h / 2, h * (0.4 if points else 0.56), w - max(8, h * 0.35))


@recipe
def pointer(ctx, w, h, color="yellow"):
    """A broad arrow to the right. The game sets its caption towards the tail, so the shaft runs square to the end."""
    neck, top = w - h * 0.55, h * 0.2
    outline = f"M2 {top}H{neck}V3L{w - 3} {h / 2}L{neck} {h - 3}V{h - top}H2Z"
    draw.line(ctx, outline, "ink", 5.5)
    draw.shape(ctx, outline, draw.vertical(0, h, "cream", color, darken(color, 0.15)), "orange", 2.5)


@recipe
def spinner(ctx, w, h, step=1, steps=8, color="gold"):
    for bead in range(steps):
        age = (step - bead) % steps / steps
        x, y = draw.polar(w / 2, h / 2, w * 0.36, 360 * bead / steps)
        with draw.translucent(ctx, 1 - 0.75 * age):
            draw.solid(ctx, draw.circle(x, y, w * (0.115 - 0.06 * age)), color, 1.5)


@recipe
def gauge(ctx, w, h):
    """The track of a loading bar, with an ornament in the 36 points at each end."""
    draw.shape(ctx, draw.rect(24, 3, w - 48, h - 6), ornament.metal(0, h), "ink", 1.5)
    draw.shape(ctx, draw.rect(35, 6.5, w - 70, h - 13), "night")
    for x, flip in ((0, False), (w, True)):
        with draw.moved(ctx, x, h / 2, h / 27, flip=flip):
            draw.solid(ctx, "M1 0Q10 -1 12 -7Q18 -8 20 -5Q24 -14 34 -12V12Q24 14 20 5Q18 8 12 7Q10 1 1 0Z", "gold", 1.3)
            draw.solid(ctx, draw.circle(27, 0, 4), "red", 1)


@recipe
def wheel_quarter(ctx, w, h, colors=("parchment", "sand")):
    """The upper left quarter of a prize wheel."""
    draw.shape(ctx, draw.circle(w, h, w - 2), "crimson", "ink", 3)
    for radius in (w - 5, w - 20):
        draw.line(ctx, draw.circle(w, h, radius), "gold", 3)
    with draw.clipped(ctx, draw.circle(w, h, w - 22)):
        for corner, color in zip(((0, h), (w, 0)), colors):
            draw.shape(ctx, draw.polygon([(w, h), (0, 0), corner]), color, "bronze", 3)
    for lamp in range(6):
        draw.solid(ctx, draw.circle(*draw.polar(w, h, w - 12.5, 277.5 + 15 * lamp), 4), "yellow", 1)
