"""Layers that run the whole width of a picture: sky, distant land, water, ground, weather and light."""

import math

from packgen import draw
from packgen.palette import fade, mix
from packgen.scenery import brush
from packgen.scenery.brush import box, dab, fill, soft_dab, tone


def sky(ctx, rng, w, h, colors, bottom=260):
    fill(ctx, box(0, 0, w, h), draw.vertical(0, bottom, *colors))


def sun(ctx, rng, w, h, x, y, radius=22, color="#fff6cf"):
    draw.glow(ctx, x, y, radius * 10, fade(color, 0.5))
    draw.glow(ctx, x, y, radius * 2.6, fade(color, 0.9))
    dab(ctx, x, y, radius, radius, mix(color, "white", 0.6))


def clouds(ctx, rng, w, h, top, bottom, color="white", shade="#b9cbe6", count=6, size=1):
    for index in range(count):
        x, y = (index + rng.random()) * w / count, rng.uniform(top, bottom)
        reach = rng.uniform(60, 120) * size
        soft_dab(ctx, x, y + 3, reach * 1.7, reach * 0.12, fade(shade, 0.7))
        puffs = []
        for _ in range(110):
            across = rng.triangular(-1, 1)
            rise = rng.random() * (1 - abs(across)) ** 1.2
            puffs.append((rise, across, reach * rng.uniform(0.09, 0.19)))
        for rise, across, radius in sorted(puffs, reverse=True):
            px, py = x + across * reach, y - rise * reach * 0.42
            soft_dab(ctx, px + 2, py + 3, radius * 1.5, radius, fade(shade, 0.55))
            soft_dab(ctx, px - 2, py - 2, radius * 1.3, radius * 0.9, fade(mix(shade, color, 0.55 + rise * 0.45), 0.9))


def mountains(ctx, rng, w, h, base, height, color, mist, snow=0, spacing=170):
    count = int(w / spacing) + 2
    for index in rng.sample(range(count), count):
        x = (index - 0.5 + rng.uniform(-0.3, 0.3)) * spacing
        mountain(ctx, rng, x, base, height * rng.uniform(0.62, 1), color, mist, snow)


def mountain(ctx, rng, x, base, height, color, mist, snow):
    summit, reach = (x, base - height), height * rng.uniform(1.15, 1.6)
    left = brush.jagged(rng, summit, (x - reach, base), 0.13, 5)
    right = brush.jagged(rng, summit, (x + reach, base), 0.13, 5)
    outline = left[::-1] + right
    fill(ctx, outline, tone(color, 0.22))
    with brush.inside(ctx, outline):
        if snow:
            line = base - height * (1 - snow)
            edge = [(x + step * reach / 22, line + rng.uniform(-1, 1) * height * 0.09) for step in range(-22, 23)]
            fill(ctx, [(x - reach, base - height * 2), *edge, (x + reach, base - height * 2)], mix("white", mist, 0.15))
        shade = tone(mix(color, "#4a5fae", 0.35), -0.45)
        spine = brush.jagged(rng, summit, (x + rng.uniform(-0.1, 0.3) * reach, base), 0.26, 5)
        fill(ctx, [*spine, (x + reach * 2, base), (x + reach, summit[1] - 20)], fade(shade, 0.5))
        for ridge, paint in ((left, fade(shade, 0.3)), (spine, fade(tone(color, 0.6), 0.2)), (right, fade(shade, 0.2))):
            for top in rng.sample(ridge[2:24], 6):
                foot = (top[0] + rng.uniform(-0.1, 0.35) * height, top[1] + rng.uniform(0.3, 0.6) * height)
                side = (top[0] + height * 0.2, top[1] + height * 0.16)
                fill(ctx, brush.jagged(rng, top, foot, 0.2, 3) + brush.jagged(rng, foot, side, 0.2, 3), paint)
        fill(ctx, outline, draw.vertical(summit[1], base, fade(mist, 0.05), (0.5, fade(mist, 0.3)), (1, mist)))


def hills(ctx, rng, w, h, top, color, rise=20, trees=0, pines=0.5, leaves=None, bottom=None):
    """A rolling ridge, wooded with trees `trees` points tall, of which the share `pines` are pines."""
    crest = brush.wave(rng, 620)
    foot = bottom or h
    outline = [*((x, min(top + crest(x) * rise, foot)) for x in range(0, w + 8, 8)), (w, foot), (0, foot)]
    fill(ctx, outline, draw.vertical(top - rise, top + 60, tone(color, 0.25), tone(color, -0.2)))
    spots = [(rng.random() * trees * 0.9, rng.uniform(0, w)) for _ in range(int(w / trees * 6) if trees else 0)]
    for depth, x in sorted(spots):
        y, size = min(top + crest(x) * rise + depth + 3, foot), trees * rng.uniform(0.6, 1.1)
        if rng.random() < pines:
            _far_pine(ctx, x, y, size * 1.2, tone(color, rng.uniform(-0.45, -0.15)))
        else:
            brush.foliage(ctx, rng, x, y - size * 0.35, size * 0.45, size * 0.4, rng.choice(leaves or [color]),
                          size / 9)


def _far_pine(ctx, x, y, height, color):
    for tier in range(4):
        foot, half = y - height * tier * 0.2, height * (0.26 - tier * 0.05)
        fill(ctx, [(x - half, foot), (x, foot - height * 0.42), (x + half, foot)], color)
        fill(ctx, [(x - half, foot), (x, foot - height * 0.42), (x - half * 0.1, foot - 1)], tone(color, 0.16))


def water(ctx, rng, w, h, top, bottom, far, near, glint="white"):
    fill(ctx, box(0, top, w, h - top), draw.vertical(top, bottom, far, near))
    for _ in range(int(w * (bottom - top) / 90)):
        depth = rng.random()
        paint = fade(glint, rng.uniform(0.08, 0.45)) if rng.random() < 0.55 else fade(tone(near, -0.3), 0.2)
        dab(ctx, rng.uniform(0, w), top + depth * (bottom - top), rng.uniform(5, 26) * (0.5 + depth), 0.4 + depth * 0.7,
            paint)


def mist(ctx, rng, w, h, y, color="white/35", thickness=22):
    for _ in range(w // 60):
        soft_dab(ctx, rng.uniform(0, w), y + rng.uniform(-0.5, 0.5) * thickness, rng.uniform(80, 190), thickness, color)


def ground(ctx, rng, w, h, top, color, patches=(), grass=1):
    edge = brush.wave(rng, 340)
    outline = [*((x, top + edge(x) * 5) for x in range(0, w + 8, 8)), (w, h), (0, h)]
    fill(ctx, outline, draw.vertical(top, h, tone(color, 0.3), (0.35, color), (1, tone(color, -0.3))))
    with brush.inside(ctx, outline):
        for _ in range(w * (h - top) // 1800):
            patch = rng.choice([tone(color, 0.45), tone(color, -0.35), *patches])
            soft_dab(ctx, rng.uniform(0, w), rng.uniform(top, h), rng.uniform(30, 110), rng.uniform(6, 20),
                     fade(patch, 0.4))
        for _ in range(w * (h - top) // 70):
            depth = rng.random()
            dab(ctx, rng.uniform(0, w), top + depth * (h - top), rng.uniform(2, 8) * (0.5 + depth), 0.6 + depth * 1.2,
                fade(tone(color, rng.uniform(-0.45, 0.45)), 0.3))
    for _ in range(int(w * grass * 0.8)):
        x, depth = rng.uniform(0, w), rng.random() ** 1.6
        _tuft(ctx, rng, x, top + edge(x) * 5 + 2 + depth * (h - top), 5 + depth * 9, tone(color, 0.2 - depth * 0.4))


def _tuft(ctx, rng, x, y, height, color):
    for lean in (-0.5, 0, 0.5):
        brush.blade(ctx, x + lean * 4, y, height * rng.uniform(0.6, 1.1), lean * height,
                    tone(color, rng.uniform(-0.25, 0.35)), 1)


def road(ctx, rng, w, h, top, bottom, color, paved=0, verge=None):
    """A track of earth; `paved` is the share of it that is cobbled."""
    upper, lower, worn = brush.wave(rng, 520), brush.wave(rng, 700), brush.wave(rng, 430)

    def across(x, share):
        return (top + upper(x) * 12) * (1 - share) + (bottom + lower(x) * 16) * share

    for x in range(-20, w + 20, 5):
        for share in (0, 1):
            soft_dab(ctx, x, across(x, share) + rng.uniform(-3, 3), 24, 9, fade(tone(color, -0.2), 0.5))
    xs = range(0, w + 8, 8)
    fill(ctx, [*((x, across(x, 0)) for x in xs), *((x, across(x, 1)) for x in reversed(xs))],
         draw.vertical(top - 10, bottom + 10, tone(color, -0.1), (0.35, tone(color, 0.15)), (1, tone(color, -0.18))))
    for _ in range(w * 3):
        x = rng.uniform(0, w)
        dab(ctx, x, across(x, rng.random()), rng.uniform(2, 16), rng.uniform(0.7, 2.2),
            fade(tone(color, rng.uniform(-0.35, 0.5)), 0.25))
    share = 0.02
    while share < 1:
        size, x = 9 + share * 9, -rng.uniform(0, 20)
        while x < w + 20:
            half = size * rng.uniform(0.75, 1.3)
            if rng.random() < paved * (1.25 + worn(x + share * 170) * 0.7 - abs(share - 0.5) * 0.7) + 0.012:
                _cobble(ctx, rng, x + half, across(x, share), half, size * 0.4, mix(color, "#b5b2b4", 0.35))
            x += half * 2
        share += size * 0.84 / (bottom - top)
    for _ in range(w // 3 if verge else 0):
        x, side = rng.uniform(0, w), rng.randrange(2)
        _tuft(ctx, rng, x, across(x, side) + rng.uniform(-2, 7), 6 + side * 6, tone(verge, -0.15 * side))


def _cobble(ctx, rng, x, y, rx, ry, color):
    color = tone(color, rng.uniform(-0.16, 0.2))
    for drop, paint in ((1.5, fade(tone(color, -0.7), 0.5)), (0, color)):
        draw.shape(ctx, draw.rect(x - rx + 1, y - ry + drop + 0.6, rx * 2 - 2, ry * 2 - 1.4, ry * 0.8), paint)
    dab(ctx, x - rx * 0.15, y - ry * 0.35, rx * 0.6, ry * 0.3, "cream/16")


def cracks(ctx, rng, w, h, top, color="orange", count=14):
    for _ in range(count):
        x, y = rng.uniform(0, w), rng.uniform(top, h)
        line = [(px, y + (py - y) * 0.4) for px,
                py in brush.jagged(rng, (x, y), (x + rng.uniform(60, 170), y + rng.uniform(-50, 50)), 0.3)]
        for width, paint in ((14, fade(color, 0.08)), (7, fade(color, 0.18)), (2.6, color), (0.9, tone(color, 1))):
            brush.stroke(ctx, line, paint, width)


def stalactites(ctx, rng, w, h, length, color, base=0):
    """They hang from `base`; with a negative length they rise from it."""
    for _ in range(w // 16):
        x, reach = rng.uniform(0, w), length * rng.uniform(0.25, 1)
        reach *= 0.55 + abs(x / w - 0.5) * 1.3
        half, tip = abs(reach) * 0.16 + 10, (x + rng.uniform(-6, 6), base + reach)
        outline = brush.jagged(rng, (x - half, base), tip, 0.07, 3) + brush.jagged(rng, tip, (x + half, base), 0.07, 3)
        fill(ctx, outline, draw.linear(x - half, 0, x + half, 0, tone(color, 0.14), color, tone(color, -0.5)))


def canopy(ctx, rng, w, h, color, depth=60):
    for x in range(0, w + 30, 34):
        y = depth * (abs(x / w - 0.5) * 2) ** 1.5 * rng.uniform(0.5, 1.2) - 8
        for level in (y - 40, y):
            brush.foliage(ctx, rng, x, level, 46, 30, color, 6, rng.uniform(-0.35, 0))


def rays(ctx, rng, w, h, x, color="#fff3b8/16", count=7):
    for _ in range(count):
        angle, spread = rng.uniform(0.1, 0.95), rng.uniform(0.02, 0.06)
        for widening in (0.6, 1, 1.5):
            ends = [(x + math.sin(angle + side * spread * widening) * h * 2,
                     math.cos(angle + side * spread * widening) * h * 2 - 90) for side in (-1, 1)]
            fill(ctx, [(x, -90), *ends], draw.vertical(0, h * 0.8, fade(color, 0.45), fade(color, 0)))


def motes(ctx, rng, w, h, color, count=40, top=0, bottom=None, size=1.6):
    """Stars, snow, embers or fireflies."""
    for _ in range(count):
        x, y, radius = rng.uniform(0, w), rng.uniform(top, bottom or h), size * rng.uniform(0.4, 1.2)
        draw.glow(ctx, x, y, radius * 4, fade(color, 0.3))
        dab(ctx, x, y, radius, radius, color)


def birds(ctx, rng, w, h, x, y, color="slate/70", count=5):
    for _ in range(count):
        with draw.moved(ctx, x + rng.uniform(-55, 55), y + rng.uniform(-20, 20), rng.uniform(0.6, 1.1),
                        rng.uniform(-15, 15)):
            draw.line(ctx, "M-7 -2Q-3 -5 0 0Q3 -5 7 -2", color, 1.4)


def vignette(ctx, rng, w, h, color="#141b36/45"):
    ctx.scale(w / 2, h / 2)
    fill(ctx, box(0, 0, 2, 2), draw.radial(1, 1, 1.45, (0.55, fade(color, 0)), (1, color)))


def _curve(points):
    """A smooth line through the points."""
    padded = [points[0], *points, points[-1]]
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / 16 for step in range(16)):
            yield tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                        for a, b, c, d in zip(before, start, end, after))


def trail(ctx, rng, w, h, through, color="#ecd9a2", width=9):
    """A footpath on a map."""
    line = list(_curve(through))
    brush.stroke(ctx, line, fade(tone(color, -0.6), 0.45), width + 4)
    brush.stroke(ctx, line, color, width)
    ctx.set_dash([4, 9])
    brush.stroke(ctx, line, "wood/70", width / 4)


def lake(ctx, rng, w, h, shore, color="#58aecb", river=0):
    """Water on a map: within `shore`, or along it when `river` gives a width."""
    line = list(_curve(shore if river else shore + shore[:1]))
    for width, paint in ((16, "#4d7a45/30"), (10, "#e6d8a4"), (4, tone(color, 0.7)), (0.1, color)):
        brush.stroke(ctx, line, paint, width + river)
    if river:
        return
    xs, ys = zip(*line)
    with brush.inside(ctx, line):
        water(ctx, rng, w, h, int(min(ys)), int(max(ys)), tone(color, 0.25), tone(color, -0.2))
        for width in (30, 18, 8):
            brush.stroke(ctx, line, "#d9f6ee/18", width)


BANDS = {band.__name__: band for band in (sky, sun, clouds, mountains, hills, water, mist, ground, road, cracks,
                                          stalactites, canopy, rays, motes, birds, vignette, trail, lake)}
