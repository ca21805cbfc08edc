"""Painted scenery as a picture."""

from packgen import draw, ornament
from packgen.recipes import recipe
from packgen.scenery import scene

SCREEN = (800, 480)


@recipe
def landscape(ctx, w, h, layers):
    """The layers are laid out for a whole screen, and scaled to cover a picture of another size."""
    scale = max(w / SCREEN[0], h / SCREEN[1])
    with draw.moved(ctx, (w - SCREEN[0] * scale) / 2, (h - SCREEN[1] * scale) / 2, scale):
        scene.paint(ctx, *SCREEN, layers)


@recipe
def place_name(ctx, w, h, text):
    ornament.lacquer(ctx, ornament.box_outline(w, h, h / 2), h, "brown")
    ornament.caption(ctx, text, w / 2, h / 2, h * 0.52, w - h * 0.7)


@recipe
def glimpse(ctx, w, h, layers, text):
    """A glimpse of a landscape in a gilt oval, above its name."""
    def outline_at(inset):
        return draw.ellipse(w / 2, (h - 14) / 2, w / 2 - 6 - inset, (h - 14) / 2 - inset)

    ornament.lacquer(ctx, outline_at, h, "night", rim_width=4)
    with draw.clipped(ctx, outline_at(6)), draw.moved(ctx, -w * 0.1, 0):
        landscape(ctx, w * 1.2, h * 1.15, layers)
    with draw.moved(ctx, 0, h - 28):
        place_name(ctx, w, 28, text)


@recipe
def scenery(ctx, w, h, layers):
    """The layers as they are laid out, unscaled."""
    scene.paint(ctx, w, h, layers)
