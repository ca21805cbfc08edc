"""The faces that players put into their chat lines."""

from packgen import draw
from packgen.recipes import recipe

# On a square of 32, around its centre. The eyes are the right one's, which the left mirrors.
_EYES = {
    "open": "M5 -5L5 -2",
    "happy": "M3 -2Q5.5 -7 8 -2",
    "closed": "M3 -3Q5.5 0 8 -3",
    "cross": "M2.5 -3.5L8.5 -7.5M5.5 -2.5L5.5 -1.5",
    "worried": "M3 -8L8.5 -6M5.5 -3L5.5 -1.5",
    "dizzy": "M3 -6L8 -1M8 -6L3 -1",
    "shades": "M0 -5L10 -5L8 -1L3 -1L2 -4L9 -3",
}
_MOUTHS = {
    "smile": "M-6 4Q0 11 6 4",
    "grin": "M-7 3Q0 15 7 3Z",
    "frown": "M-5 8Q0 2 5 8",
    "flat": "M-4 6L4 6",
    "round": draw.ellipse(0, 6, 2.5, 3),
    "smirk": "M-4 7Q3 8 6 3",
}


@recipe
def face(ctx, w, h, mood="open smile gold"):
    """`mood` names the eyes, the mouth and the colour."""
    eyes, mouth, color = mood.split()
    if eyes not in _EYES or mouth not in _MOUTHS:
        raise ValueError(f"the eyes are one of {', '.join(_EYES)}, and the mouth one of {', '.join(_MOUTHS)}")
    with draw.moved(ctx, w / 2, h / 2, min(w, h) / 32):
        draw.solid(ctx, draw.circle(0, 0, 13.5), color, 1.5)
        for flip in (False, True):
            with draw.moved(ctx, flip=flip):
                draw.line(ctx, _EYES[eyes], "ink", 2.2)
        draw.shape(ctx, _MOUTHS[mouth], "crimson" if _MOUTHS[mouth].endswith("Z") else None, "ink", 1.8)
