"""Buildings, maps and people."""

from packgen.draw import polar, polygon
from packgen.palette import darken
from packgen.symbols.pen import symbol


def _roof(pen, y, reach, color):
    pen.body(f"M{50 - reach} {y + 7}Q{62 - reach} {y + 10} {68 - reach} {y}H{32 + reach}"
             f"Q{38 + reach} {y + 10} {50 + reach} {y + 7}Q{46 + reach} {y + 17} {38 + reach} {y + 16}"
             f"H{62 - reach}Q{54 - reach} {y + 17} {50 - reach} {y + 7}Z", color)


@symbol("teal")
def pagoda(pen, color):
    pen.rod("M50 3V14", "gold", 4)
    for y, reach in ((58, 44), (35, 35), (12, 26)):
        pen.box(66 - reach, y + 14, 2 * reach - 32, 22 if y > 50 else 12, "red", 0)
        _roof(pen, y, reach, color)
    pen.fill("M43 93V84Q50 74 57 84V93Z", "yellow")


@symbol("teal")
def gate(pen, color):
    for _ in pen.both_sides():
        pen.box(21, 36, 12, 52, "red", 0)
        pen.box(17, 84, 20, 10, "stone")
    pen.box(14, 46, 72, 8, "red")
    _roof(pen, 24, 48, color)
    _roof(pen, 8, 30, color)
    pen.box(39, 38, 22, 18, "gold")


@symbol("red")
def shop(pen, color):
    pen.box(16, 36, 68, 54, "brown", 0)
    pen.add("ingot", 50, 60, 0.36)
    pen.box(11, 69, 78, 22, "tan")
    for stripe in range(5):
        top, low = 18 + stripe * 12.8, 5 + stripe * 18
        pen.body(f"M{top} 12h12.8L{low + 18} 38a9 9 0 0 1 -18 0Z", "cream" if stripe % 2 else color)


@symbol("parchment")
def chart(pen, color):
    pen.body("M6 22L35 13 65 22 94 13V78L65 87 35 78 6 87Z", color)
    pen.fill("M12 50Q24 26 42 34T70 30Q90 30 86 54T58 70Q44 60 30 72T12 50Z", "green/75")
    pen.fill("M35 14L65 23V86L35 77Z", "brown/20")
    pen.line("M22 60h4M33 55l3 -2M44 51h4M55 54l3 1", "crimson", 3.5)
    pen.rod("M67 39L81 53M81 39L67 53", "red", 4)


@symbol("red")
def flag(pen, color):
    pen.body("M24 14Q42 6 58 16T92 18L80 38 92 58Q74 66 58 56T24 56Z", color)
    pen.add("star", 52, 35, 0.27)
    pen.rod("M22 10V94", "wood", 5)
    pen.disc(22, 9, 6, "gold")


@symbol("red")
def formation(pen, color):
    pen.box(7, 7, 86, 86, "sand", 10)
    pen.line("M36 9V91M64 9V91M9 36H91M9 64H91", "brown/60")
    for x, y, piece in ((22, 22, "blue"), (22, 78, "blue"), (50, 50, "jade"), (78, 22, color), (78, 78, color)):
        pen.disc(x, y, 11, piece)


@symbol("red")
def wheel(pen, color):
    pen.disc(50, 53, 43, "gold")
    for index, paint in enumerate([color, "cream", "jade", "cream", "blue", "cream", "purple", "cream"]):
        pen.fill(polygon([(50, 53), *(polar(50, 53, 35, 45 * index + step) for step in range(0, 46, 15))]), paint)
    pen.disc(50, 53, 9, "gold")
    pen.body("M39 4H61L50 28Z", color)


@symbol("blue")
def person(pen, color):
    pen.body("M12 94Q12 62 50 60Q88 62 88 94Z", color)
    pen.rod("M38 65L52 82M62 65L44 91", "cream", 4)
    pen.disc(50, 12, 9, "brown-30")
    pen.disc(50, 42, 24, "skin")
    pen.body("M25 44Q20 15 50 15T75 44Q62 40 55 29Q44 41 25 44Z", "brown-30")
    for _ in pen.both_sides():
        pen.dot(41, 48, 3.2)
    pen.line("M45 57q5 4 10 0")


@symbol("blue")
def friends(pen, color):
    pen.add("person", 68, 44, 0.74, "pink-10", flip=True)
    pen.add("person", 35, 56, 0.8, color)


@symbol("red")
def merchant(pen, color):
    pen.body("M8 95Q8 58 50 56Q92 58 92 95Z", color)
    pen.disc(50, 42, 24, "skin")
    for _ in pen.both_sides():
        pen.box(6, 19, 24, 9, darken(color, 0.2), 5)
        pen.line("M36 42q4 -5 8 0", "ink")
        pen.fill("M50 49Q38 48 32 60Q44 59 50 53Z", "ink")
    pen.body("M26 32Q24 5 50 5T74 32Z", color)
    pen.box(24, 25, 52, 8, "gold")
    pen.disc(50, 20, 6, "jade")
    pen.add("ingot", 50, 80, 0.46)


@symbol("skin")
def hand(pen, color):
    pen.body("M34 50V12A8 8 0 0 1 50 12V36Q60 30 63 40Q73 35 76 45Q87 42 87 54Q88 72 77 82H39Q26 72 14 54Q14 42 25 47"
             "L34 57Z", color)
    pen.line("M50 38V50M63 41V52M76 46V55", "ink/45")
    pen.box(35, 80, 46, 15, "red")
