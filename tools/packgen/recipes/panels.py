"""Grounds and frames. Their detail stays within `radius` or `corners` of a corner, so they stretch as nine-slices."""

from packgen import draw, ornament
from packgen.palette import darken, fade, lighten
from packgen.recipes import recipe


@recipe
def panel(ctx, w, h, color="parchment", rim="wood", border=4, radius=8, corners=0, trim=None, open_right=False):
    """A sheet in a frame; `corners` is the size of gilt corner plates, `trim` the colour of a fine inner line. A sheet
    `open_right` has no frame on its right side, for one half of a pair that a screen joins with its mirror."""
    outline_at = ornament.box_outline(w + (2 * (border + radius) if open_right else 0), h, radius)
    draw.shape(ctx, outline_at(border or 0.5), color)
    for step in range(min(border, 4)):
        draw.line(ctx, outline_at(border + 0.5 + step), fade("brown", 0.2 - 0.05 * step), 1)
    if border:
        draw.line(ctx, outline_at(border / 2), darken(rim, 0.7 if border > 2 else 0), border)
    if border > 2:
        draw.line(ctx, outline_at(border / 2), rim, border - 2)
        draw.line(ctx, outline_at(1.5), lighten(rim, 0.35), 1)
    if trim:
        draw.line(ctx, outline_at(border + 3.5), trim, 1)
    if corners:
        for _ in ornament.corners(ctx, w, h):
            ornament.corner_plate(ctx, corners)


@recipe
def slot(ctx, w, h, color="brown", rim="tan", radius=7):
    """A sunken well, for an item, an input or the track of a bar."""
    outline_at = ornament.box_outline(w, h, radius)
    draw.shape(ctx, outline_at(0.5), ornament.metal(-h, 1.5 * h, rim), darken(rim, 0.7), 1)
    draw.shape(ctx, outline_at(3), color, darken(color, 0.6), 1)
    with draw.clipped(ctx, outline_at(3)):
        draw.shape(ctx, outline_at(3), draw.vertical(3, 9, "black/32", "black/0"))


@recipe
def frame(ctx, w, h, color="yellow", radius=8, width=7):
    """A glowing outline that marks the chosen thing."""
    outline_at = ornament.box_outline(w, h, radius)
    for step in range(width):
        draw.line(ctx, outline_at(1.5 + step), fade(color, 0.8 * (1 - step / width) ** 2), 1.2)
    draw.line(ctx, outline_at(1.5), color, 3)
    draw.line(ctx, outline_at(2), lighten(color, 0.8), 1)


@recipe
def strip(ctx, w, h, color="ink/70", edge=None, fades="both", holds=0.78):
    """A band behind a line of text, fading out to the `left`, the `right`, `both` sides or `none`; it holds its paint
    from the share 1 - `holds` of its width to `holds`."""
    left, right = {"both": (0, 0), "left": (0, 1), "right": (1, 0), "none": (1, 1)}[fades]

    def faded(paint):
        return draw.linear(0, 0, w, 0, fade(paint, left), (1 - holds, paint), (holds, paint), fade(paint, right))

    draw.shape(ctx, draw.rect(0, 0, w, h), faded(color))
    if edge:
        draw.line(ctx, f"M0 1H{w}M0 {h - 1}H{w}", faded(edge), 2)


@recipe
def divider(ctx, w, h, color="gold"):
    draw.line(ctx, f"M0 {h / 2}H{w}", draw.linear(0, 0, w, 0, fade(color, 0), color, color, fade(color, 0)), 1.5)
    if h >= 6:
        draw.shape(ctx, draw.star(w / 2, h / 2, h / 2, h / 2 * 0.7, 4), color)


@recipe
def beam(ctx, w, h, color="crimson", curls=0, ends="both"):
    """A lacquered bar between gilt lines, alike all along so that it can be stretched or tiled; its curls are at
    `both` ends or only the `right` one."""
    draw.shape(ctx, draw.rect(0, 0, w, h), "ink")
    draw.shape(ctx, draw.rect(0, 1, w, h - 2), ornament.metal(0, h * 1.4))
    face = draw.vertical(4, h - 4, darken(color, 0.2), (0.25, lighten(color, 0.2)), (1, darken(color, 0.45)))
    draw.shape(ctx, draw.rect(0, 4, w, h - 8), face)
    # The curls keep to the ends, the inner ones fainter: the middle is left to a window's title, which may stand
    # well left of the centre.
    for index in range(curls):
        inset = h * (0.9 + 0.7 * index)
        for x, flip in _dressed(ends, (inset, True), (w - inset, False)):
            ornament.curl(ctx, x, h / 2, h * 0.65, fade("gold", 0.55 - 0.1 * index), flip)


def _dressed(ends, left, right):
    """Of what would dress the left end and the right, what a bar with `ends` shows."""
    if ends not in ("both", "right"):
        raise ValueError(f"ends are both or right, not {ends}")
    return (left, right) if ends == "both" else (right,)


@recipe
def finial(ctx, w, h, color="gold"):
    """The knob at the left end of a beam."""
    draw.solid(ctx, draw.ellipse(w * 0.27, h / 2, w * 0.24, h * 0.3), "jade", 1.5)
    draw.solid(ctx, draw.rect(w * 0.36, h * 0.12, w * 0.25, h * 0.76, 4), color, 1.5)
    draw.solid(ctx, draw.rect(w * 0.58, 1, w * 0.38, h - 2, 5), color, 1.5)
    draw.line(ctx, f"M{w * 0.77} {h * 0.2}V{h * 0.8}", darken(color, 0.35), 1.5)


@recipe
def ribbon(ctx, w, h, color="red", text=None, room=0):
    """A banner with folded tails; its words leave `room` free at the right end of the centre plate, for what a screen
    lays there."""
    tail, drop = min(h * 0.8, w * 0.16), h * 0.18
    for x, flip in ((0, False), (w, True)):
        with draw.moved(ctx, x, flip=flip):
            draw.solid(ctx, f"M1 {drop}H{tail * 1.4}V{h - 1}H1L{tail * 0.45} {(h + drop) / 2}Z", darken(color), 1.5)
    with draw.moved(ctx, tail * 0.85):
        ornament.lacquer(ctx, ornament.box_outline(w - 1.7 * tail, h - drop, 4), h - drop, color, rim_width=1.5)
    if text:
        ornament.lettering(ctx, text, (w - room) / 2, (h - drop) / 2 - 1, h * 0.46, "yellow", w - 2.4 * tail - room)


@recipe
def bubble(ctx, w, h, color="cream", tail=0.25):
    """A speech bubble whose tail lies that far along its lower edge."""
    x, floor, r = w * tail, h - min(12, h * 0.25), min(12, h * 0.3)
    draw.shape(ctx, f"M{r} 1H{w - r}Q{w - 1} 1 {w - 1} {r}V{floor - r}Q{w - 1} {floor} {w - r} {floor}H{x + 7}"
               f"L{x - 6} {h - 1}L{x - 4} {floor}H{r}Q1 {floor} 1 {floor - r}V{r}Q1 1 {r} 1Z", color, "brown", 2)


@recipe
def pattern(ctx, w, h, color="parchment", ink="tan/35", step=70):
    """Paper or cloth with a print of clouds."""
    draw.shape(ctx, draw.rect(0, 0, w, h), color)
    for row in range(int(h / step * 1.6) + 1):
        for column in range(int(w / step) + 2):
            ornament.curl(ctx, (column + row % 2 / 2) * step, (row + 0.5) * step / 1.6, step * 0.5, ink, row % 2)


@recipe
def seal(ctx, w, h, color="tan/60"):
    """A round watermark to lay behind a showpiece."""
    with draw.moved(ctx, w / 2, h / 2, min(w, h) / 200):
        for radius, width in ((97, 3), (91, 1), (62, 1), (57, 2)):
            draw.line(ctx, draw.circle(0, 0, radius), color, width)
        for turn in range(0, 360, 36):
            with draw.moved(ctx, degrees=turn):
                ornament.curl(ctx, 0, -76, 36, color)
        for turn in (0, 45):
            draw.line(ctx, draw.star(0, 0, 57, 40.3, 4, turn), color, 1.2)


@recipe
def title_bar(ctx, w, h, color="teal", curls=0, ends="both"):
    """A beam with a knob at `both` ends, or only at the `right` one, leaving the left end plain for a title."""
    left = h * 0.5 if ends == "both" else 0
    with draw.moved(ctx, left, 3):
        beam(ctx, w - left - h * 0.5, h - 6, color, curls, ends)
    for x, flip in _dressed(ends, (0, False), (w, True)):
        with draw.moved(ctx, x, flip=flip):
            finial(ctx, h * 0.62, h)


@recipe
def cloud_bank(ctx, w, h):
    """A long cloud for figures to stand on."""
    count = max(int((w - h) / (h * 0.7)), 1)
    puffs = "".join(draw.ellipse(h * 0.6 + (w - h * 1.2) * puff / count, h / 2, h * 0.56, h * (0.45 - puff % 2 * 0.1))
                    for puff in range(count + 1))
    draw.line(ctx, puffs, "blue+25", 4)
    draw.shape(ctx, puffs, draw.vertical(0, h, "white", "white", "sky+40"))
    for puff in range(1, count, 2):
        ornament.curl(ctx, w * (puff + 0.5) / (count + 1), h * 0.6, h * 0.55, "sky", puff > count / 2)
