"""The strokes that scenery is painted with. Light comes from the upper left, and shadows lean to blue."""

import contextlib
import math

import cairo

from packgen import draw
from packgen.palette import fade, mix, rgba


def tone(color, light):
    """The colour in shadow (-1), as it is (0) or in full sun (1)."""
    return mix(color, "#fff3b8", light * 0.5) if light >= 0 else mix(color, "#141b36", -light * 0.62)


def dab(ctx, x, y, rx, ry, color, turn=0):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(turn)
    ctx.scale(rx, ry)
    ctx.arc(0, 0, 1, 0, math.tau)
    ctx.restore()
    ctx.set_source_rgba(*rgba(color))
    ctx.fill()


def soft_dab(ctx, x, y, rx, ry, color):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(rx, ry)
    ctx.set_source(draw.radial(0, 0, 1, color, (0.5, fade(color, 0.6)), (1, fade(color, 0))))
    ctx.arc(0, 0, 1, 0, math.tau)
    ctx.fill()
    ctx.restore()


def shadow(ctx, width, x=0):
    soft_dab(ctx, x + width * 0.08, 0, width * 0.68, width * 0.1 + 3, "#141b36/45")


def trace(ctx, points):
    ctx.new_path()
    for point in points:
        ctx.line_to(*point)


def fill(ctx, points, paint):
    trace(ctx, points)
    draw.use(ctx, paint)
    ctx.fill()


def stroke(ctx, points, paint, width):
    trace(ctx, points)
    draw.use(ctx, paint)
    ctx.set_line_width(width)
    ctx.stroke()


def box(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


@contextlib.contextmanager
def inside(ctx, points):
    ctx.save()
    trace(ctx, points)
    ctx.clip()
    yield
    ctx.restore()


@contextlib.contextmanager
def veiled(ctx, paint):
    """Lays `paint` over just what is drawn inside: distance, dusk or firelight."""
    ctx.push_group()
    yield
    ctx.set_operator(cairo.OPERATOR_ATOP)
    draw.use(ctx, paint)
    ctx.paint()
    ctx.pop_group_to_source()
    ctx.paint()


def jagged(rng, start, end, roughness=0.16, depth=4):
    """A broken line between two points."""
    if depth == 0:
        return [start, end]
    reach = math.dist(start, end) * roughness
    middle = tuple((a + b) / 2 + rng.uniform(-reach, reach) * 0.7 for a, b in zip(start, end))
    return jagged(rng, start, middle, roughness, depth - 1)[:-1] + jagged(rng, middle, end, roughness, depth - 1)


def wave(rng, length):
    """A smooth random function of x, between -1 and 1."""
    parts = [(math.tau * pace / length, rng.uniform(0, math.tau), share)
             for pace, share in ((1, 0.55), (2.3, 0.3), (5.1, 0.15))]
    return lambda x: sum(share * math.sin(x * pace + phase) for pace, phase, share in parts)


def blade(ctx, x, y, height, lean, color, width=1.6):
    ctx.move_to(x - width, y)
    ctx.curve_to(x - width, y - height * 0.5, x + lean * 0.4, y - height * 0.8, x + lean, y - height)
    ctx.curve_to(x + lean * 0.4 + width, y - height * 0.7, x + width, y - height * 0.4, x + width, y)
    ctx.set_source_rgba(*rgba(color))
    ctx.fill()


def foliage(ctx, rng, x, y, rx, ry, color, leaf=4, light=0):
    """A clump of leaves, shaded as a ball."""
    dab(ctx, x, y + ry * 0.06, rx * 0.9, ry * 0.88, tone(color, light - 0.6))
    leaves = []
    for _ in range(int(rx * ry / leaf ** 2 * 2.2) + 6):
        angle, reach = rng.uniform(0, math.tau), math.sqrt(rng.random())
        dx, dy = reach * math.cos(angle), reach * math.sin(angle)
        leaves.append((light - 0.28 * dx - 0.55 * dy + rng.uniform(-0.16, 0.16), dx, dy))
    for lit, dx, dy in sorted(leaves):
        size = leaf * rng.uniform(0.7, 1.3)
        dab(ctx, x + dx * rx, y + dy * ry, size, size * 0.62, tone(color, lit), dx * 0.8 + rng.uniform(-0.5, 0.5))


def masonry(ctx, rng, outline, color, course=12):
    """Fills an outline with courses of stones."""
    xs, ys = zip(*outline)
    left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
    fill(ctx, outline, tone(color, -0.55))
    with inside(ctx, outline):
        y = top
        while y < bottom:
            x = left - rng.uniform(0, course * 1.5)
            while x < right:
                width = course * rng.uniform(1.3, 2.3)
                stone = tone(color, rng.uniform(-0.2, 0.2))
                draw.shape(ctx, draw.rect(x + 0.5, y + 0.5, width - 1, course - 1, course / 4), stone)
                stroke(ctx, [(x + 3, y + 1.6), (x + width - 3, y + 1.6)], "cream/22", 1.2)
                x += width
            y += course
        fill(ctx, outline, draw.linear(left, 0, right, 0, "#fff3b8/14", (0.45, "#fff3b8/0"), (1, "#141b36/38")))
        fill(ctx, outline, draw.vertical(bottom - 22, bottom, "#23331f/0", "#23331f/40"))
    stroke(ctx, outline + outline[:1], fade(tone(color, -0.9), 0.7), 1.3)


def shingles(ctx, rng, outline, color, size=9):
    xs, ys = zip(*outline)
    left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
    fill(ctx, outline, tone(color, -0.5))
    with inside(ctx, outline):
        for row in range(int((bottom - top) / size) + 1, -2, -1):
            for column in range(-1, int((right - left) / size / 1.3) + 2):
                x, y = left + (column + row % 2 / 2) * size * 1.3, top + row * size
                light = 0.3 - 0.35 * (x - left) / (right - left) - 0.25 * (y - top) / (bottom - top)
                dab(ctx, x, y + 1.6, size * 0.72, size * 0.85, fade(tone(color, -0.8), 0.7))
                dab(ctx, x, y, size * 0.68, size * 0.85, tone(color, light + rng.uniform(-0.13, 0.13)))
    stroke(ctx, outline + outline[:1], tone(color, -0.8), 2)


def timber(ctx, points, width=5, color="#6b4428"):
    stroke(ctx, points, tone(color, -0.6), width + 1.5)
    stroke(ctx, points, color, width - 0.5)
    stroke(ctx, [(x - width / 5, y - width / 5) for x, y in points], tone(color, 0.3), width / 4)
