"""Eyes and mouths in each mood, for a face that looks to the right."""

from packgen.figures.pen import BLUSH, INK, WHITE, oval, shaded
from packgen.figures.rig import BLINK, FIERCE, HURT
from packgen.palette import lighten


def _open_eye(pen, look, angry):
    iris = look.get("eyes", "#6b4326")
    contour = "-5.4,-6! 5.2,-1.5! 4.4,4.6 0,7 -4.8,4.2" if angry else oval(0, 0, 5.2, 7)
    if look.get("gaze") == "glow":
        pen.glow(0, 1, 11, iris)
        pen.flat(contour, iris)
        pen.flat(oval(0, 2, 2.4, 3), lighten(iris, 0.8))
        return
    pen.flat(contour, shaded(iris, 0.95))
    pen.flat(oval(0, 2.7, 3.9, 3.6), iris)
    pen.flat(oval(0, 4.3, 2.6, 1.7), lighten(iris, 0.5))
    pen.flat(oval(0, 0.4, 2.1, 2.9), INK)
    pen.line("-6.2,-6.4 5.6,-1.6" if angry else "-6,-2.6 -3.4,-6.4 1.6,-6.9 5.2,-3.8", INK, 2)
    if look.get("lashes"):
        pen.line("-5,-4.6 -8.2,-6", INK, 1.6)


def eyes(pen, look, mood, near, far, y, size=1.0):
    gaze = look.get("gaze")
    angry = mood == FIERCE or gaze in ("angry", "glow")
    for x, side in ((near, 1), (far, -0.86)):
        shine = False
        with pen.at(x, y, 0, side * size, size):
            if mood == HURT:
                pen.line("-4.5,-4.5 4,0.5! -4.5,4.5", look["eyes"] if gaze == "glow" else INK, 2.2)
            elif mood == BLINK and gaze != "glow":
                pen.line("-5.5,1.5 0,4 5.5,1.5", INK, 2)
            elif gaze == "smile" and not angry:
                pen.line("-5.5,2.5 0,-2.2 5.5,2.5", INK, 2.1)
            else:
                _open_eye(pen, look, angry)
                shine = gaze != "glow"
        if shine:
            pen.flat(oval(x + 1.5 * size, y - (0.4 if angry else 2.8) * size, 1.8 * size, 2 * size), WHITE)


def cheeks(pen, near, far, y):
    pen.flat(oval(near, y, 5, 2.8), BLUSH, 0.42)
    pen.flat(oval(far, y, 3.4, 2.6), BLUSH, 0.42)


def mouth(pen, look, mood, x, y, style="smile"):
    style = look.get("mouth", style)
    with pen.at(x, y):
        if mood in (HURT, FIERCE) or style == "laugh":
            contour = "-3.6,3.5! 0,-1.5 3.6,3.5!" if mood == HURT else "-4.2,-1! 4.2,-1! 2.6,3.8 -2.2,3.8"
            pen.flat(contour, "#8a2838")
            pen.flat(oval(0, 2.9, 2.2, 1.1), BLUSH)
            pen.line(contour, INK, 1.1, closed=True)
        else:
            curves = {"smile": "-3.4,0 0,1.9 3.4,-0.2", "cat": "-5,0 -2.5,2 0,0! 2.5,2 4.6,0",
                      "grim": "-3.4,1.4 0,0.4 3.4,1.2", "fangs": "-6,-0.6 0,0.8 5.6,-1"}
            pen.line(curves[style], INK, 1.3)
        if style == "fangs":
            for side in (-3.6, 3.4):
                with pen.at(side, 0):
                    pen.flat("-1.6,0! 1.6,0! 0,4.4!", WHITE)
                    pen.line("-1.6,0! 0,4.4! 1.6,0!", INK, 0.8)
