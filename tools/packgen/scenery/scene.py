"""Paints a list of layers, back to front. docs/content.md says how a layer is written."""

import contextlib
import random

from packgen import draw
from packgen.scenery import bands, brush, buildings, nature

_PROPS = {**nature.PROPS, **buildings.PROPS}


def paint(ctx, w, h, layers):
    for layer in layers:
        try:
            _paint_layer(ctx, w, h, **layer)
        except (TypeError, ValueError, LookupError) as error:
            raise layer.error(f"{layer.get('paint')}: {error}") from error


def _paint_layer(ctx, w, h, paint, seed=0, veil=None, **parameters):
    # Each layer has chances of its own, so editing one leaves the others as they were.
    rng = random.Random(f"{paint} {seed} {[parameters.get(key) for key in ('at', 'scatter', 'top', 'base', 'y')]}")
    with draw.moved(ctx), brush.veiled(ctx, veil) if veil else contextlib.nullcontext():
        if paint in bands.BANDS:
            bands.BANDS[paint](ctx, rng, w, h, **parameters)
        elif paint in _PROPS:
            _stand(ctx, rng, _PROPS[paint], **parameters)
        else:
            raise ValueError(f"there are only {', '.join([*bands.BANDS, *_PROPS])}")


def _stand(ctx, rng, prop, at=(), scatter=None, count=0, scale=1, **parameters):
    places = [(*place, scale)[:3] for place in at]
    for index in range(count):
        left, top, right, bottom = scatter
        x = left + (index + rng.random()) * (right - left) / count
        places.append((x, rng.uniform(top, bottom), scale * rng.uniform(0.75, 1.2)))
    for x, y, size in sorted(places, key=lambda place: place[1]):
        with draw.moved(ctx, x, y, size):
            prop(ctx, rng, **parameters)
