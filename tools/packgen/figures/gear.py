"""Things that people hold, drawn upright around the grip."""

from packgen.figures.pen import GOLD, LEATHER, STEEL, WHITE, WOOD, box, oval, shaded, star
from packgen.palette import lighten


def _blade(pen, contour, ridge, color=STEEL):
    with pen.patterned(contour, color, 1):
        pen.flat(ridge, shaded(color, 0.3))


def sword(pen, accent):
    _blade(pen, "-4.5,-8! -5,-50! 0,-62! 5,-50! 4.5,-8!", box(-6, -62, 0, -8))
    pen.rod("0,-6 0,9", LEATHER, 3.4)
    pen.solid("-12,-13! -6,-11 6,-11 12,-13! 9,-6 0,-4 -9,-6", GOLD, 1.2)
    pen.gem(0, -8, 2.8, accent)
    pen.gem(0, 11, 2.8, GOLD)


def sabre(pen, accent):
    _blade(pen, "-3,-8! -4,-30 -11,-56! 3,-47 8,-30 4,-8!", "-12,-58! -2,-42 1,-28 0,-8! -12,-8!")
    pen.rod("0,-6 0,9", accent, 3.4)
    pen.solid(oval(0, -7, 8, 2.8), GOLD, 1)


def axe(pen, accent):
    pen.rod("0,20 0,-58", WOOD, 4)
    for side in (1, -0.62):
        with pen.at(0, -44, 0, side), pen.patterned("2,-6! 11,-9 18,-19! 26,0 18,19! 11,9 2,6!", STEEL, 1.5):
            pen.line("18,-19 25,0 18,19", WHITE, 7)
    pen.solid(box(-4.5, -53, 4.5, -35), GOLD, 1.4)
    pen.gem(0, -44, 3, accent)


def glaive(pen, accent):
    pen.rod("0,30 0,-48", shaded(accent, 0.4), 3.4)
    _blade(pen, "-3,-48! -4,-60! -9,-64! -4,-67! -7,-88! 7,-76 11,-60 4,-48!", "-9,-90! 1,-72 2,-48! -12,-48!")
    pen.solid("0,-46! 8,-38 8,-27! 3,-33! 0,-26! -3,-37", accent, 1.2)
    pen.solid(oval(0, -47, 6, 3), GOLD, 1)


def spear(pen, accent):
    pen.rod("0,36 0,-62", WOOD, 3.2)
    pen.solid("0,-63! 7,-55 6,-46! 0,-51! -6,-46! -7,-55", accent, 1.2)
    _blade(pen, "0,-60! -6,-68! 0,-88! 6,-68!", box(-7, -88, 0, -60))


def orb_staff(pen, accent):
    pen.rod("0,34 0,-42", WOOD, 3.4)
    pen.glow(1, -56, 21, accent, 0.6)
    pen.solid("0,-40! -12,-47 -14,-61 -5,-72! -9,-60 -6,-50 2,-47 10,-50 14,-58! 12,-46", GOLD, 1.2)
    pen.gem(1, -58, 7, accent)


def lotus_staff(pen, accent):
    pen.rod("0,34 0,-44", "#f3e6c8", 3)
    pen.glow(0, -56, 22, accent, 0.6)
    for turn in (-68, 68, -34, 34, 0):
        with pen.at(0, -45, turn):
            pen.solid("0,0! -5.5,-10 0,-21! 5.5,-10", lighten(accent, 0.45 - abs(turn) / 170), 1.4)
    pen.gem(0, -45, 3.2, GOLD)


def cane(pen, accent):
    pen.rod("0,38 1,0 -1,-24 3,-37 12,-37 13,-28", WOOD, 3.8)
    pen.solid(oval(13, -14, 5.5, 6), accent)
    pen.solid(oval(13, -22, 3.6), accent, 1)


def bamboo(pen, accent):
    pen.rod("0,32 0,-58", accent, 5)
    for y in (20, -16, -34, -50):
        pen.rod(f"-3,{y} 3,{y}", lighten(accent), 1.4)
    pen.solid("2,-50! 10,-61 23,-62! 14,-52", accent, 1)


def hammer(pen, _accent):
    pen.rod("0,10 0,-32", WOOD, 4)
    with pen.patterned("-13,-43! 13,-43! 15,-35! 13,-27! -13,-27! -15,-35!", "#8e99a8"):
        pen.flat(box(-3, -44, 3, -26), GOLD)


def club(pen, _accent):
    for spike in ("6,-38! 17,-38! 8,-29!", "-7,-36! -16,-32! -6,-27!", "-3,-45! 1,-55! 5,-44!"):
        pen.solid(spike, STEEL, 1)
    pen.solid("-2.5,9! -4,-14 -9,-36 0,-47 9,-37 4,-14 2.5,9!", WOOD)


def bow(pen, accent):
    pen.line("-11,-35 -11,35", WHITE, 1)
    pen.rod("-12,-38 -9,-30 1,-17 1,0 1,17 -9,30 -12,38", WOOD, 3.4)
    pen.rod("-16,0 20,0", accent, 1.2)
    pen.solid("19,-4! 29,0! 19,4!", STEEL, 1)


def fishing_rod(pen, accent):
    pen.line("18,-70 21,-34", WHITE, 1)
    pen.rod("0,14 1,-30 8,-56 18,-70", "#c9a25a", 2.2)
    pen.solid("21,-35! 27,-25 22,-13! 27,-6! 15,-6! 20,-13! 15,-25", accent, 1.6)
    pen.flat(oval(22, -28, 1.2), LEATHER)


def scroll(pen, accent):
    with pen.patterned(box(-2, -22, 17, 6), "#f8ecc9", 1.5):
        for y in (-15, -10, -5, 0):
            pen.line(f"4,{y} 13,{y}", LEATHER, 1)
    pen.rod("-3,-23 18,-23", accent, 3.4)
    pen.rod("-3,7 18,7", accent, 3.4)


def basket(pen, accent):
    pen.rod("-10,14 -7,2 0,-1 7,2 10,14", WOOD, 2)
    for x, turn in ((-6, -30), (6, 35), (0, 0)):
        with pen.at(x, 16, turn):
            pen.solid("0,0! -4,-7 0,-14! 4,-7", accent, 1)
    with pen.patterned("-14,13! 14,13! 10,27 -10,27", "#d6a55a"):
        pen.line("-14,18 14,18! 14,23! -14,23", WOOD, 1)


def mug(pen, _accent):
    with pen.patterned(box(3, -11, 18, 8), WOOD):
        pen.line("2,-5 19,-5! 19,4! 2,4", STEEL, 2)
    pen.solid("1,-11 4,-17 10,-16 16,-18 20,-12 16,-8 9,-10 4,-8", WHITE, 1.4)


def parcel(pen, accent):
    with pen.patterned(box(-3, -21, 20, 0), accent):
        pen.flat(box(6, -22, 11, 1), GOLD)
    pen.solid("8.5,-21! 1,-29 -1,-23! 8.5,-21! 18,-23! 16,-29", GOLD, 1)


def lantern(pen, accent):
    pen.rod("0,6 3,-18 16,-26 17,-18", LEATHER, 2)
    pen.glow(17, -7, 22, accent, 0.7)
    pen.solid(oval(17, -7, 8, 10), lighten(accent))
    pen.rod("13,-17 21,-17", LEATHER, 2)
    pen.rod("13,3 21,3", LEATHER, 2)


def pinwheel(pen, accent):
    pen.rod("0,6 0,-28", WOOD, 1.8)
    pen.solid(star(0, -30, 14, 5, 4, 20), accent, 2)
    pen.gem(0, -30, 2.4, GOLD)


def shield(pen, color, trim):
    contour = "0,-16! 14,-12! 12,6 0,19! -12,6 -14,-12!"
    with pen.patterned(contour, color):
        pen.line(contour, trim, 6, closed=True)
    pen.solid(star(0, 0, 8, 3, 4), trim, 1)


# Each thing's drawing, its forward lean at rest, and the way it is used in a fight.
HELD = {
    "sword": (sword, 32, "swing"), "sabre": (sabre, 36, "swing"), "axe": (axe, 28, "swing"),
    "glaive": (glaive, 17, "swing"), "spear": (spear, 9, "swing"), "bamboo": (bamboo, 18, "swing"),
    "hammer": (hammer, 30, "swing"), "club": (club, 32, "swing"), "bow": (bow, 6, "shoot"),
    "orbStaff": (orb_staff, 14, "cast"), "lotusStaff": (lotus_staff, 15, "cast"), "cane": (cane, 6, "cast"),
    "fishingRod": (fishing_rod, 16, "swing"), "scroll": (scroll, 6, "cast"), "basket": (basket, 0, "cast"),
    "mug": (mug, 0, "cast"), "parcel": (parcel, 0, "cast"), "lantern": (lantern, 4, "cast"),
    "pinwheel": (pinwheel, 28, "cast"),
}
