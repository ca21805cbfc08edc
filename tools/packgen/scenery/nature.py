"""Props that grew or fell where they are. Each is drawn standing on the origin."""

import contextlib
import math

from packgen import draw
from packgen.palette import fade, mix
from packgen.scenery import bands, brush
from packgen.scenery.brush import dab, fill, tone

_BARK = "#6a4a32"


def _trunk(ctx, rng, height, half, bark):
    lean = rng.uniform(-8, 8)
    outline = (f"M{-half * 2.1} 2Q{-half * 0.8} -6 {-half} {-height * 0.35}T{lean - half * 0.6} {-height}"
               f"h{half * 1.2}Q{half * 0.6} {-height * 0.6} {half} {-height * 0.3}Q{half} -6 {half * 2.1} 2"
               f"Q0 6 {-half * 2.1} 2Z")
    draw.shape(ctx, outline, draw.linear(-half, 0, half, 0, tone(bark, 0.3), bark, tone(bark, -0.6)))
    with draw.clipped(ctx, outline):
        for _ in range(int(height * half / 22)):
            dab(ctx, rng.uniform(-half, half) * 1.3, -rng.uniform(0, height), 0.8, rng.uniform(4, 12),
                fade(tone(bark, rng.uniform(-0.8, 0.4)), 0.5))


def _boughs(ctx, rng, x, y, angle, length, width, color):
    end = (x + math.sin(angle) * length, y - math.cos(angle) * length)
    brush.stroke(ctx, brush.jagged(rng, (x, y), end, 0.12, 2), color, width)
    if width > 1.6:
        for side in (-1, 1):
            _boughs(ctx, rng, *end, angle + side * rng.uniform(0.25, 0.7), length * 0.7, width * 0.6, color)


def tree(ctx, rng, color="#5da03f", fruit=None):
    brush.shadow(ctx, 120)
    for angle in (-0.7, 0.6):
        _boughs(ctx, rng, 0, -58, angle, 34, 7, tone(_BARK, -0.25))
    _trunk(ctx, rng, 105, 9, _BARK)
    clumps = [(0, -128, -0.4), (-46, -104, -0.15), (48, -106, -0.3), (-56, -134, 0.05), (52, -138, -0.1),
              (22, -166, 0.1), (-22, -168, 0.25), (14, -122, -0.05), (-20, -136, 0.15)]
    for x, y, light in clumps:
        x, y = x + rng.uniform(-7, 7), y + rng.uniform(-6, 6)
        brush.foliage(ctx, rng, x, y, rng.uniform(29, 37), rng.uniform(21, 26), color, 4.2, light)
        for _ in range(3 if fruit else 0):
            dab(ctx, x + rng.uniform(-22, 22), y + rng.uniform(-8, 16), 3, 3, fruit)


def willow(ctx, rng, color="#86b548"):
    brush.shadow(ctx, 130)
    _trunk(ctx, rng, 130, 11, _BARK)
    brush.foliage(ctx, rng, 0, -148, 58, 32, color, 4.5, -0.1)
    for strand in range(120):
        x = rng.uniform(-1, 1)
        top, length = -176 + x * x * 40 + rng.uniform(0, 26), rng.uniform(35, 60) + abs(x) * rng.uniform(20, 60)
        light = strand / 160 - 0.45 - x * 0.25
        for drop in range(0, int(length), 5):
            dab(ctx, x * (58 + math.sqrt(drop) * 3), top + drop, 1.7, 4.2,
                tone(color, light - drop / 400 + rng.uniform(0, 0.2)),
                rng.uniform(-0.4, 0.4))


def giant(ctx, rng, color=_BARK):
    """A forest tree whose crown is out of sight."""
    brush.shadow(ctx, 110)
    for side in (-1, 1):
        _boughs(ctx, rng, 0, -rng.uniform(150, 210), side * 0.8, 60, 12, tone(color, -0.25))
    _trunk(ctx, rng, 420, 20, color)


def pine(ctx, rng, color="#2f7050", snow=False):
    brush.shadow(ctx, 80)
    _trunk(ctx, rng, 50, 5, _BARK)
    for tier in range(9):
        y, half = -26 - tier * 18, 52 - tier * 5.3
        fill(ctx, [(-half * 0.85, y), (0, y - 36), (half * 0.85, y)], tone(color, -0.6))
        for _ in range(int(half * 1.5)):
            across, rise = rng.uniform(-1, 1), rng.random()
            paint = mix("white", "#9db4dc", max(across, 0) * 0.8) if snow and rise > 0.5 else color
            dab(ctx, across * half * (1 - rise * 0.55), y - rise * 17 - (1 - abs(across)) * 5, 8, 2.1,
                paint if paint is not color else tone(color, rise * 0.45 - 0.25 - across * 0.3),
                math.copysign(1.2 - abs(across) * 0.75, across))


def snag(ctx, rng, color="#3b3038"):
    brush.shadow(ctx, 60)
    for y, angle in ((-45, -0.9), (-60, 0.8), (-72, -0.1)):
        _boughs(ctx, rng, 0, y, angle, 36, 7, color)
    _trunk(ctx, rng, 78, 7, color)


def bush(ctx, rng, color="#4f9440", blossom=None):
    brush.shadow(ctx, 60)
    for x, y, light in ((2, -22, 0.05), (-20, -12, 0.05), (20, -11, -0.15)):
        brush.foliage(ctx, rng, x, y, 20, 14, color, 3.2, light)
    for _ in range(22 if blossom else 0):
        dab(ctx, rng.uniform(-30, 30), -rng.uniform(6, 30), 2.3, 2, tone(blossom, rng.uniform(-0.1, 0.5)))


def rock(ctx, rng, color="#8f8f96", cap=None):
    brush.shadow(ctx, 58)
    rim = [(-math.cos(turn) * rng.uniform(25, 33), -math.sin(turn) * rng.uniform(24, 36))
           for turn in (step * math.pi / 6 for step in range(7))]
    outline, hub = [*rim, (14, 4), (-12, 4)], (rng.uniform(-6, 4), -17)
    fill(ctx, outline, color)
    for start, end, light in zip(outline, outline[1:] + outline[:1],
                                 (0.1, 0.35, 0.5, 0.2, -0.2, -0.45, -0.55, -0.3, -0.1)):
        fill(ctx, [start, end, hub], tone(color, light * 0.8))
    with brush.inside(ctx, outline):
        for _ in range(40):
            dab(ctx, rng.uniform(-30, 30), rng.uniform(-34, 4), 2.5, 1.2,
                fade(tone(color, rng.uniform(-0.7, 0.7)), 0.3))
        for _ in range(45 if cap else 0):
            dab(ctx, rng.uniform(-24, 16), rng.uniform(-36, -21), 5, 2.6, tone(cap, rng.uniform(-0.15, 0.3)))
    brush.stroke(ctx, outline + outline[:1], fade(tone(color, -0.85), 0.55), 1.1)


def reeds(ctx, rng, color="#6f9d3f", heads="#6b4226"):
    for index in range(20):
        x, height, lean = rng.uniform(-16, 16), rng.uniform(28, 62), rng.uniform(-9, 9)
        brush.blade(ctx, x, 0, height, lean + x * 0.6, tone(color, index / 26 - 0.45))
        if heads and index % 5 == 4:
            brush.stroke(ctx, [(x, 0), (x + lean, -height - 8)], color, 1.2)
            dab(ctx, x + lean, -height - 6, 2.3, 7, heads, lean / 60)


def flowers(ctx, rng, colors=("white", "yellow", "pink")):
    color = rng.choice(colors)
    for _ in range(6):
        x, y = rng.uniform(-15, 15), rng.uniform(-14, -6)
        brush.blade(ctx, x, y + 10, 10, 0, "#41793a", 0.8)
        for petal in range(5):
            dab(ctx, *draw.polar(x, y, 2, petal * 72), 1.6, 1.5, color)
        dab(ctx, x, y, 1.1, 1.1, "orange")


def mushrooms(ctx, rng, color="red"):
    for x, size in ((-10, 0.7), (12, 0.55), (0, 1)):
        with draw.moved(ctx, x, 0, size, rng.uniform(-12, 12)):
            draw.solid(ctx, "M-4 0Q-2 -8 -3 -16H3Q2 -8 4 0Z", "parchment", 0.8)
            draw.solid(ctx, "M-14 -14Q-12 -28 0 -28T14 -14Q0 -10 -14 -14Z", color, 0.8)
            for spot in ((-7, -19), (0, -24), (6, -18)):
                dab(ctx, *spot, 2, 1.4, "cream")


def crystals(ctx, rng, color="#63e0e8"):
    draw.glow(ctx, 0, -22, 78, fade(color, 0.4))
    for lean, height in ((-42, 32), (38, 36), (-18, 52), (16, 46), (0, 68)):
        with draw.moved(ctx, lean * 0.3, 2, height / 60 * rng.uniform(0.85, 1.1), lean):
            fill(ctx, [(-6, 0), (-9, -46), (0, -60), (9, -46), (6, 0)],
                 draw.vertical(-60, 0, color, tone(color, -0.65)))
            fill(ctx, [(-6, 0), (-9, -46), (0, -60), (1, -44), (0, 0)], draw.vertical(-60, 0, "white/80", "white/5"))


@contextlib.contextmanager
def _fading_into_land(ctx, top):
    """What is drawn inside fades out from `top` down to the origin's line."""
    ctx.push_group()
    yield
    ctx.pop_group_to_source()
    ctx.mask(draw.vertical(top, 0, "black", "black/0"))


def peak(ctx, rng, color="#8b8fa6", foot="#9dbb6a", snow=0.36):
    """A mountain on a map, whose foot fades into the land."""
    with _fading_into_land(ctx, -26):
        bands.mountain(ctx, rng, 0, 0, 100, color, fade(foot, 0.8), snow)


def volcano(ctx, rng, color="#4a3340"):
    for puff in range(46):
        brush.soft_dab(ctx, puff * 2.6 + rng.uniform(-1, 1) * (8 + puff), -134 - puff * 2.4, 18 + puff, 12 + puff * 0.5,
                       fade(mix("#ff8a3c", "#3a2836", min(puff / 16, 1)), 0.4))
    draw.glow(ctx, 0, -130, 90, "#ff7a2c/60")
    outline = (brush.jagged(rng, (-190, 0), (-70, -70), 0.08) + brush.jagged(rng, (-70, -70), (-24, -130), 0.08)
               + brush.jagged(rng, (24, -128), (76, -66), 0.08) + brush.jagged(rng, (76, -66), (190, 0), 0.08))
    with _fading_into_land(ctx, -20):
        fill(ctx, outline, draw.linear(-90, 0, 90, 0, tone(color, 0.15), color, tone(color, -0.5)))
        for index in range(16):
            x = rng.uniform(-20, 20)
            flow = brush.jagged(rng, (x, -128), (x * rng.uniform(3, 6), -rng.uniform(5, 50)), 0.14)
            for width, paint in ((7, "#ff5a1c/25"), (2, "#ffb347")) if index > 11 else ((4, "#141b36/20"),):
                brush.stroke(ctx, flow, draw.vertical(-128, -10, paint, fade(paint, 0.1)), width)
        dab(ctx, 0, -129, 24, 3.5, "#ffd36a")


def pond(ctx, rng, width=160):
    half = width / 2 - 8
    dab(ctx, 0, -30, half + 5, 28, "#5d5a3c")
    draw.shape(ctx, draw.ellipse(0, -29, half, 23), draw.vertical(-52, -6, "#2f6f86", "#8fd3dc"))
    for _ in range(16):
        dab(ctx, rng.uniform(-0.7, 0.7) * half, rng.uniform(-40, -16), rng.uniform(4, 12), 0.7, "white/40")
    for x, y in ((-0.45, -30), (-0.25, -22), (0.4, -33)):
        dab(ctx, x * half, y, 9, 3.6, "#4f9a48")
    dab(ctx, -0.45 * half, -33, 3.5, 2.6, "pink+30")
    for x, y in sorted((draw.polar(0, 0, 1, turn) for turn in range(0, 360, 15)), key=lambda point: point[1]):
        with draw.moved(ctx, x * half, y * 24 - 26, rng.uniform(0.24, 0.36)):
            rock(ctx, rng)


def rubble(ctx, rng, width=128, color="#5a4a52"):
    for x, y, size in ((0.1, -26, 1), (-0.24, -18, 0.9), (0.3, -10, 0.75), (-0.02, -6, 0.8), (-0.36, -4, 0.5)):
        with draw.moved(ctx, x * width, y, size):
            rock(ctx, rng, color)


PROPS = {prop.__name__: prop for prop in (tree, willow, giant, pine, snag, bush, rock, reeds, flowers, mushrooms,
                                          crystals, peak, volcano, pond, rubble)}
