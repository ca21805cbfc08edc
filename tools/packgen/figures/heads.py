"""People's heads, drawn around their centre: faces, hair, beards and hats."""

from packgen.figures import faces
from packgen.figures.pen import GOLD, INK, LEATHER, STEEL, WHITE, oval, shaded, star
from packgen.figures.rig import FIERCE, HURT
from packgen.palette import lighten, mix

SKIN = "#ffdcbc"
FACE = "0,-26 21,-19 28,-1 26,14 17,23 5,26 -12,23 -25,12 -28,-4 -20,-20"
_DOME = "-31,-4 -26,-23 -3,-33 21,-27 31,-9"

FRINGES = {
    "spiky": "-24,14! -31,4 -39,3! -33,-7! -42,-16! -30,-21! -33,-34! -17,-31! -11,-44! 0,-33! 14,-41! 17,-29! "
             "33,-29! 29,-18! 37,-7! 29,-7! 27,2! 20,-11! 13,-1! 7,-12! -3,-2! -7,-12! -17,0! -20,-3!",
    "swept": "-24,14! -32,-2 -29,-22 -14,-32! -12,-39! -2,-34 20,-30 32,-14 31,4! 24,-6 18,-16! 12,-6 2,1! 4,-10! "
             "-6,-3 -15,0! -14,-6! -20,3",
    "bangs": f"-20,25! -29,13 {_DOME} 31,8 26,21! 26,4 23,-8! 19,-3! 13,-4! 10,-13! 7,-3! -3,-3! -7,-12! -10,-2! "
             "-17,-2! -18,10",
    "parted": f"-21,27! -29,13 {_DOME} 32,8 27,24! 26,4 19,-7 9,-18! -1,-7 -16,1! -18,13",
    "short": f"-23,12! {_DOME} 28,-2! 23,-13! 14,-10! 9,-16! 0,-10! -6,-15! -16,-8! -19,3!",
    "tonsure": "-22,13! -32,6 -33,-8 -25,-17! -20,-6",
}

# Hair that hangs behind the body and sways: where it is rooted on the head, and its contours.
TRESSES = {
    "long": ((0, -10), ["-28,-8 0,-20 28,-6 31,22 26,48! 17,42! 4,50! -10,45! -22,56! -27,47! -38,48! -34,22"]),
    "bob": ((0, -10), ["-29,-8 0,-20 30,-6 34,18 27,34! 0,32 -26,36! -35,20"]),
    "ponytail": ((-22, -24), ["4,2! -3,-11 -17,-11 -27,5 -26,28 -35,46! -20,41! -19,52! -8,32 -7,12"]),
    "twintails": ((0, -18), ["-24,-4! -38,-6 -47,10 -45,32 -38,50! -33,34 -29,14",
                             "22,-6! 35,-6 42,10 40,28 34,44! 30,30 26,12"]),
    "bun": ((-8, -30), [oval(0, -5, 12, 11)]),
    "buns": ((0, -24), [oval(-24, -3, 11), oval(23, -5, 10)]),
}


def tresses(pen, look):
    for contour in TRESSES[look["tresses"]][1]:
        pen.solid(contour, shaded(look.get("tressColor") or look["hair"], 0.14), 4)


def _fringe(pen, look):
    hair = look["hair"]
    with pen.patterned(FRINGES[look.get("fringe", "short")], hair):
        pen.flat("-19,-18! -9,-25 5,-27 21,-20! 14,-20! 11,-17! 6,-22! 0,-18! -4,-22! -11,-17! -13,-20!",
                 lighten(hair, 0.55), 0.65)
        for strand in ("-7,-12 -8,-19", "-23,-2 -23,-13", "21,-9 20,-15"):
            pen.line(strand, shaded(hair, 0.5), 1)


def _straw_hat(pen, color, trim):
    with pen.patterned("-46,-10! -20,-27 0,-46! 22,-28 47,-13! 24,-9 -16,-7", color):
        for x in range(-36, 44, 13):
            pen.line(f"0,-46 {x},-6", shaded(color, 0.4), 0.9)
        pen.line("-22,-27 0,-24 24,-28", trim, 3.5)


def _wizard_hat(pen, color, trim):
    pen.solid("-45,-9! -24,-24 20,-27 45,-16! 22,-10 -16,-7", shaded(color, 0.15))
    with pen.patterned("-24,-19! -17,-38 -19,-50! -33,-47! -20,-60 -2,-59 12,-42 23,-22! 0,-17", color):
        pen.line("-25,-22 0,-20 24,-25", trim, 7)
    pen.solid(star(5, -37, 6.5, 3, 5), trim, 1)


def _helm(pen, color, trim):
    with pen.patterned("-19,21! -31,15! -32,-8 -23,-27 0,-34 22,-27 31,-8! 31,-4! 14,-7! 8,-1! 2,-7! -17,-3!", color):
        pen.line("-33,-4 -17,-7! 2,-10! 8,-6! 14,-10! 32,-8", trim, 4.5)
        pen.line("10,-27 19,-22 23,-16", WHITE, 2.6, 0.7)
    pen.gem(-24, 4, 3.4, trim)


def _plumed_helm(pen, color, trim):
    pen.solid("5,-31! 5,-44 -10,-51 -30,-43 -42,-22! -31,-29! -31,-22! -17,-32", trim)
    _helm(pen, color, GOLD)


def _horns(pen, color):
    for side, x in ((1, -21), (-0.85, 20)):
        with pen.at(x, -21, 0, side, 1):
            pen.solid("6,-4! -6,-10 -9,-27! -17,-13 -14,0 -2,6!", color)


def _horned_helm(pen, color, trim):
    _horns(pen, "#f1e4c4")
    _helm(pen, color, trim)


def _hood(pen, color, trim):
    opening = "25,20! 27,0 19,-12 7,-17! -8,-11 -19,3 -16,19 2,28!"
    pen.solid(f"-10,32 -31,22 -35,-2 -33,-22 -37,-37! -14,-36 10,-34 28,-20 34,3 {opening}", color, 4)
    pen.rod(opening, trim, 2.2)


def _crown(pen, color, trim):
    pen.solid("-23,-17! -30,-44! -17,-32! -11,-50! -2,-34! 8,-52! 14,-34! 28,-45! 24,-19! 0,-16", color)
    pen.gem(6, -25, 4.4, trim)


def _headband(pen, color, trim):
    pen.solid("-29,-9! -41,-14 -53,-7! -42,-5! -49,6! -37,1", color)
    pen.solid("-31,-13! 0,-19 30,-16! 31,-9! 0,-12 -31,-5!", color, 1.5)
    pen.gem(8, -15, 4, trim)


def _circlet(pen, color, trim):
    pen.rod("-29,-13 -8,-19 9,-14! 19,-19 29,-16", color, 2)
    pen.solid("-26,-11! -38,-18 -43,-34! -34,-28! -33,-37! -24,-23", WHITE, 1.5)
    pen.gem(9, -14, 3.8, trim)


def _kerchief(pen, color, trim):
    pen.solid("-28,-4! -42,-9 -48,0! -38,2! -40,13! -31,7", color)
    with pen.patterned("-31,1! -30,-20 -4,-34 22,-28 31,-10! 4,-14 -16,-9", color):
        for x, y in ((-20, -17), (-7, -26), (5, -19), (17, -24)):
            pen.flat(oval(x, y, 2.2), trim)


def _feathered_cap(pen, color, trim):
    pen.solid("-12,-26! -18,-44 -40,-52! -34,-36", trim)
    pen.solid("-32,-11! -25,-29 -2,-38 20,-30 28,-19! 0,-13", color)
    pen.solid("-33,-8! -33,-20! -4,-19 26,-21! 41,-14! 4,-11", shaded(color, 0.2))


def _scholar_cap(pen, color, trim):
    pen.solid("-22,-24! -44,-20 -46,-13! -24,-16!", color)
    with pen.patterned("-27,-13! -24,-33! -17,-34! -15,-46! 13,-46! 16,-35! 23,-34! 27,-16! 0,-14", color):
        pen.line("-28,-17 0,-18 28,-20", trim, 3)
    pen.gem(7, -27, 3.6, trim)


def _blossom(pen, color, trim):
    pen.solid("-20,-20! -34,-22 -40,-10! -28,-11", trim)
    pen.flower(-21, -21, 10, color)
    pen.flower(-8, -29, 6, lighten(color))


HATS = {"straw": _straw_hat, "wizard": _wizard_hat, "helm": _helm, "plumed": _plumed_helm, "horned": _horned_helm,
        "hood": _hood, "crown": _crown, "band": _headband, "circlet": _circlet, "kerchief": _kerchief,
        "cap": _feathered_cap, "scholar": _scholar_cap, "blossom": _blossom}

BEARDS = {
    "long": "-14,15! -3,19 7,17 17,18 25,13! 21,30 12,42 5,52! -2,40 -11,30",
    "full": "-23,6! -14,15 -2,17 7,15 17,16 27,9! 27,22 20,31! 15,30! 7,36! 0,31! -7,33! -19,22",
    "moustache": None,
}


def _beard(pen, look):
    if BEARDS[look["beard"]]:
        pen.solid(BEARDS[look["beard"]], look["hair"])
        pen.line("4,24 7,25 10,24", INK, 1.3)
    pen.solid("7,15! 14,15 22,22! 13,22 7,19! 0,22 -10,22! -1,15", lighten(look["hair"], 0.1), 1.2)


def _skull(pen, look, mood):
    with pen.patterned("0,-26 21,-19 28,-1 26,12 19,17! 18,26! -6,27! -9,19! -24,12 -28,-4 -20,-20", look["skin"]):
        pen.flat(oval(-5, 4, 8.5, 9), INK)
        pen.flat(oval(18, 4, 6.6, 8.5), INK)
        pen.flat("7.5,11! 10,17! 5,17!", INK)
        for x in (-1, 4, 9, 14):
            pen.line(f"{x},21.5 {x},27", INK, 1)
    faces.eyes(pen, look, mood, -4, 18, 4, 0.7)


def _face(pen, look, mood):
    skin = look.get("skin", SKIN)
    with pen.patterned(FACE, skin, 2.2):
        if "hair" in look and look.get("fringe") != "tonsure":
            pen.flat("-30,-30! 30,-30! 30,-3! 8,-4 -14,1 -30,8!", mix(skin, "#d0705a", 0.25))
        if look.get("gaze") != "glow":
            faces.cheeks(pen, -12, 23, 15.5)
    faces.eyes(pen, look, mood, -4, 17, 7)
    if look.get("gaze") != "glow":
        faces.mouth(pen, look, mood, 7, 18.5)
        pen.line("8,12.6 8.8,13.4", shaded(skin, 0.6), 1.2)


def _brows(pen, look, mood):
    tilt = -2 if mood == HURT else 2.6 if mood == FIERCE or look.get("gaze") == "angry" else 0
    color, width = mix(look.get("hair", INK), INK, 0.45), 2.8 if "beard" in look else 1.4
    pen.line(f"-9,{-3.6 - tilt} -4,-4.8 1,{-4 + tilt}", color, width)
    pen.line(f"13,{-4 + tilt} 17,-4.8 21.5,{-3.6 - tilt}", color, width)


def _mask(pen, look):
    pen.solid("-25,9! -6,14 8,12 27,12! 22,24 8,34! -12,25", look["trim"])


def _glasses(pen, _look):
    pen.line(oval(-4, 7, 8.6), LEATHER, 1.5, closed=True)
    pen.line(oval(18, 7, 7.4, 8.6), LEATHER, 1.5, closed=True)
    pen.line("4.6,6 10.6,6", LEATHER, 1.5)


def _eyepatch(pen, _look):
    pen.line("-26,10 -4,4 24,-12", INK, 1.8)
    pen.solid(oval(-4, 7, 7.5, 8), "#3a2c34")


ACCESSORIES = {"mask": _mask, "glasses": _glasses, "eyepatch": _eyepatch}


def head(pen, look, mood):
    skin = look.get("skin", SKIN)
    if look.get("ears") == "pointed":
        pen.solid("22,-8! 43,-14! 36,2 24,10!", skin)
    if look.get("skull"):
        _skull(pen, look, mood)
    else:
        _face(pen, look, mood)
        _brows(pen, look, mood)
    if "beard" in look:
        _beard(pen, look)
    if "wears" in look:
        ACCESSORIES[look["wears"]](pen, look)
    if "hair" in look:
        _fringe(pen, look)
    if look.get("ears") == "pointed":
        with pen.patterned("-21,-3! -36,-8 -52,-12! -42,6 -22,14!", skin):
            pen.flat("-25,2! -43,-5! -36,5 -25,9!", "#d98a78", 0.7)
    elif "hair" in look and look.get("fringe") not in ("bangs", "parted"):
        pen.solid(oval(-24, 9, 4.4, 5.6), skin, 1.4)
    if "hat" in look:
        HATS[look["hat"]](pen, look.get("hatColor", STEEL), look.get("hatTrim", GOLD))
