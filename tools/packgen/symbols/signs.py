"""Marks for buttons and states."""

from packgen.draw import circle, polar, polygon, star
from packgen.symbols.pen import symbol


@symbol("green")
def check(pen, color):
    pen.rod("M16 54L40 78 85 22", color, 17)


@symbol("cream")
def cross(pen, color):
    pen.rod("M22 22L78 78M78 22L22 78", color, 18)


@symbol("cream")
def plus(pen, color):
    pen.rod("M50 17V83M17 50H83", color, 19)


@symbol("cream")
def minus(pen, color):
    pen.rod("M17 50H83", color, 19)


@symbol("gold")
def arrow(pen, color):
    """Points up."""
    pen.body("M50 6L91 52H67V92H33V52H9Z", color)


@symbol("cream")
def back(pen, color):
    pen.body("M6 40L42 9V28Q92 26 92 62Q90 88 52 92Q72 80 70 66Q66 52 42 53V71Z", color)


@symbol("cream")
def forward(pen, color):
    for x in (48, 10):
        pen.body(f"M{x} 18L{x + 45} 50 {x} 82Z", color)


@symbol("jade")
def refresh(pen, color):
    pen.rod("M81 62A33 33 0 1 1 70 25", color, 13)
    pen.body("M90 8L92 46 54 40Z", color)


@symbol("gold")
def exclamation(pen, color):
    pen.body("M34 12Q50 0 66 12L58 62Q50 67 42 62Z", color)
    pen.disc(50, 84, 12, color)


@symbol("gold")
def question(pen, color):
    pen.rod("M29 31Q31 12 51 12Q72 13 72 30Q72 41 58 48Q50 52 50 60", color, 14)
    pen.disc(50, 86, 11, color)


def _padlock(pen, color, shackle):
    pen.rod(shackle, "silver", 8)
    pen.box(17, 44, 66, 49, color, 10)
    pen.dot(50, 63, 7)
    pen.line("M50 64V79", "ink", 6)


@symbol("gold")
def lock(pen, color):
    _padlock(pen, color, "M32 46V30A18 18 0 0 1 68 30V46")


@symbol("gold")
def unlock(pen, color):
    _padlock(pen, color, "M32 46V24A18 18 0 0 1 68 22")


@symbol("steel")
def cog(pen, color):
    tooth = ((33, -15), (46, -9), (46, 9), (33, 15))
    pen.body(polygon(polar(50, 50, radius, turn + side) for turn in range(0, 360, 45) for radius, side in tooth), color)
    pen.disc(50, 50, 20, "gold")
    pen.dot(50, 50, 10)


@symbol("cream")
def speech(pen, color):
    pen.body("M30 13H70Q94 13 94 37V47Q94 71 70 71H46L20 91 26 71Q6 68 6 47V37Q6 13 30 13Z", color)
    for x in (30, 50, 70):
        pen.dot(x, 43, 6, "brown")


@symbol("ice")
def magnifier(pen, color):
    pen.rod("M62 62L87 87", "wood", 11)
    pen.disc(41, 41, 30, color)
    pen.rod(circle(41, 41, 30), "gold", 6)
    pen.shine("M24 40Q25 27 37 24")


@symbol("red")
def target(pen, color):
    for radius, paint in ((43, color), (31, "cream"), (19, color), (7, "yellow")):
        pen.disc(48, 52, radius, paint)
    pen.rod("M49 51L84 16", "wood", 3)
    pen.body("M74 26V12L85 2 87 13 98 15 88 26Z", "jade")


@symbol("orange")
def burst(pen, color):
    pen.body(star(50, 50, 49, 25, 9, 10), color)
    pen.fill(star(50, 50, 28, 14, 9, 10), "cream")


@symbol("gold")
def music(pen, color):
    pen.rod("M38 76V22L82 12V66M38 34L82 24", color, 6)
    pen.disc(27, 78, 14, color)
    pen.disc(71, 68, 14, color)


@symbol("yellow")
def smile(pen, color):
    pen.disc(50, 50, 43, color)
    for _ in pen.both_sides():
        pen.line("M35 36v9", "ink", 8)
        pen.dot(23, 57, 7, "pink/70")
    pen.line("M33 62Q50 80 67 62", "ink", 5)
