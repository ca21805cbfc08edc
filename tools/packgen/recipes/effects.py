"""Frames of battle effects, and the pictures that go with them."""

from packgen import draw, ornament
from packgen.effects import blows, spells
from packgen.effects.stage import Stage
from packgen.palette import lighten
from packgen.recipes import recipe
from packgen.symbols import draw_symbol

_ONCE = (blows.slash, blows.burst, blows.cleave, blows.bite, blows.spikes, blows.crush, blows.slam, blows.quake,
         blows.sword_rain, spells.lightning, spells.blaze, spells.rain, spells.wave, spells.splash, spells.tornado,
         spells.whirlpool, spells.vortex, spells.rise, spells.bind, spells.bloom, spells.dragon)
_LOOPED = (blows.flying_sword, spells.dizzy, spells.bubbles, spells.aura, spells.motes, spells.halo)
_KINDS = {painter.__name__: painter for painter in _ONCE + _LOOPED}
_FEATHER = 8


def _feather(ctx, w, h):
    """Paints the open group with its rim faded, so that nothing ends in a straight cut."""
    for length, end in ((w, (w, 0)), (h, (0, h))):
        rim = _FEATHER / length
        ctx.pop_group_to_source()
        ctx.mask(draw.linear(0, 0, *end, (0, "black/0"), (rim, "black"), (1 - rim, "black"), (1, "black/0")))


@recipe
def effect(ctx, w, h, kind, step, steps, color="gold", symbol=None, ground=None, across=None):
    """Frame `step` of `steps`. The fighter's feet are `ground` down and `across` in; both default to the middle."""
    if kind not in _KINDS:
        raise ValueError(f"unknown kind '{kind}'; there are {', '.join(_KINDS)}")
    looped = _KINDS[kind] in _LOOPED
    time = step / steps if looped else (step + 0.7) / (steps + 0.2)
    ctx.push_group()
    ctx.push_group()
    stage = Stage(ctx, time, color, symbol)
    with stage.faded(1 if looped else (1.08 - time) * 3.6):
        with stage.at(w / 2 if across is None else across, h / 2 if ground is None else ground):
            _KINDS[kind](stage)
    _feather(ctx, w, h)


@recipe
def relic(ctx, w, h, symbol, color):
    """A talisman as it hangs over the battle."""
    draw.glow(ctx, w / 2, h / 2, w / 2, lighten(color, 0.4))
    ornament.rays(ctx, w / 2, h / 2, w / 2, "cream")
    draw_symbol(ctx, symbol, w / 2, h / 2, w * 0.62, color)


@recipe
def trend(ctx, w, h, text, up):
    """A status word with an arrow that says which way it went."""
    color = "lime" if up else "purple+35"
    size = h * 0.68
    width = min(draw.text_width(ctx, text, size, 0.055), w - h)
    ornament.lettering(ctx, text, w / 2 - h * 0.36, h * 0.46, size, color, width)
    with draw.moved(ctx, (w + width) / 2 + h * 0.04, h / 2, h / 30, 0 if up else 180):
        draw.solid(ctx, "M0 -11L9 0H4V10H-4V0H-9Z", color)
