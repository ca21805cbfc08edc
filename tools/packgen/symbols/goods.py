"""Money, treasure, medicine, tools and papers."""

from packgen.draw import circle, ellipse, rect
from packgen.palette import darken, lighten
from packgen.symbols.pen import symbol


@symbol("bronze+15")
def coin(pen, color):
    pen.disc(50, 50, 43, color)
    pen.line(circle(50, 50, 33), darken(color, 0.35), 3)
    pen.box(39, 39, 22, 22, darken(color, 0.6), 2)
    pen.line("M45 27h10M45 73h10M27 45v10M73 45v10", darken(color, 0.4), 4)
    pen.sparkle(26, 24, 13)


@symbol("bronze+15")
def coins(pen, color):
    for x, count in ((34, 6), (66, 4)):
        for level in range(count):
            y = 74 - level * 11
            pen.body(f"M{x - 23} {y}v9a23 9 0 0 0 46 0v-9Z", darken(color, 0.1))
            pen.body(ellipse(x, y, 23, 9), lighten(color, 0.2))
    pen.add("coin", 52, 73, 0.52, color)


@symbol("gold")
def ingot(pen, color):
    pen.body("M5 36Q50 26 95 36L70 62H30Z", darken(color, 0.25))
    pen.body(ellipse(50, 42, 24, 23), color)
    pen.body("M4 35Q50 68 96 35Q90 66 74 78Q50 86 26 78Q10 66 4 35Z", color)
    pen.shine("M36 34Q40 27 47 26M20 54Q25 66 32 70")


@symbol("gold")
def ingots(pen, color):
    for x, y in ((50, 32), (28, 66), (72, 66)):
        pen.add("ingot", x, y, 0.58, color)
    pen.sparkle(84, 24)


@symbol("red")
def gem(pen, color):
    outline = "M27 16H73L94 41 50 90 6 41Z"
    pen.fill(outline, color)
    for facet, light in (("M27 16L34 41H6Z", 0.4), ("M27 16H50L34 41Z", 0.65), ("M50 16L66 41H34Z", 0.35),
                         ("M50 16H73L66 41Z", 0.5), ("M34 41H66L50 90Z", 0.12)):
        pen.fill(facet, lighten(color, light))
    pen.fill("M66 41H94L50 90Z", darken(color, 0.35))
    pen.line(outline, darken(color, 0.74), 3)
    pen.sparkle(30, 28, 13)


@symbol("sky")
def crystal(pen, color):
    for outline in ("M36 88L10 56 10 36 28 42 50 80Z", "M62 88L88 62 92 40 72 46 50 80Z"):
        pen.body(outline, darken(color, 0.12))
    pen.body("M40 90L32 28 50 4 68 28 60 90Z", color)
    pen.fill("M50 7L66 28 59 88H51L53 32Z", "navy/25")
    pen.body("M20 94L28 82 46 86 66 80 80 94Z", "slate")
    pen.sparkle(41, 30)


@symbol("silver")
def ore(pen, color):
    pen.body("M8 68L20 32 48 16 78 26 94 62 76 86 30 88Z", "slate+15")
    pen.line("M20 32L40 50 34 86M40 50L70 52 78 27M70 52L78 84", "ink/35")
    for nugget in ("M42 28L58 24 64 38 48 43Z", "M46 62L62 60 64 76 48 78Z", "M17 58L27 50 33 64 22 71Z",
                   "M74 46L84 50 84 62 76 60Z"):
        pen.body(nugget, color)
    pen.sparkle(58, 27)


@symbol("red")
def potion(pen, color):
    pen.box(41, 4, 18, 16, "tan")
    pen.body("M40 20H60V34A31 31 0 1 1 40 34Z", "ice")
    pen.body("M25 56Q38 50 50 56T75 56A26 26 0 1 1 25 56Z", color)
    pen.box(35, 16, 30, 8, "gold", 4)
    pen.dot(58, 70, 4, "white/55")
    pen.dot(48, 78, 2.5, "white/55")
    pen.shine("M29 58Q31 47 39 43")


@symbol("orange")
def pill(pen, color):
    pen.body("M8 68Q50 56 92 68Q82 92 50 92Q18 92 8 68Z", "jade")
    pen.disc(50, 45, 31, color)
    pen.line("M24 54Q38 40 50 52T77 46", "yellow", 4)
    pen.sparkle(37, 29, 12)


@symbol("orange")
def gourd(pen, color):
    pen.turned(16)
    pen.box(44, 1, 12, 14, "wood")
    pen.body("M41 42A17 17 0 1 1 59 42A28 28 0 1 1 41 42Z", color)
    pen.rod("M39 43H61Q76 42 80 58M61 43Q68 52 66 62", "red", 4)
    pen.shine("M30 68Q31 57 39 53")


@symbol("red")
def scroll(pen, color):
    pen.turned(-10)
    pen.box(18, 24, 64, 52, "parchment", 0)
    pen.line("M33 38H67M33 48H67M33 58H50", "brown/70", 3)
    pen.box(56, 57, 11, 11, color, 1)
    for _ in pen.both_sides():
        pen.rod("M16 12V88", "wood", 5)
        pen.box(8, 19, 16, 62, color, 4)


@symbol("blue")
def book(pen, color):
    pen.turned(-8)
    pen.box(22, 14, 62, 78, "cream", 4)
    pen.box(16, 8, 62, 78, color, 4)
    pen.line("M27 9V85M17 22H27M17 39H27M17 56H27M17 73H27", "cream", 2.2)
    pen.box(50, 17, 19, 44, "parchment", 1)
    pen.line("M56 27h7M56 36h7M56 45h7M59 24v28", "ink", 2)


@symbol("red")
def letter(pen, color):
    pen.box(7, 22, 86, 58, "parchment", 5)
    pen.line("M10 77L40 50M90 77L60 50", "brown/50")
    pen.body("M8 24H92L50 60Z", "cream")
    pen.disc(50, 56, 10, color)


@symbol("red")
def ticket(pen, color):
    pen.turned(-18)
    pen.body("M6 26H94V42A8 8 0 0 0 94 58V74H6V58A8 8 0 0 0 6 42Z", color)
    pen.line(rect(21, 33, 58, 34, 3), "yellow", 2)
    pen.add("star", scale=0.32)


def _chest_box(pen, color):
    pen.box(11, 50, 78, 39, color)
    pen.line("M12 70H88", "ink/30")
    for _ in pen.both_sides():
        pen.box(18, 50, 11, 39, "gold", 1)


@symbol("wood")
def chest(pen, color):
    _chest_box(pen, color)
    pen.body("M8 52V42Q8 17 30 17H70Q92 17 92 42V52Z", lighten(color, 0.1))
    for _ in pen.both_sides():
        pen.body("M18 52V40Q18 22 27 17H37Q29 24 29 40V52Z", "gold")
    pen.box(40, 42, 20, 23, "gold", 5)
    pen.line("M50 51v7", "ink", 5)


@symbol("wood")
def chest_open(pen, color):
    pen.body("M12 52L17 12Q50 4 83 12L88 52Z", color)
    pen.body("M21 50L24 19Q50 13 76 19L79 50Z", "crimson-25")
    for x, y in ((26, 48), (74, 48), (40, 42), (60, 41)):
        pen.disc(x, y, 11, "yellow")
    pen.add("gem", 50, 40, 0.3, "jade")
    _chest_box(pen, color)
    pen.box(42, 50, 16, 14, "gold")
    pen.sparkle(70, 28, 13)


@symbol("red")
def gift(pen, color):
    pen.box(17, 46, 66, 46, color)
    pen.box(11, 33, 78, 18, lighten(color, 0.12))
    pen.box(42, 33, 16, 59, "gold", 1)
    for _ in pen.both_sides():
        pen.body("M50 33Q36 0 22 12Q12 32 50 33Z", "gold")
    pen.disc(50, 30, 7, "gold")


@symbol("tan")
def pouch(pen, color):
    pen.body("M38 32L26 10Q38 14 42 8Q50 14 58 8Q62 14 74 10L62 32Z", color)
    pen.body("M38 30H62Q92 52 88 76Q84 93 50 93Q16 93 12 76Q8 52 38 30Z", color)
    pen.rod("M36 31H64Q76 32 80 44", "red", 5)
    pen.add("coin", 50, 65, 0.4, "gold")


@symbol("gold")
def key(pen, color):
    pen.turned(-45)
    pen.rod("M50 38V98M50 80H66M50 94H68", color, 8)
    pen.rod(circle(50, 20, 17), color, 9)


@symbol("steel")
def hammer(pen, color):
    pen.turned(35)
    pen.rod("M50 30V98", "wood", 9)
    pen.box(22, 10, 56, 30, color, 4)
    for _ in pen.both_sides():
        pen.box(16, 7, 12, 36, lighten(color, 0.2), 4)
    pen.box(44, 8, 12, 34, "gold", 2)


@symbol("slate+15")
def anvil(pen, color):
    pen.body("M4 48H90V60Q68 62 66 76L80 86V93H26V86L40 76Q38 66 28 64Q10 60 4 48Z", color)
    pen.add("hammer", 58, 26, 0.6, degrees=-100)
    for x, y, radius in ((18, 34, 10), (12, 16, 6)):
        pen.add("star", x, y, radius / 45, "yellow")


@symbol("bronze")
def cauldron(pen, color):
    pen.add("flame", 50, 24, 0.48, "jade")
    for _ in pen.both_sides():
        pen.rod("M30 76L23 92", color, 8)
        pen.rod("M20 56Q4 50 9 34H16", color, 5)
    pen.body("M22 42H78Q94 82 50 84Q6 82 22 42Z", color)
    pen.box(17, 37, 66, 10, "gold", 5)
    pen.line("M28 68V58H40V66H35M72 68V58H60V66H65M50 57V69", "yellow", 3)


@symbol("tan")
def basket(pen, color):
    pen.rod("M20 52Q20 10 50 10T80 52", color, 5)
    pen.body("M12 52H88L76 90H24Z", color)
    pen.line("M18 66H82M22 78H78M32 54L37 89M50 54V89M68 54L63 89", "ink/40")
    pen.box(8, 47, 84, 10, color, 5)


@symbol("purple")
def cloth(pen, color):
    pen.body("M22 26H76Q72 56 92 78Q66 94 38 84Q22 60 22 26Z", color)
    pen.line("M35 72Q60 82 83 70", "yellow", 4)
    pen.box(12, 16, 72, 26, lighten(color, 0.15), 12)
    pen.body(ellipse(20, 29, 9, 13), darken(color, 0.2))


@symbol("cream")
def dice(pen, color):
    pen.turned(14)
    pen.box(14, 14, 72, 72, color, 15)
    for x, y in ((32, 32), (68, 32), (32, 68), (68, 68)):
        pen.dot(x, y, 7)
    pen.dot(50, 50, 8, "red")


@symbol("gold")
def trophy(pen, color):
    for _ in pen.both_sides():
        pen.rod("M28 20H11Q9 46 34 50", color, 5)
    pen.body("M44 56H56L58 74 68 82H32L42 74Z", color)
    pen.body("M24 9H76Q78 60 50 62Q22 60 24 9Z", color)
    pen.box(25, 80, 50, 13, "crimson")
    pen.add("star", 50, 32, 0.32, "cream")


@symbol("gold")
def medal(pen, color):
    for _ in pen.both_sides():
        pen.body("M18 4H40L60 42H40Z", "red")
    pen.disc(50, 64, 31, color)
    pen.add("star", 50, 64, 0.44, lighten(color, 0.4))


@symbol("red")
def lantern(pen, color):
    pen.rod("M50 4V16M50 80V95M44 86V94M56 86V94", "gold", 3)
    pen.body(ellipse(50, 47, 39, 30), color)
    pen.line(ellipse(50, 47, 25, 30) + ellipse(50, 47, 9, 30), "yellow/70", 2)
    for y in (13, 73):
        pen.box(34, y, 32, 9, "gold")


@symbol("sky")
def hourglass(pen, color):
    pen.body("M26 14H74Q74 40 56 50Q74 60 74 86H26Q26 60 44 50Q26 40 26 14Z", lighten(color, 0.6))
    pen.fill("M34 30H66Q62 42 51 48V68Q66 72 69 84H31Q34 72 49 68V48Q38 42 34 30Z", "orange")
    for y in (6, 84):
        pen.box(18, y, 64, 10, "wood", 5)


@symbol("gold")
def clock(pen, color):
    pen.disc(50, 50, 44, color)
    pen.disc(50, 50, 34, "cream")
    pen.line("M50 21v4M50 75v4M21 50h4M75 50h4", "brown", 3)
    pen.line("M50 31V51L64 59", "ink", 5)


@symbol("red")
def calendar(pen, color):
    pen.box(12, 16, 76, 76, "cream", 8)
    pen.body("M12 38V24Q12 16 20 16H80Q88 16 88 24V38Z", color)
    pen.rod("M32 8V24M68 8V24", "gold", 5)
    pen.add("check", 50, 64, 0.5)
