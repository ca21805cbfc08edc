"""Still pictures of the cast. `who` is a name from content/figures/."""

from packgen import draw, ornament
from packgen.figures.cast import draw_rig, extents, rig_of
from packgen.figures.pen import Pen
from packgen.figures.rig import place
from packgen.palette import darken, fade, lighten
from packgen.recipes import recipe


def _inked(ctx, scale):
    return Pen(ctx, 1.6 * scale ** 0.6)


@recipe
def figure(ctx, w, h, who, flip=False):
    """The whole figure, as large as fits, standing on the bottom edge."""
    rig = rig_of(who)
    left, top, right, bottom = extents(lambda pen: draw_rig(pen, rig))
    scale = min((w - 4) / (right - left), (h - 4) / (bottom - top))
    across = -scale if flip else scale
    pen = _inked(ctx, scale)
    with pen.at(w / 2 - across * (left + right) / 2, h - 2 - scale * bottom, 0, across):
        draw_rig(pen, rig)


@recipe
def bust(ctx, w, h, who, zoom=1.0):
    """Head and shoulders on a clear ground; a zoom below 1 shows more of the body."""
    rig = rig_of(who)
    x, y, _ = place(rig, {})[next(part.name for part in rig.parts if part.has_face)]
    dx, dy, radius = rig.face
    scale = zoom * min(w, h) / (2 * radius)
    pen = _inked(ctx, scale)
    with pen.at(w / 2 - scale * (x + dx), h * (0.25 + 0.25 * min(zoom, 1)) - scale * (y + dy), 0, scale):
        draw_rig(pen, rig)


@recipe
def portrait(ctx, w, h, who, zoom=1.0):
    """A bust in a thin frame, before rays in the look's `backdrop` colour."""
    color = who.get("backdrop", "teal")
    draw.shape(ctx, draw.rect(0, 0, w, h),
               draw.radial(w * 0.55, h * 0.4, w * 0.8, lighten(color, 0.6), color, darken(color, 0.45)))
    for ray in range(0, 360, 30):
        corners = [draw.polar(w / 2, h / 2, w + h, ray + side) for side in (0, 13)]
        draw.shape(ctx, draw.polygon([(w / 2, h / 2), *corners]), fade("cream", 0.12))
    bust(ctx, w, h, who, zoom)
    draw.line(ctx, draw.rect(1.5, 1.5, w - 3, h - 3), "gold+25", 2)
    draw.line(ctx, draw.rect(0, 0, w, h), "ink", 2)


@recipe
def cameo(ctx, w, h, who):
    """A bust in a round, gilt frame."""
    def outline_at(inset):
        return draw.ellipse(w / 2, h / 2, w / 2 - inset, h / 2 - inset)

    ornament.lacquer(ctx, outline_at, h, who.get("backdrop", "teal"), rim_width=4)
    with draw.clipped(ctx, outline_at(6)):
        bust(ctx, w, h, who, 0.85)
