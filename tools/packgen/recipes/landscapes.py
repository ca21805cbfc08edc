"""Painted scenery as a picture."""

from packgen import draw
from packgen.recipes import recipe
from packgen.scenery import scene

SCREEN = (800, 480)


@recipe
def landscape(ctx, w, h, layers):
    """The layers are laid out for a whole screen, and scaled to cover a picture of another size."""
    scale = max(w / SCREEN[0], h / SCREEN[1])
    with draw.moved(ctx, (w - SCREEN[0] * scale) / 2, (h - SCREEN[1] * scale) / 2, scale):
        scene.paint(ctx, *SCREEN, layers)
