"""What symbols are drawn with. A symbol fills the square from (0, 0) to (100, 100)."""

import math

from packgen import draw
from packgen.palette import darken, fade, lighten

SYMBOLS = {}


def symbol(color):
    """Registers `function(pen, color)` under its name, with the colour it has unless a picture gives another."""

    def register(function):
        SYMBOLS[function.__name__] = (function, color)
        return function

    return register


class Pen:
    def __init__(self, ctx):
        self.ctx = ctx

    def body(self, path, color):
        """An outlined part, with a lit rim at its upper left and a shaded one at its lower right."""
        ctx = self.ctx
        draw.solid(ctx, path, color, 0)
        with draw.clipped(ctx, path):
            for shift, rim in ((2.2, fade(lighten(color, 0.8), 0.7)), (-2.6, fade(darken(color, 0.6), 0.3))):
                with draw.moved(ctx, shift * 0.7, shift):
                    draw.line(ctx, path, rim, 3.4)
        draw.line(ctx, path, darken(color, 0.74), 2.6)

    def disc(self, x, y, radius, color):
        self.body(draw.circle(x, y, radius), color)

    def box(self, x, y, w, h, color, radius=3):
        self.body(draw.rect(x, y, w, h, radius), color)

    def rod(self, path, color, width=7):
        """A thick outlined stroke."""
        draw.line(self.ctx, path, darken(color, 0.74), width + 5)
        draw.line(self.ctx, path, darken(color, 0.12), width)
        with draw.moved(self.ctx, -width * 0.1, -width * 0.14):
            draw.line(self.ctx, path, lighten(color, 0.25), width * 0.55)

    def fill(self, path, color):
        draw.shape(self.ctx, path, color)

    def dot(self, x, y, radius, color="ink"):
        self.fill(draw.circle(x, y, radius), color)

    def line(self, path, color="ink/60", width=2.5):
        draw.line(self.ctx, path, color, width)

    def shine(self, path):
        self.line(path, "white/80", 4)

    def sparkle(self, x, y, radius=10):
        self.fill(draw.star(x, y, radius, radius * 0.26, 4), "white")

    def add(self, name, x=50, y=50, scale=1, color=None, degrees=0, flip=False):
        """Another symbol, centred on (x, y)."""
        if name not in SYMBOLS:
            raise ValueError(f"unknown symbol '{name}'; there are {', '.join(sorted(SYMBOLS))}")
        function, own_color = SYMBOLS[name]
        with draw.moved(self.ctx, x, y, scale, degrees, flip), draw.moved(self.ctx, -50, -50):
            function(self, color or own_color)

    def turned(self, degrees, scale=1):
        """Turns what follows about the middle, for the rest of the symbol."""
        self.ctx.translate(50, 50)
        self.ctx.rotate(math.radians(degrees))
        self.ctx.scale(scale, scale)
        self.ctx.translate(-50, -50)

    def both_sides(self):
        """Loop over it to draw a part and its mirror image."""
        yield
        with draw.moved(self.ctx, 100, flip=True):
            yield
