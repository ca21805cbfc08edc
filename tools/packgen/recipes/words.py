"""Word art."""

from packgen import draw, ornament
from packgen.recipes import recipe
from packgen.recipes.panels import ribbon
from packgen.symbols import draw_symbol


@recipe
def word(ctx, w, h, text, color="gold", outline=None, slant=0, left=False):
    """As large as the picture's height allows, centred or set to the left."""
    size = h * 0.72
    width = min(draw.text_width(ctx, text, size, 0.055), w - size * 0.3)
    x = width / 2 + size * 0.15 if left else w / 2
    ornament.lettering(ctx, text, x, h * 0.44, size, color, width, outline, slant)


@recipe
def digit(ctx, w, h, text, color="gold", slant=0):
    """One character that fills its picture, so that a row of them reads as a number."""
    ornament.lettering(ctx, text, w / 2, h * 0.48, h * 0.94, color, w * 0.88, slant=slant)


@recipe
def stamp(ctx, w, h, text, color="red"):
    with draw.moved(ctx, w / 2, h / 2, degrees=-10):
        draw.shape(ctx, draw.rect(-w * 0.44, -h * 0.28, w * 0.88, h * 0.56, 5), "cream/75", color, 2.5)
        draw.text(ctx, text, 0, 0, h * 0.36, color, weight=0.06, max_width=w * 0.78)


@recipe
def fanfare(ctx, w, h, text, step, steps, color="red", symbol="star"):
    """Frame `step` of `steps` of a banner that pops up, glitters and fades."""
    time = (step + 1) / steps
    grown = min(time / 0.3, 1)
    with draw.translucent(ctx, min(1, grown * 1.5, (1.04 - time) / 0.2)), draw.moved(ctx, w / 2, h / 2):
        ctx.save()
        ctx.scale(w / h, 1)
        with draw.moved(ctx, degrees=time * 30):
            ornament.rays(ctx, 0, 0, h / 2 * grown, "yellow", 16)
        ctx.restore()
        # Overshoots a little before it settles.
        with draw.moved(ctx, scale=1 + 2.4 * (grown - 1) ** 3 + 1.5 * (grown - 1) ** 2):
            draw_symbol(ctx, symbol, 0, -h * 0.2, h * 0.46)
            with draw.moved(ctx, -w * 0.46, -h * 0.08):
                ribbon(ctx, w * 0.92, h * 0.44, color, text)
        for spark in range(10):
            x, y = draw.polar(0, 0, (0.2 + 0.26 * time) * (1 - spark % 3 * 0.12), spark * 36 + 18)
            draw.shape(ctx, draw.star(x * w, y * h, 3 + (spark + step) % 4 * 1.5, 1.4, 4), "cream")


@recipe
def logo(ctx, w, h, text, motto):
    """The game's name before peaks and a rising sun."""
    with draw.moved(ctx, w / 2, 0, h / 150):
        draw.solid(ctx, draw.circle(34, 42, 32), "red")
        draw.solid(ctx, "M-150 92L-88 30 -64 50 -28 6 22 58 66 28 150 92Z", "teal", 2.5)
        draw.shape(ctx, "M-28 8L-46 30 -34 27 -26 36 -19 27 -8 29ZM-88 32L-100 44 -88 42 -76 42Z", "cream")
        for x, flip in ((-176, True), (176, False)):
            draw_symbol(ctx, "cloud", x, 96, 80, flip=flip)
        draw.text(ctx, text, 0, 79, 74, "cream", "cream", 8.5, 0.055, 330)
        ornament.lettering(ctx, text, 0, 77, 74, "gold", 330, "crimson-55")
        with draw.moved(ctx, -135, 113):
            ribbon(ctx, 270, 35, "crimson", motto)
