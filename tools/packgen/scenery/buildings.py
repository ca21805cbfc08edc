"""Props that somebody built. Each is drawn standing on the origin."""

from packgen import draw
from packgen.palette import fade
from packgen.scenery import brush, nature
from packgen.scenery.brush import box, dab, fill, masonry, shingles, timber, tone

_STONE = "#a39c92"
_PLANK = "#9a6c40"


def _arched(x, y, half, height):
    return f"M{x - half} {y}v{half - height}a{half} {half} 0 0 1 {half * 2} 0V{y}Z"


def _window(ctx, rng, x, y, lit, shutters=None):
    if lit:
        draw.glow(ctx, x, y - 13, 34, "#ffc45a/45")
    glass = ("#fff0a8", "#f59e38") if lit else ("#bfe3ee", "#3f6486")
    draw.shape(ctx, _arched(x, y, 10, 28), draw.vertical(y - 28, y, *glass), "#4a2e1a", 2.5)
    draw.line(ctx, f"M{x} {y}v-28M{x - 10} {y - 14}h20", "#4a2e1a", 1.5)
    if shutters:
        for left in (x - 19, x + 12):
            draw.solid(ctx, draw.rect(left, y - 24, 7, 24, 1), shutters, 1)
        brush.foliage(ctx, rng, x, y, 14, 4, "green", 2.4)
        for step in range(-2, 3):
            dab(ctx, x + step * 5, y - rng.uniform(0, 4), 2, 2, rng.choice(("red", "pink", "yellow")))
        draw.solid(ctx, draw.rect(x - 14, y + 2, 28, 6, 1), _PLANK, 1)


def _door(ctx, x, half=17, height=62):
    draw.shape(ctx, _arched(x, 0, half + 4, height + 4), tone(_STONE, 0.2), tone(_STONE, -0.6), 1)
    draw.solid(ctx, _arched(x, 0, half, height), "#7a4a28", 1.5)
    with draw.clipped(ctx, _arched(x, 0, half, height)):
        for offset in range(-half, half, 7):
            draw.line(ctx, f"M{x + offset} 0v{-height}", "ink/40", 1)
        draw.line(ctx, f"M{x - half} -14h{half * 2}M{x - half} {half - height}h{half * 2}", "#38323a", 2.5)
    dab(ctx, x + half * 0.55, -height * 0.42, 2, 2, "gold")
    draw.solid(ctx, draw.rect(x - half - 7, -2, half * 2 + 14, 6, 2), _STONE, 1)


def _plaster(ctx, rng, outline, color):
    fill(ctx, outline, color)
    xs, ys = zip(*outline)
    with brush.inside(ctx, outline):
        for _ in range(90):
            brush.soft_dab(ctx, rng.uniform(min(xs), max(xs)), rng.uniform(min(ys), max(ys)), 14, 7,
                           fade(tone(color, rng.uniform(-0.35, 0.5)), 0.3))
        fill(ctx, outline, draw.vertical(min(ys), min(ys) + 34, "#141b36/45", "#141b36/0"))


def house(ctx, rng, width=190, roof="#b5523a", walls="#f0dfb8", shutters="teal", lit=False, sign=None):
    half, eaves, ridge = width / 2, -92, -158
    brush.shadow(ctx, width * 1.1)
    masonry(ctx, rng, box(half - 52, ridge - 20, 22, 50), _STONE, 8)
    for puff in range(12):
        brush.soft_dab(ctx, half - 41 + puff * puff * 0.3, ridge - 26 - puff * 4, 6 + puff, 5 + puff * 0.6,
                       fade("white", 0.3 - puff * 0.022))
    _plaster(ctx, rng, box(-half, eaves, width, -eaves), walls)
    masonry(ctx, rng, box(-half - 2, -24, width + 4, 24), _STONE, 8)
    for x in (-half + 2, half - 2):
        timber(ctx, [(x, -26), (x, eaves)])
        timber(ctx, [(x, eaves + 26), (x * (1 - 22 / half), eaves)], 4)
    timber(ctx, [(-half, -26), (half, -26)], 4)
    shingles(ctx, rng, [(-half - 16, eaves + 4), (-half + 8, eaves - 30), (-half + 22, ridge), (0, ridge + 4),
                        (half - 22, ridge), (half - 8, eaves - 30), (half + 16, eaves + 4)], roof)
    timber(ctx, [(-half + 20, ridge), (0, ridge + 4), (half - 20, ridge)], 6, tone(roof, -0.3))
    porch = -half + 56
    _gable(ctx, rng, porch, roof, walls, lit)
    for x in range(int(porch + 76), int(half - 22), 56):
        _window(ctx, rng, x, -42, lit, shutters)
    if sign:
        timber(ctx, [(half, -80), (half + 50, -80)], 3)
        draw.line(ctx, f"M{half + 14} -80v8M{half + 42} -80v8", "ink", 1.2)
        draw.solid(ctx, draw.rect(half + 5, -73, 46, 21, 4), "tan", 1.4)
        draw.text(ctx, sign, half + 28, -62.5, 12, "ink", max_width=40)


def _gable(ctx, rng, x, roof, walls, lit):
    fill(ctx, [(x, -166), (x + 62, -92), (x + 50, -88), (x + 50, 0), (x, 0)], "#141b36/25")
    _plaster(ctx, rng, [(x - 42, 2), (x - 42, -104), (x, -160), (x + 42, -104), (x + 42, 2)], tone(walls, 0.2))
    masonry(ctx, rng, box(x - 44, -22, 88, 24), _STONE, 8)
    for side in (-1, 1):
        timber(ctx, [(x + side * 40, -23), (x + side * 40, -104)])
        timber(ctx, [(x + side * 40, -58), (x + side * 20, -84)], 4)
    timber(ctx, [(x - 41, -85), (x + 41, -85)])
    _window(ctx, rng, x, -98, lit)
    _door(ctx, x)
    rafters = [(x - 54, -94), (x - 30, -122), (x, -166), (x + 30, -122), (x + 54, -94)]
    timber(ctx, [(px, py + 5) for px, py in rafters], 6)
    timber(ctx, rafters, 8, roof)


def tower(ctx, rng, height=150, roof="#3f6a9a", color=_STONE, lit=False, flag="red"):
    brush.shadow(ctx, 90)
    masonry(ctx, rng, [(-38, 0), (-32, -height), (32, -height), (38, 0)], color)
    masonry(ctx, rng, box(-39, -height - 14, 78, 20), tone(color, 0.15), 10)
    for y in range(-height + 52, -30, 62):
        _window(ctx, rng, 0, y, lit)
    top = -height - 86
    timber(ctx, [(0, top + 4), (0, top - 22)], 2)
    draw.solid(ctx, f"M1 {top - 22}q10 -4 16 2t14 2q-8 8 -16 5t-14 3Z", flag, 1)
    shingles(ctx, rng, [(-48, -height - 10), (-20, top + 44), (0, top), (20, top + 44), (48, -height - 10)], roof, 8)


def rampart(ctx, rng, width=240, height=84, color=_STONE, gate=False):
    left = -width / 2
    teeth = [point for x in range(0, width - 19, 34) for point in
             ((left + x, -height), (left + x, -height - 15), (left + x + 20, -height - 15), (left + x + 20, -height))]
    masonry(ctx, rng, [(left, 0), *teeth, (-left, -height), (-left, 0)], color)
    fill(ctx, box(left, -height + 12, width, 9), draw.vertical(-height + 12, -height + 21, "#141b36/45", "#141b36/0"))
    if gate:
        _door(ctx, 0, 32, height - 16)


def windmill(ctx, rng, roof="#b5523a"):
    body = [(-34, 0), (-22, -110), (22, -110), (34, 0)]
    masonry(ctx, rng, body, "#e3d6bb")
    _door(ctx, 0, 10, 34)
    shingles(ctx, rng, [(-30, -106), (0, -144), (30, -106)], roof, 7)
    for turn in range(25, 385, 90):
        with draw.moved(ctx, 0, -112, degrees=turn):
            draw.shape(ctx, draw.rect(1, -84, 19, 66), "cream/90", "wood", 1.4)
            draw.line(ctx, "".join(f"M1 {y}h19" for y in range(-73, -18, 11)), "wood", 1)
            timber(ctx, [(0, 0), (0, -86)], 3)


def stall(ctx, rng, color="red", wares=("orange", "lime", "red")):
    brush.shadow(ctx, 110)
    fill(ctx, box(-46, -90, 92, 60), "#141b36/35")
    for x in (-48, 48):
        timber(ctx, [(x, 0), (x, -96)], 4)
    for index, ware in enumerate(wares):
        for _ in range(14):
            draw.solid(ctx, draw.circle(-30 + index * 30 + rng.uniform(-10, 10), -rng.uniform(34, 43), 4), ware, 0.6)
    for y in (-35, -24, -13):
        draw.solid(ctx, draw.rect(-50, y, 100, 12, 1), _PLANK, 1)
    for stripe in range(7):
        back, front = -46 + stripe * 92 / 7, -59 + stripe * 118 / 7
        draw.solid(ctx, f"M{back} -112h{92 / 7}L{front + 118 / 7} -84q-1 10 -8.4 10T{front} -84Z",
                   "cream" if stripe % 2 else color, 0.7)


def well(ctx, rng, roof="#b5523a"):
    brush.shadow(ctx, 70)
    for x in (-24, 24):
        timber(ctx, [(x, -26), (x, -74)], 4)
    timber(ctx, [(-30, -58), (30, -58)], 4)
    draw.line(ctx, "M0 -58v14", "sand", 1.5)
    draw.solid(ctx, "M-6 -45h12l-2 11h-8Z", _PLANK, 1)
    masonry(ctx, rng, box(-30, -28, 60, 28), _STONE, 9)
    shingles(ctx, rng, [(-38, -68), (-24, -92), (24, -92), (38, -68)], roof, 7)


def forge(ctx, rng):
    brush.shadow(ctx, 100)
    masonry(ctx, rng, [(-38, 0), (-38, -62), (-15, -96), (-13, -150), (13, -150), (15, -96), (38, -62), (38, 0)],
            "#8b7f7c", 10)
    draw.shape(ctx, _arched(0, -18, 22, 42), draw.radial(0, -20, 42, "yellow", "orange", "#4a1410"), "ink", 2)
    draw.glow(ctx, 0, -30, 60, "orange/40")
    draw.solid(ctx, draw.rect(52, -16, 24, 20, 3), "wood", 1)
    draw.solid(ctx, "M40 -35h46v6q-14 2 -14 8l5 5h-26l5 -5q0 -7 -16 -14Z", "slate", 1.2)


def fence(ctx, rng, width=120):
    for y in (-27, -13):
        timber(ctx, [(x - width / 2, y + rng.uniform(-2, 2)) for x in range(0, width + 1, 30)], 3.5, _PLANK)
    for x in range(0, width + 1, 30):
        timber(ctx, [(x - width / 2, 0), (x - width / 2 + rng.uniform(-2, 2), -36)], 5, _PLANK)


def palisade(ctx, rng, width=300):
    for x in range(-width // 2, width // 2, 15):
        height, wood = rng.uniform(84, 102), tone("#7a5434", rng.uniform(-0.2, 0.15))
        fill(ctx, [(x, 0), (x, 14 - height), (x + 7.5, -height), (x + 15, 14 - height), (x + 15, 0)],
             draw.linear(x, 0, x + 15, 0, tone(wood, 0.25), wood, tone(wood, -0.7)))
    for y in (-22, -62):
        timber(ctx, [(-width / 2, y), (width / 2, y + 2)], 4)


def tent(ctx, rng, color="crimson"):
    brush.shadow(ctx, 130)
    timber(ctx, [(0, -80), (0, -102)], 3)
    draw.solid(ctx, "M-66 0Q-24 -40 0 -90Q24 -40 66 0Z", color, 1.2)
    draw.line(ctx, "M0 -88Q-14 -40 -42 0M0 -88Q14 -40 42 0", fade(tone(color, 0.7), 0.6), 3)
    draw.shape(ctx, "M-20 0Q-6 -26 0 -58Q6 -26 20 0Z", tone(color, -1))


def barrel(ctx, rng):
    brush.shadow(ctx, 32)
    draw.solid(ctx, "M-12 0Q-18 -17 -12 -34H12Q18 -17 12 0Q0 3 -12 0Z", _PLANK, 1.1)
    draw.line(ctx, "M-5 0Q-7 -17 -5 -34M5 0Q7 -17 5 -34", "ink/35", 1)
    draw.line(ctx, "M-14 -8Q0 -5 14 -8M-14 -26Q0 -23 14 -26", "slate-20", 2.4)
    draw.solid(ctx, draw.ellipse(0, -34, 12, 3), "tan", 1)


def lamp(ctx, rng):
    brush.shadow(ctx, 26)
    timber(ctx, [(0, 0), (0, -112), (22, -112)], 4.5, "#4d3a2e")
    draw.glow(ctx, 19, -94, 42, "#ffd070/55")
    draw.shape(ctx, "M12 -102h14l-2 17h-10Z", draw.vertical(-102, -85, "cream", "gold"), "ink", 1.4)
    draw.shape(ctx, "M9 -102l10 -8l10 8Z", "ink")


def banner(ctx, rng, color="crimson"):
    timber(ctx, [(0, 0), (0, -140)], 4)
    draw.solid(ctx, "M-18 -130h36v66l-18 -12l-18 12Z", color, 1)
    timber(ctx, [(-22, -131), (22, -131)], 3, "gold")
    draw.shape(ctx, draw.star(0, -106, 11, 4, 4), "gold")


def bunting(ctx, rng, width=200):
    line = [(width * (step / 14 - 0.5), 22 - 88 * (step / 14 - 0.5) ** 2) for step in range(15)]
    brush.stroke(ctx, line, "ink/70", 1)
    for index, (start, end) in enumerate(zip(line, line[1:])):
        fill(ctx, [start, end, ((start[0] + end[0]) / 2, start[1] + 15)], ("red", "gold", "teal", "cream")[index % 4])


def brazier(ctx, rng, color="orange"):
    brush.soft_dab(ctx, 0, 0, 70, 16, fade(color, 0.35))
    masonry(ctx, rng, [(-14, 0), (-9, -44), (9, -44), (14, 0)], "#6d6470", 9)
    draw.glow(ctx, 0, -68, 70, fade(color, 0.5))
    for size, light in ((1, -0.1), (0.7, 0.5), (0.4, 1.6)):
        with draw.moved(ctx, 0, -52, size):
            draw.shape(ctx, "M-14 0Q-20 -16 -9 -28Q-8 -18 -3 -20Q-6 -34 5 -46Q4 -30 12 -24Q20 -12 14 0Z",
                       tone(color, light))
    draw.solid(ctx, "M-21 -55h42q-4 14 -21 14t-21 -14Z", "slate-30", 1.2)


def pillar(ctx, rng, height=150, color=_STONE, broken=False):
    brush.shadow(ctx, 56)
    top = brush.jagged(rng, (-15, -height), (15, -height + (16 if broken else 0)), 0.3 if broken else 0, 2)
    shaft = [(-17, -10), *top, (17, -10)]
    fill(ctx, shaft, draw.linear(-17, 0, 17, 0, color, (0.25, tone(color, 0.4)), (1, tone(color, -0.6))))
    with brush.inside(ctx, shaft):
        draw.line(ctx, "".join(f"M{x} 0v{-height}" for x in (-10, -3, 4, 11)), "#141b36/22", 1.6)
        draw.line(ctx, "".join(f"M-17 {-y}q17 4 34 0" for y in range(44, height, 38)), "#141b36/35", 1)
    for y in (-12,) if broken else (-12, -height - 10):
        draw.solid(ctx, draw.rect(-23, y, 46, 13, 2), tone(color, -0.1), 1)


def arch(ctx, rng, color=_STONE, ivy=None):
    brush.shadow(ctx, 150)
    opening = [(42, 0), (42, -90), (36, -116), (22, -138), (0, -156), (-22, -138), (-36, -116), (-42, -90), (-42, 0)]
    crown = brush.jagged(rng, (-72, -140), (-14, -196), 0.25, 3) + brush.jagged(rng, (-14, -196), (72, -128), 0.25, 3)
    masonry(ctx, rng, [(-72, 0), *crown, (72, 0), *opening], color)
    brush.stroke(ctx, opening, tone(color, -0.6), 11)
    ctx.set_dash([12, 2])
    ctx.set_line_cap(0)
    brush.stroke(ctx, opening, tone(color, 0.15), 9)
    for _ in range(12 if ivy else 0):
        brush.foliage(ctx, rng, rng.choice((-1, -1, 1)) * rng.uniform(50, 70), -rng.uniform(5, 145), 11, 13, ivy, 2.8)


def boat(ctx, rng, sail="cream"):
    brush.soft_dab(ctx, 0, 3, 52, 7, "#141b36/35")
    timber(ctx, [(0, -10), (0, -92)], 3)
    draw.solid(ctx, "M3 -90Q36 -58 38 -22H3ZM-3 -78Q-18 -50 -32 -22H-3Z", sail, 0.8)
    draw.solid(ctx, "M-44 -19Q0 -11 46 -21Q38 2 20 2H-24Q-38 0 -44 -19Z", _PLANK, 1.2)


def jetty(ctx, rng):
    for x, y in ((-20, -44), (26, -44), (-30, -20), (34, -20)):
        timber(ctx, [(x, y + 12), (x, y - 16)], 5)
    for step in range(9, -1, -1):
        half = 40 - step * 2
        draw.solid(ctx, draw.rect(-half + step * 0.4, -step * 5 - 5, half * 2, 5.5), tone(_PLANK, rng.uniform(0, 0.4)),
                   0.7)


def wall(ctx, rng, width=160):
    half = width / 2 - 3
    brush.shadow(ctx, width * 0.9)
    masonry(ctx, rng, box(-half, -42, half * 2, 40), _STONE, 13)
    for index in range(5):
        draw.solid(ctx, draw.rect(-half - 2 + index * (width - 2) / 5, -60, width / 5, 20, 4), tone(_STONE, 0.2), 1)
    for x, y in ((-half + 14, -48), (-half + 8, -28), (half - 26, -6), (-half + 16, -6), (half - 10, -12)):
        brush.foliage(ctx, rng, x, y, 14, 9, "#5a9a40", 2.8)


def flowerbed(ctx, rng, width=128):
    brush.shadow(ctx, width * 0.9)
    for x in (-0.24, 0.24, 0):
        with draw.moved(ctx, x * width, -24, 0.95):
            nature.bush(ctx, rng, blossom=rng.choice(("pink", "gold", "white")))
    masonry(ctx, rng, box(3 - width / 2, -24, width - 6, 22), _STONE, 11)


PROPS = {prop.__name__: prop for prop in (house, tower, rampart, windmill, stall, well, forge, fence, palisade, tent,
                                          barrel, lamp, banner, bunting, brazier, pillar, arch, boat, jetty, wall,
                                          flowerbed)}
