"""Plants, spoils of the hunt, the elements and the sky."""

from packgen import draw
from packgen.draw import ellipse, polar
from packgen.palette import darken, lighten
from packgen.symbols.pen import symbol


@symbol("green")
def leaf(pen, color):
    pen.body("M88 10Q94 76 40 82Q18 80 18 58Q20 18 88 10Z", color)
    pen.line("M10 92Q36 54 70 28M38 58L36 40M48 48L68 54", darken(color, 0.55), 3.5)


@symbol("green")
def herb(pen, color):
    pen.rod("M50 92V40", "forest", 4)
    for _ in pen.both_sides():
        pen.body("M50 84Q12 88 6 54Q42 50 50 84Z", color)
        pen.body("M50 60Q18 54 18 22Q50 28 50 60Z", lighten(color, 0.15))
        pen.line("M48 82L22 63M48 57L29 34", "ink/30")
    for x, y in ((43, 24), (57, 24), (50, 12)):
        pen.disc(x, y, 8, "red")


@symbol("pink")
def lotus(pen, color):
    pen.body(ellipse(50, 79, 40, 11), "jade")
    for petal, light in (("M50 78Q12 82 3 50Q36 46 50 78Z", 0), ("M50 78Q16 62 20 24Q52 36 50 78Z", 0.2)):
        for _ in pen.both_sides():
            pen.body(petal, lighten(color, light))
    pen.body("M50 79Q18 48 50 12Q82 48 50 79Z", lighten(color, 0.4))


@symbol("pink")
def peach(pen, color):
    pen.body("M54 8Q60 20 74 28Q94 44 86 66Q78 86 50 86Q20 86 13 64Q8 42 30 28Q46 20 54 8Z", color)
    pen.fill("M54 12Q60 23 72 30Q82 38 83 48Q56 50 38 27Z", "red/35")
    pen.line("M53 16Q32 46 46 80", "crimson/55")
    for _ in pen.both_sides():
        pen.body("M50 86Q30 64 7 80Q26 102 50 86Z", "green")
    pen.shine("M22 54Q23 44 30 38")


@symbol("red")
def mushroom(pen, color):
    pen.body("M39 50H61L67 86Q50 97 33 86Z", "cream")
    pen.body("M6 52Q12 10 50 10T94 52Q50 70 6 52Z", color)
    for x, y, radius in ((30, 38, 8), (56, 26, 7), (73, 44, 6), (50, 49, 4)):
        pen.dot(x, y, radius, "cream")


@symbol("wood")
def log(pen, color):
    pen.turned(-25)
    pen.body("M22 30H80Q98 50 80 72H22Z", color)
    pen.line("M44 42H76M52 53H84M42 63H66", "ink/40")
    pen.body(ellipse(22, 51, 15, 21), "sand")
    pen.line(ellipse(22, 51, 7, 11), "wood")


@symbol("green")
def tree(pen, color):
    pen.body("M43 50H57Q55 80 70 94H30Q45 80 43 50Z", "wood")
    pen.body("M22 64A17 17 0 0 1 17 32A18 18 0 0 1 38 14A20 20 0 0 1 68 16A17 17 0 0 1 85 35A16 16 0 0 1 76 64Z", color)
    for x, y in ((28, 46), (50, 28), (72, 46), (50, 56)):
        pen.add("coin", x, y, 0.24, "gold")


@symbol("gold")
def egg(pen, color):
    pen.body("M50 5Q76 8 84 56Q86 94 50 94T16 56Q24 8 50 5Z", color)
    pen.line("M18 56L31 47 43 60 56 47 69 60 82 50", "red", 6)
    pen.shine("M31 34Q35 20 44 16")


@symbol("sky")
def feather(pen, color):
    pen.body("M90 6Q92 36 76 52L64 52 70 60Q52 80 26 76Q18 52 38 34L42 44 46 26Q64 10 90 6Z", color)
    pen.rod("M10 94Q36 60 72 26", "cream", 2.5)


@symbol("cream")
def wing(pen, color):
    pen.body("M94 12Q94 34 76 42Q82 44 86 43Q80 62 60 63Q64 67 71 68Q56 86 30 84Q4 78 10 54Q18 28 94 12Z", color)
    pen.line("M76 42L50 47M60 63L42 62M34 70Q20 66 28 52", "ink/40")


@symbol("cream")
def fang(pen, color):
    pen.body("M44 14L82 26Q78 76 14 92Q48 60 44 14Z", color)
    pen.body("M42 8L87 21 83 34 41 22Z", "bronze")


@symbol("tan")
def hide(pen, color):
    pen.body("M40 8H60Q66 24 88 16L92 32Q72 44 78 60L94 76 82 88Q62 76 50 96Q38 76 18 88L6 76 22 60Q28 44 8 32L12 16"
             "Q34 24 40 8Z", color)
    pen.line("M36 34L50 40 64 34M34 48L50 54 66 48M36 62L50 68 64 62", darken(color, 0.45), 4)


@symbol("pink+30")
def shell(pen, color):
    pen.box(34, 74, 32, 14, darken(color, 0.1))
    pen.body("M50 84L8 52Q2 32 20 28Q22 12 39 16Q50 4 61 16Q78 12 80 28Q98 32 92 52Z", color)
    pen.line("M48 78L21 30M49 76L39 18M51 76L61 18M52 78L79 30", "ink/35")


@symbol("wood")
def paw(pen, color):
    pen.body("M50 46Q64 46 76 68Q82 90 60 87Q50 83 40 87Q18 90 24 68Q36 46 50 46Z", color)
    for _ in pen.both_sides():
        pen.body(ellipse(16, 46, 10, 13), color)
        pen.body(ellipse(37, 25, 11, 15), color)


@symbol("orange")
def flame(pen, color):
    pen.body("M52 3Q54 22 68 34Q72 28 72 22Q92 48 84 70Q76 94 50 95Q22 94 16 68Q13 50 26 34Q28 44 34 46Q30 20 52 3Z",
             color)
    pen.fill("M52 42Q54 56 66 66Q72 88 50 90Q28 88 34 68L42 72Q40 54 52 42Z", lighten(color, 0.7))


@symbol("sky")
def drop(pen, color):
    pen.body("M50 4Q58 24 74 44A31 31 0 1 1 26 44Q42 24 50 4Z", color)
    pen.shine("M30 64Q31 76 41 82")


@symbol("yellow")
def bolt(pen, color):
    pen.body("M44 4H76L58 38H82L30 97 43 56H20Z", color)


@symbol("ice")
def snowflake(pen, color):
    def spoke(turn):
        points = [(50, 50), polar(50, 50, 43, turn), polar(50, 50, 38, turn - 19), polar(50, 50, 25, turn),
                  polar(50, 50, 38, turn + 19)]
        return "M{} {}L{} {}M{} {}L{} {}L{} {}".format(*(value for point in points for value in point))

    pen.rod("".join(map(spoke, range(0, 360, 60))), color, 5)


@symbol("cream")
def cloud(pen, color):
    pen.body("M24 76A17 17 0 0 1 20 42A22 22 0 0 1 60 32A16 16 0 0 1 82 50Q82 62 98 60Q90 76 70 76Z", color)
    pen.line("M24 58a6 6 0 0 1 12 0q0 9 -12 10M48 46a6 6 0 1 1 8 8q-6 6 8 10", "blue/55", 3)


@symbol("jade")
def swirl(pen, color):
    pen.rod("M50 52a6 6 0 0 1 12 0a14 14 0 0 1 -28 0a22 22 0 0 1 44 0a31 31 0 0 1 -62 0q0 -28 26 -40", color, 7)


@symbol("yellow")
def moon(pen, color):
    pen.body("M52 7A43 43 0 1 0 91 64A34 34 0 0 1 52 7Z", color)
    pen.add("star", 74, 30, 0.3, "cream")


@symbol("gold")
def sun(pen, color):
    pen.body(draw.star(50, 50, 48, 32, 12), "orange")
    pen.disc(50, 50, 27, color)


@symbol("gold")
def star(pen, color):
    pen.body(draw.star(50, 54, 49, 24), color)
    for turn in range(0, 360, 72):
        pen.fill(draw.polygon([(50, 54), polar(50, 54, 45, turn), polar(50, 54, 22, turn + 36)]), "crimson/16")


@symbol("navy")
def constellation(pen, color):
    pen.disc(50, 50, 45, "gold")
    pen.disc(50, 50, 38, color)
    pen.line("M26 60L40 32 58 50 74 36M58 50L56 74", "ice", 2.5)
    for x, y in ((26, 60), (40, 32), (58, 50), (74, 36), (56, 74)):
        pen.fill(draw.star(x, y, 10, 4, 4), "yellow")


@symbol("red")
def heart(pen, color):
    pen.body("M50 90Q4 58 7 32Q10 12 30 12Q44 13 50 27Q56 13 70 12Q90 12 93 32Q96 58 50 90Z", color)
    pen.shine("M19 36Q19 24 30 23")


@symbol("cream")
def skull(pen, color):
    pen.body("M50 8Q88 8 88 46Q88 64 72 70V88H28V70Q12 64 12 46Q12 8 50 8Z", color)
    for _ in pen.both_sides():
        pen.fill(ellipse(33, 48, 10, 11), "ink")
        pen.line("M43 76V87", "ink")
    pen.fill("M50 58L56 69H44Z", "ink")


@symbol("red")
def demon(pen, color):
    for _ in pen.both_sides():
        pen.body("M22 42Q2 28 12 3Q20 22 38 24Z", "cream")
    pen.body("M50 18Q86 18 86 54Q86 94 50 94T14 54Q14 18 50 18Z", color)
    pen.body("M29 69Q50 76 71 69Q66 86 50 86T29 69Z", "ink")
    for _ in pen.both_sides():
        pen.body("M24 45L45 54Q28 66 24 45Z", "yellow")
        pen.line("M22 41L46 52", "ink", 5)
        pen.fill("M33 80L35 62 43 82Z", "white")


@symbol("jade")
def eye(pen, color):
    pen.body("M3 50Q50 0 97 50Q50 100 3 50Z", "cream")
    pen.disc(50, 50, 21, color)
    pen.dot(50, 50, 10)
    pen.dot(43, 42, 5, "white")


@symbol("red")
def scale(pen, color):
    pen.body("M50 95Q8 70 12 16Q32 20 50 6Q68 20 88 16Q92 70 50 95Z", color)
    pen.fill("M50 8Q68 21 87 18Q90 69 50 93Z", "black/16")
    pen.line("M22 40Q40 46 50 60Q60 46 78 40M30 62Q42 66 50 78Q58 66 70 62M50 12V92", lighten(color, 0.5))
    pen.sparkle(30, 30)


@symbol("cream")
def bun(pen, color):
    pen.line("M34 22q-6 -8 0 -16M66 22q-6 -8 0 -16", "white", 4)
    pen.body(ellipse(50, 78, 46, 14), "jade")
    pen.body("M50 24Q56 30 66 33Q88 44 86 64Q84 82 50 82T14 64Q12 44 34 33Q44 30 50 24Z", color)
    pen.line("M46 33Q34 40 31 52M50 34V52M54 33Q66 40 69 52", "brown/50", 3)
