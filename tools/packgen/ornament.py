"""The few motifs that all of the interface shares: gilt edges, lacquer, curls, rays and lettering."""

from packgen import draw
from packgen.palette import darken, fade, lighten, mix, rgba


def metal(top, bottom, color="gold"):
    return draw.vertical(top, bottom, lighten(color, 0.65), (0.4, color), (1, darken(color, 0.35)))


def in_state(color, state):
    """The colour of a control that is `normal`, `pressed` or `disabled`."""
    red, green, blue, alpha = rgba(color)
    grey = 0.15 + 0.25 * red + 0.5 * green + 0.1 * blue
    states = {"normal": color, "pressed": darken(color, 0.3), "disabled": mix(color, (grey, grey, grey, alpha), 0.92)}
    if state not in states:
        raise ValueError(f"unknown state '{state}'; there are {', '.join(states)}")
    return states[state]


def lacquer(ctx, outline_at, h, color, rim="gold", rim_width=2.5):
    """A glossy face in a metal rim. `outline_at(inset)` gives the outline that far inside the picture's edge."""
    draw.shape(ctx, outline_at(0.75), metal(0, h, rim), "ink", 1.5)
    face = outline_at(1.5 + rim_width)
    draw.shape(ctx, face, draw.vertical(0, h, lighten(color, 0.22), color, darken(color, 0.32)))
    with draw.clipped(ctx, face):
        draw.shape(ctx, outline_at(3 + rim_width), draw.vertical(0, h, "white/32", (0.48, "white/8"), (0.5, "white/0")))
    draw.line(ctx, face, darken(color, 0.65), 1)


def box_outline(w, h, radius):
    return lambda inset: draw.rect(inset, inset, w - 2 * inset, h - 2 * inset, max(radius - inset, 1))


def corners(ctx, w, h):
    """Loop over it to draw a motif for the top-left corner in all four."""
    for x, y in ((0, 0), (w, 0), (0, h), (w, h)):
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(-1 if x else 1, -1 if y else 1)
        yield
        ctx.restore()


def corner_plate(ctx, size, color="gold"):
    with draw.moved(ctx, 1, 1, size / 24):
        draw.solid(ctx, "M0 5Q0 0 5 0H23Q23 7 16 7Q17 13 11 11Q13 17 7 16Q7 23 0 23Z", color, 1.3)
        draw.solid(ctx, draw.circle(5.5, 5.5, 2.3), "jade", 0.8)


def curl(ctx, x, y, size, color, flip=False):
    """A wisp of cloud whose tail runs to the right."""
    with draw.moved(ctx, x, y, size / 40, flip=flip):
        draw.line(ctx, "M-8 1a3 3 0 0 0 -6 0a7 7 0 0 0 14 0a10 10 0 0 0 -19 -4M-7 8H8q8 0 12 -5M1 -5a6 6 0 0 1 10 5",
                  color, 2)


def rays(ctx, x, y, radius, color, count=12):
    light = draw.radial(x, y, radius, color, fade(color, 0))
    for ray in range(count):
        tips = (draw.polar(x, y, radius, (ray + side) * 360 / count) for side in (-0.24, 0.24))
        draw.shape(ctx, draw.polygon([(x, y), *tips]), light)


def lettering(ctx, words, x, y, size, color="gold", max_width=None, outline=None, slant=0):
    """Word art: bold letters, lit from above, with a dark edge and a shadow."""
    edge = outline or darken(color, 0.8)
    style = {"width": max(1.2, size * 0.07), "weight": 0.055, "max_width": max_width, "slant": slant}
    draw.text(ctx, words, x, y + size * 0.05, size, edge, edge, **style)
    light = draw.vertical(y - size * 0.4, y + size * 0.45, lighten(color, 0.8), color, darken(color, 0.14))
    draw.text(ctx, words, x, y, size, light, edge, **style)


def caption(ctx, words, x, y, size, max_width=None):
    draw.text(ctx, words, x, y, size, "cream", "ink", 1.5, 0.04, max_width)
