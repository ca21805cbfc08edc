"""Animals' heads, drawn around their centre, and their tails and wings, drawn from the root."""

from packgen.figures import faces
from packgen.figures.pen import GOLD, INK, WHITE, oval, shaded, star
from packgen.palette import lighten, mix

IVORY = "#f6ead0"
SKULLS = {
    "round": "0,-24 21,-18 29,0 25,16 6,24 -16,21 -28,6 -23,-15",
    "tufted": "0,-24 20,-18 28,-2 34,9! 27,11! 29,17! 8,24 -12,22 -29,20! -26,13! -37,9! -28,-1 -21,-17",
}
# The outer ear and its lining.
EARS = {
    "pointed": ("-10,6! -11,-10 -5,-25! 6,-13 11,2!", "-6,2! -5,-17! 6,0!"),
    "tall": ("-11,6! -15,-14 -8,-34! 6,-17 12,2!", "-6,2! -9,-12 -7,-25! 6,-1!"),
    "round": (oval(-1, -4, 10), oval(-1, -4, 5.4)),
    "long": ("-5,6! -10,-16 -6,-38 2,-40 8,-18 6,4!", "-1,0! -5,-17 -2,-33! 3,-17"),
    "leaf": ("4,8! -10,8 -24,-6! -8,-9 4,-1!", "0,4! -9,4 -18,-4! -7,-4"),
    "fin": ("4,12! -16,14! -10,6! -23,0! -12,-3! -18,-14! 4,-3!", "2,7! -13,1! 2,0!"),
}
# The tail, and the patch of another colour on it.
TAILS = {
    "brush": ("4,4! -12,6 -29,-6 -34,-26 -26,-48! -20,-36! -16,-40! -8,-24 -5,-10 4,-5!",
              "-44,-18! -31,-23! -27,-18! -22,-28! -14,-24! -2,-36! -26,-56!"),
    "curl": ("3,4! -12,2 -20,-10 -15,-23 -2,-24 2,-15! -6,-13 -4,-7 3,-5!", oval(-2, -21, 9)),
    "thin": ("3,3! -13,1 -22,-12 -21,-27 -25,-37 -18,-40 -13,-28 -14,-14 -8,-7 3,-5!", oval(-22, -38, 9)),
    "puff": (star(-5, -2, 9.5, 7.5, 7, soft=True), oval(-5, -2, 11)),
    "spade": ("4,8! -16,8 -32,-3 -38,-18! -46,-16! -40,-38! -26,-22! -33,-20! -24,-9 -12,-6 4,-9!",
              "-50,-12! -24,-21! -38,-44!"),
}


def tail(pen, look):
    contour, patch = TAILS[look["tail"]]
    with pen.patterned(contour, look["fur"], 3.4):
        pen.flat(patch, look.get("tip", look.get("belly", WHITE)))


def webbed_wing(pen, bone, web):
    with pen.patterned("2,3! -2,-18 -12,-38! -36,-40 -56,-28! -44,-23 -44,-9! -32,-10 -25,2! -13,-2", web):
        for tip in ("-44,-9", "-25,2"):
            pen.line(f"-12,-38 {tip}", shaded(web, 0.55), 1.4)
    pen.rod("2,3 -2,-18 -12,-38! -36,-40 -56,-28", bone, 3)


def _horns(pen, look):
    color = look.get("hornColor", IVORY)
    for side, x in ((-0.85, 13), (1, -7)):
        if look["horns"] == "swept":
            with pen.at(x, -19):
                pen.solid("6,3! 2,-12 -16,-27! -8,-11 -6,3!", color, 1.8)
            continue
        with pen.at(x, -19, 0, side, 1):
            pen.rod("-2,-9 5,-19! -2,-9! -6,-17 -16,-20! -6,-17! -8,-31! -6,-17! -2,-9 0,0", color, 3.2)
            if "bloom" in look:
                pen.flower(-9, -29, 6, look["bloom"])
                pen.flower(-17, -18, 4.6, look["bloom"])


def _ears(pen, look):
    outer, lining = EARS[look["ears"]]
    sideways = look["ears"] in ("leaf", "fin")
    for x, side, turn in ((17, -0.85, 10), (-15, 1, -12)):
        with pen.at(x * (1.35 if sideways else 1), -9 if sideways else -18, turn, side, 1):
            with pen.patterned(outer, look.get("earColor", look["fur"]), 2):
                pen.flat(lining, look.get("lining", "#ffb9b0"))


def _markings(pen, look):
    mark, color = look.get("marks"), look.get("markColor", INK)
    if mark == "stripes":
        for stripe in ("2,-25! 9,-25! 6,-9!", "-8,-25! -2,-25! -2,-13!", "13,-23! 19,-21! 14,-12!",
                       "-30,-5! -16,0! -30,2!", "-32,6! -18,7! -30,12!"):
            pen.flat(stripe, color)
    elif mark == "patches":
        pen.flat("-4,-7 3,-1 1,10 -9,14 -14,6", color)
        pen.flat("17,-7 11,-1 13,9 21,12 25,5", color)
        pen.flat(oval(-4, 3, 5.4, 7), WHITE)
        pen.flat(oval(17, 3, 4.6, 7), WHITE)
    elif mark in ("blaze", "spots"):
        pen.flat("7,-20! 11,-12! 7,-4! 3,-12!", color)


def _snout(pen, look, mood):
    snout, belly = look.get("snout", "button"), look.get("belly", WHITE)
    if snout == "pig":
        pen.solid("3,21! -4,15 -3,3! 2,12 9,16!", IVORY, 1)
        pen.solid("29,19! 37,11 36,0! 32,9 26,12!", IVORY, 1)
        pen.solid(oval(18, 14, 12, 9), "#e89c8c")
        for x in (14.5, 22.5):
            pen.flat(oval(x, 14, 1.9, 3), "#6a3030")
    elif snout in ("long", "scaly"):
        with pen.at(0, 1):
            color = belly if snout == "long" else look["fur"]
            pen.flat("4,10! 16,8 33,6 39,11 35,19 20,23 4,21!", color)
            pen.flat("2,13! 16,16 37,16! 33,20.5 20,23 4,22!", belly)
            pen.line("22,7.5 33,6 39,11 35,19 20,23 10,23", mix(INK, color, 0.1))
            pen.flat(oval(35, 9, 4.4, 3.4) if snout == "long" else oval(33, 10.5, 1.5), INK)
            faces.mouth(pen, look, mood, 20, 16, "fangs")
    else:
        if snout == "button":
            pen.flat("6,10! 13,10! 9.5,14!", INK)
            pen.line("6,10! 13,10! 9.5,14!", INK, 1.2, closed=True)
        faces.mouth(pen, look, mood, 9.5, 15.5, "cat" if snout == "button" else "smile")


def head(pen, look, mood):
    if "mane" in look:
        pen.solid(star(-7, 3, 39, 29, 11, 8), look["mane"], 4)
    if "ears" in look:
        _ears(pen, look)
    if "horns" in look:
        _horns(pen, look)
    with pen.patterned(SKULLS[look.get("cheeks", "round")], look["fur"]):
        jaw = "-30,15! -10,13 6,15! 30,17!" if look.get("snout") == "scaly" else "-38,12! -18,8 -4,12 8,6 20,11 36,6!"
        pen.flat(f"{jaw} 30,28! -30,28!", look.get("belly", WHITE))
        _markings(pen, look)
        pen.line("8,-20 16,-17 21,-12", lighten(look["fur"], 0.6), 2.2, 0.7)
        if look.get("gaze") not in ("angry", "glow"):
            faces.cheeks(pen, -13, 24, 13)
    faces.eyes(pen, look, mood, -4, 17, 1 if look.get("snout") in ("long", "scaly", "pig") else 3,
               0.8 if look.get("marks") == "patches" else 1)
    _snout(pen, look, mood)
    if "sprig" in look:
        pen.solid("0,-23! -4,-33 -16,-35! -11,-26", look["sprig"], 1.2)
        pen.solid("0,-23! 4,-35 16,-39! 12,-27", look["sprig"], 1.2)
    if "jewel" in look:
        pen.solid(star(7, -14, 7.5, 4.4, 4), GOLD, 1)
        pen.gem(7, -14, 3, look["jewel"])
