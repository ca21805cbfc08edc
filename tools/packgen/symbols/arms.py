"""Weapons, clothes and charms."""

from packgen.draw import circle, ellipse, polar, polygon
from packgen.palette import darken, lighten
from packgen.symbols.pen import symbol


@symbol("silver")
def sword(pen, color):
    pen.turned(45)
    pen.body("M50 -12L60 4 58 70H42L40 4Z", color)
    pen.fill("M50 -8L58 4 56 68H50Z", "navy/22")
    pen.box(45, 74, 10, 24, "crimson")
    pen.line("M45 83l10 -3M45 90l10 -3")
    pen.body("M28 64Q38 70 50 64Q62 70 72 64Q72 78 50 79Q28 78 28 64Z", "gold")
    pen.disc(50, 101, 7, "gold")
    pen.disc(50, 71, 4.5, "jade")


@symbol("silver")
def swords(pen, color):
    pen.add("sword", color=color, flip=True)
    pen.add("sword", color=color)


@symbol("silver")
def glaive(pen, color):
    pen.turned(40)
    pen.rod("M50 20V106", "crimson", 6)
    pen.box(50, 27, 18, 9, "gold")
    pen.body("M66 6Q92 32 66 58Q70 46 62 40V24Q70 18 66 6Z", color)
    pen.body("M46 26L26 32 46 40Z", color)
    pen.body("M50 -14L59 8 53 22H47L41 8Z", color)
    pen.box(43, 20, 14, 24, "gold")


@symbol("sky")
def staff(pen, color):
    pen.turned(38)
    pen.rod("M50 36V106", "wood", 7)
    pen.body("M36 -4Q14 28 44 42H56Q86 28 64 -4Q76 26 50 31Q24 26 36 -4Z", "gold")
    pen.disc(50, 12, 14, color)
    pen.box(42, 42, 16, 8, "gold")
    pen.sparkle(45, 8, 8)


@symbol("pink")
def fan(pen, color):
    for rib in range(6):
        left, right = -60 + rib * 20, -40 + rib * 20
        corners = [(50, 80), polar(50, 80, 54, left), polar(50, 80, 62, left + 10), polar(50, 80, 54, right)]
        pen.body(polygon(corners), lighten(color, 0.35 * (rib % 2)))
    pen.body("M50 84L26 66Q50 40 74 66Z", "wood")
    pen.line("M50 80L40 58M50 80V54M50 80L60 58")
    pen.rod("M50 84q0 8 8 10", "red", 4)
    pen.disc(50, 80, 5, "gold")


@symbol("bronze")
def gauntlet(pen, color):
    pen.body("M22 34H82V52Q80 66 70 72H34Q22 62 22 50Z", color)
    for finger in range(4):
        x = 22 + finger * 15
        pen.body(f"M{x + 3} 22l4.5 -15 4.5 15Z", "silver")
        pen.box(x, 19, 15, 27, color, 7)
    pen.body("M14 46Q14 38 24 40L50 46Q56 56 46 59L28 60Q16 58 14 46Z", lighten(color, 0.15))
    pen.body("M31 68H73L78 92H26Z", "crimson")
    pen.disc(52, 80, 6, "gold")


@symbol("wood")
def bow(pen, color):
    pen.turned(45)
    pen.line("M2 62H98", "cream", 2.5)
    pen.rod("M0 58Q10 66 16 52Q50 6 84 52Q90 66 100 58", color)
    pen.rod("M50 10V94", "sand", 3)
    pen.body("M50 -6L59 14H41Z", "silver")
    pen.body("M50 76L59 86V102L50 94 41 102V86Z", "red")


@symbol("blue")
def robe(pen, color):
    for _ in pen.both_sides():
        pen.body("M36 12Q16 18 4 58L22 68 36 42Z", darken(color, 0.12))
        pen.body("M6 52L25 62 21 70 3 60Z", "cream")
    pen.body("M36 11H64L68 52 78 90Q50 98 22 90L32 52Z", color)
    pen.body("M38 10H62L50 30Z", darken(color, 0.5))
    pen.rod("M39 12L52 32M61 12L42 50", "cream", 4)
    pen.body("M44 58H56L59 86 50 91 41 86Z", "crimson")
    pen.box(30, 49, 40, 11, "gold")


@symbol("steel")
def armor(pen, color):
    pen.body("M28 66H72L80 90Q50 98 20 90Z", "crimson")
    pen.body("M26 16L38 12Q50 26 62 12L74 16 76 46 70 68H30L24 46Z", color)
    for _ in pen.both_sides():
        pen.body("M4 50Q2 34 16 28L27 44Z", darken(color, 0.1))
        pen.body("M5 36Q8 12 32 14L28 38Z", "gold")
        pen.line("M40 72L37 93")
    pen.box(27, 62, 46, 10, "brown")
    pen.disc(50, 42, 12, "gold")
    pen.disc(50, 42, 6, "red")


@symbol("steel")
def helmet(pen, color):
    pen.body("M48 26Q38 2 62 4Q80 6 84 26Q70 14 56 26Z", "red")
    pen.body("M22 56H78V84H22Z", "night")
    for _ in pen.both_sides():
        pen.body("M18 56L8 86Q24 98 36 90L33 58Z", darken(color, 0.1))
    pen.body("M17 60Q16 24 50 22Q84 24 83 60Z", color)
    pen.body("M14 54Q50 46 86 54V64L58 62 50 76 42 62 14 64Z", "gold")
    pen.disc(50, 52, 7, "jade")
    pen.shine("M28 44Q31 34 40 31")


@symbol("wood")
def boots(pen, color):
    for x, y, shade in ((42, 8, 0.22), (14, 20, 0)):
        pen.body(f"M{x} {y + 8}h28l-1 34q26 4 26 24h-53q3 -28 0 -58Z", darken(color, shade))
        pen.box(x - 2, y + 63, 57, 8, darken("sand", shade))
        pen.box(x - 4, y, 36, 15, darken("cream", shade), 5)
        pen.box(x + 1, y + 32, 27, 8, darken("gold", shade))


@symbol("jade")
def amulet(pen, color):
    pen.rod("M50 40Q14 16 34 7Q50 2 66 7Q86 16 50 40", "red", 3)
    pen.body("M46 78H54L60 97H40Z", "red")
    pen.disc(50, 57, 26, "gold")
    pen.disc(50, 57, 18, color)
    pen.line("M50 57a3 3 0 0 1 6 0a7 7 0 0 1 -14 0a10 10 0 0 1 12 -10", darken(color, 0.5))
    pen.sparkle(36, 44)


@symbol("red")
def ring(pen, color):
    pen.rod(circle(50, 62, 27), "gold", 9)
    pen.add("gem", 50, 27, 0.52, color)


@symbol("blue")
def shield(pen, color):
    pen.body("M50 5Q68 17 88 16Q92 74 50 96Q8 74 12 16Q32 17 50 5Z", "gold")
    pen.body("M50 16Q64 25 78 25Q78 68 50 85Q22 68 22 25Q36 25 50 16Z", color)
    pen.fill("M50 16Q64 25 78 25Q78 68 50 85Z", "black/15")
    pen.body("M50 32L63 49 50 68 37 49Z", "cream")


@symbol("ice")
def spirit(pen, color):
    pen.body("M56 4Q50 20 66 30Q86 42 82 66Q78 92 50 93Q20 92 18 64Q18 48 28 38Q30 48 36 46Q28 18 56 4Z", color)
    pen.fill(ellipse(50, 68, 22, 18), "white/55")
    for _ in pen.both_sides():
        pen.fill(ellipse(40, 65, 3.5, 6), "navy")
    pen.line("M46 77q4 4 8 0", "navy")


@symbol("purple")
def orb(pen, color):
    pen.body("M32 72H68L78 93H22Z", "gold")
    pen.disc(50, 43, 36, color)
    pen.line("M48 46a5 5 0 0 1 10 0a11 11 0 0 1 -22 0a18 18 0 0 1 34 -6", lighten(color, 0.6), 4)
    pen.sparkle(33, 25, 12)


@symbol("gold")
def crown(pen, color):
    pen.body("M16 74L8 30 32 48 50 18 68 48 92 30 84 74Z", color)
    pen.box(14, 70, 72, 14, color, 5)
    for x, y in ((9, 28), (50, 16), (91, 28)):
        pen.disc(x, y, 6, "cream")
    pen.body("M50 44L58 55 50 66 42 55Z", "red")


@symbol("gold")
def bell(pen, color):
    pen.turned(14)
    pen.rod(circle(50, 14, 7), "red", 4)
    pen.disc(50, 84, 9, "bronze")
    pen.body("M50 18Q72 18 74 50Q75 66 86 74Q88 82 50 82Q12 82 14 74Q25 66 26 50Q28 18 50 18Z", color)
    pen.line("M24 62Q50 68 76 62M27 54Q50 60 73 54")
    pen.shine("M35 44Q36 30 44 27")


@symbol("ice")
def mirror(pen, color):
    pen.body(polygon(polar(50, 50, 47, 22.5 + 45 * corner) for corner in range(8)), "bronze")
    for corner in range(8):
        pen.dot(*polar(50, 50, 36, 45 * corner), 3, "yellow")
    pen.disc(50, 50, 28, color)
    pen.shine("M36 52L52 36M46 60L62 44")


@symbol("red")
def charm(pen, color):
    pen.turned(12)
    pen.box(27, 5, 46, 90, "yellow")
    pen.line("M33 11H67V89H33Z", color, 1.8)
    pen.line(circle(50, 26, 8) + "M40 42H60L42 54H58L44 66H56M50 36V82", color, 3.5)
