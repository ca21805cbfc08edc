"""What all effects are painted with. The origin is at the feet of the fighter, whose middle is at MIDDLE."""

import math
import random

from packgen.figures.pen import WHITE, Pen, oval, rgb, star
from packgen.palette import darken, lighten, mix
from packgen.symbols import draw_symbol

MIDDLE = -55


def ease(share):
    return 1 - (1 - min(max(share, 0), 1)) ** 2


def scatter(count, seed=0):
    """The same `count` rows of (index, three numbers in 0..1) in every frame; the first is evenly spread."""
    chance = random.Random(seed)
    return [(i, (i + chance.random()) / count, chance.random(), chance.random()) for i in range(count)]


class Stage(Pen):
    """A pen that also knows the effect's colour and symbol, and how far it has run: `time`, from 0 to 1."""

    def __init__(self, ctx, time, color, symbol):
        super().__init__(ctx)
        self.time = time
        self.color = color
        self.symbol = symbol

    def emblem(self, x, y, size, turn=0):
        draw_symbol(self.ctx, self.symbol, x, y, size, self.color, turn, edge=darken(self.color, 0.6))

    def beam(self, contour, width, closed=False, alpha=1):
        """A line of light: a white core in a coloured haze."""
        for color, share, strength in ((self.color, 3.2, 0.25), (self.color, 1.8, 0.85), (WHITE, 0.8, 1)):
            self.line(contour, color, width * share, strength * alpha, closed)

    def twinkle(self, x, y, size):
        self.glow(x, y, size * 1.3 + 1, self.color, 0.8)
        self.flat(star(x, y, size, size * 0.25, 4), WHITE)

    def flame(self, x, y, size, turn=0, alpha=1):
        red, _, blue = rgb(self.color)
        heart = "yellow" if red > blue + 0.2 else "ice"
        for share, color in ((1, self.color), (0.76, mix(self.color, heart, 0.65)), (0.44, lighten(heart, 0.7))):
            with self.at(x, y, turn, size * share / 30):
                self.flat("0,4 8,-1 9,-11 3,-20 3,-32! -5,-21 -5,-14! -8,-18! -10,-6 -7,1", color, alpha)

    def crescent(self, x, y, size, turn, thickness):
        for share, color in ((1, self.color), (0.5, WHITE)):
            with self.at(x, y, turn, size / 100):
                belly = 22 - 34 * thickness * share
                self.flat([(-22, -100, True), (22, 0, False), (-22, 100, True), (belly, 0, False)], color, 0.92)

    def ripple(self, share, radius=70):
        """A ring that runs out over the ground."""
        if 0 < share < 1:
            reach = radius * (0.3 + 0.7 * ease(share))
            self.beam(oval(0, 0, reach, reach * 0.27), 4 * (1.1 - share), True, 1 - share ** 2)

    def sparks(self, x, y, share, radius, count=10):
        if share <= 0:
            return
        for _, around, far, size in scatter(count, 1):
            reach, angle = radius * (0.55 + 0.45 * far) * ease(share), around * math.tau
            self.twinkle(x + reach * math.cos(angle), y + reach * math.sin(angle), (4 + 5 * size) * (1.2 - share))

    def flash(self, x, y, share, radius):
        if 0 < share < 1:
            size = radius * math.sin(math.pi * share ** 0.6)
            self.glow(x, y, size * 1.2 + 1, self.color)
            self.flat(star(x, y, size, size * 0.34, 8, 12), lighten(self.color, 0.3), 0.9)
            self.flat(star(x, y, size * 0.7, size * 0.24, 8, 12), WHITE)

    def rising(self, count, width, height, seed=2):
        """Yields (x, y, strength) of motes that drift up; they are back where they began when `time` reaches 1."""
        for _, across, phase, _ in scatter(count, seed):
            life = (self.time + phase) % 1
            yield (across - 0.5) * width + 5 * math.sin(life * 7 + phase * 9), -life * height, math.sin(life * math.pi)
