"""The body plans of animals: four-legged beasts, fliers and serpents."""

from functools import partial

from packgen.figures import faces, muzzles
from packgen.figures.pen import GOLD, INK, WHITE, oval, shaded, star
from packgen.figures.rig import FIERCE, HURT, Part, Rig
from packgen.palette import lighten


def _head(pen, mood, look):
    with pen.at(6, -13, 0, look.get("headSize", 1)):
        muzzles.head(pen, look, mood)


def _face_of(look):
    size = look.get("headSize", 1)
    return 6 + 3 * size, -13 - 5 * size, 43 * size


def _claws(pen):
    for x in (0, 9, 18):
        with pen.at(x, x * -0.3):
            pen.flat("-6,-24! 7,-4 4,20! 1,-2", WHITE, 0.9)


def _trunk(pen, look):
    if "spines" in look:
        for x, y, turn in ((-24, -8, -50), (-14, -14, -28), (-2, -16, -12), (9, -15, -4)):
            with pen.at(x, y, turn):
                pen.solid("-7,4! -1,-14! 7,4!", look["spines"], 2)
    color = look.get("markColor", INK)
    with pen.patterned("-28,0 -20,-14 0,-16 20,-16 28,-1 20,14 0,15 -20,14", look["fur"], 4):
        pen.flat("-16,18! 0,9 13,3 20,-10! 34,-8! 30,18!", look.get("belly", WHITE))
        if look.get("marks") == "stripes":
            for x in (-22, -12, -2):
                pen.flat(f"{x - 2},-18! {x + 5},-18! {x},2!", color)
        if look.get("marks") == "spots":
            for x, y in ((-19, -5), (-11, -10), (-9, -2), (-1, -8)):
                pen.flat(oval(x, y, 2.4), color)
    if "shell" in look:
        with pen.patterned("-35,6! -29,-16 -8,-29 14,-22 25,4! -4,9", look["shell"], 4):
            pen.line("-17,-17! -3,-20! 6,-10! -2,0! -17,-2! -22,-10!", shaded(look["shell"], 0.6), 1.5, closed=True)
            for seam in ("-17,-17 -22,-25", "-3,-20 1,-30", "6,-10 22,-12", "-2,0 1,9", "-17,-2 -22,9"):
                pen.line(seam, shaded(look["shell"], 0.6), 1.5)
        pen.rod("-35,6 -4,9 25,4", look["belly"], 4)
        pen.flower(-17, -27, 6, "#ffd9e4")
    if "collar" in look:
        pen.solid("6,-10! 30,-6! 27,5 20,13! 10,3", look["collar"])
        pen.gem(22, 9, 3.6, GOLD)


def _paw(pen, look, length, tone):
    contour = f"0,-7 7.5,-1 5,{length - 7}! 8.5,{length - 3} 7,{length}! -5,{length}! -6,{length - 9} -8,-1"
    with pen.patterned(contour, shaded(look["fur"], tone), 2):
        pen.flat(oval(1, length, 12, 8), shaded(look.get("paws", look.get("belly", WHITE)), tone))


def _wings(draw, near_at, far_at, parent="body"):
    def far(pen):
        with pen.at(0, 0, 0, -0.85, 0.9):
            draw(pen)

    return (Part("farWing", far, parent, far_at, is_prop=True), Part("nearWing", draw, parent, near_at, is_prop=True))


def _webbed(look):
    def draw(pen):
        with pen.at(scale=look.get("wingSize", 1)):
            muzzles.webbed_wing(pen, look["fur"], look["wings"])

    return draw


def beast(look):
    length = look.get("legLength", 20)

    def leg(name, x, tone):
        return Part(name, partial(_paw, look=look, length=length, tone=tone), None, (x, -length))

    parts = [leg("farHind", -14, 0.25), leg("farFore", 18, 0.25)]
    if "tail" in look:
        parts.append(Part("tail", partial(muzzles.tail, look=look), "body", (-24, -4), is_prop=True))
    parts += [leg("nearHind", -23, 0), leg("nearFore", 7, 0),
              Part("body", partial(_trunk, look=look), None, (-5, -length - 8))]
    if "wings" in look:
        parts.append(Part("nearWing", _webbed(look), "body", (-4, -10), 8, is_prop=True))
    parts += [Part("head", partial(_head, look=look), "body", (look.get("neck", 17), -12), has_face=True),
              Part("flash", _claws, "body", (72, -14), is_flash=True)]
    idle = {"body": (0, 1.1, 0.6, 0), "head": (0, 0.8, 2.5, 0.12), "tail": (0, 0, 11, 0.25),
            "nearWing": (0, 0, 9, 0.2)}
    walk = {"body": (0, 2, 3, 0, 2), "head": (0, 1, 3, 0.15, 2), "tail": (0, 0, 14, 0.25), "nearWing": (0, 0, 16, 0),
            "nearFore": (0, 0, 30, 0), "farHind": (0, 0, 30, 0), "farFore": (0, 0, -30, 0), "nearHind": (0, 0, -30, 0)}
    windup = {"body": (-9, 4, 7), "head": (0, 2, 4), "tail": (0, 0, 20), "nearWing": (0, 0, 25),
              "nearFore": (-7, 2, -32), "farFore": (-7, 3, -32), "nearHind": (-6, 0, -16), "farHind": (-6, 0, -16)}
    blow = {"body": (24, -10, -17), "head": (2, 0, 14), "tail": (0, 0, -24), "nearWing": (0, 0, -25),
            "nearFore": (28, -14, -72), "farFore": (28, -17, -88), "nearHind": (26, -5, 42), "farHind": (26, -7, 34)}
    flinch = {"body": (-7, -1, -10), "head": (-2, 0, -13), "tail": (0, 0, -22), "nearWing": (0, 0, -20),
              "nearFore": (-6, -3, -26), "farFore": (-6, -5, -34), "nearHind": (-5, 0, -14), "farHind": (-5, 0, -14)}
    return Rig(parts, idle, walk, windup, blow, flinch, _face_of(look))


def _feathered_wing(pen, look):
    contour = "3,4! 0,-12 -16,-27 -46,-34! -39,-22! -48,-17! -36,-10! -41,-2! -28,0! -28,8! -12,8"
    with pen.patterned(contour, look["tip"]):
        pen.flat("6,8! 2,-16 -26,-33! -24,-20! -29,-14! -19,-9! -21,-1! -11,0! -8,9!", look["fur"])


def _plumes(pen, look):
    scale = look.get("tailSize", 0.5)
    for turn in (-34, -4, 24):
        with pen.at(0, 0, turn, scale):
            with pen.patterned("2,0! -16,-1 -36,-4 -50,3 -58,16! -40,15 -20,7", look["fur"]):
                pen.flat(oval(-50, 9, 15, 14), look["tip"])
                pen.flat(oval(-42, 6, 4.4, 3.4), look["eyes"])


def _bird_head(pen, mood, look):
    with pen.at(4, -13):
        if look["crest"] == "tufts":
            pen.solid("-24,-6! -31,-32! -20,-27! -19,-32! -4,-20!", look["tip"])
            pen.solid("25,-6! 31,-32! 22,-27! 20,-32! 8,-20!", look["tip"])
        else:
            for turn in (-62, -32, -4):
                with pen.at(2, -17, turn):
                    pen.solid("-3,0! -7,-14 -4,-30! 5,-17 3,0!", look["tip"], 2)
        with pen.patterned(muzzles.SKULLS["round"], look["fur"]):
            pen.flat("7,-4! -4,-12 -17,-4 -15,14 7,24 26,14 28,-4 18,-11", look["belly"])
            faces.cheeks(pen, -12, 24, 13)
        faces.eyes(pen, look, mood, -4, 18, 2, 1.15)
        if mood in (FIERCE, HURT):
            pen.solid("4,13! 15,15! 9,22!", shaded(GOLD), 1)
        pen.solid("3,10! 9,6 18,11! 9,17!", GOLD, 1.4)


def _breast(pen, look):
    for x in (-6, 8):
        pen.rod(f"{x},16 {x},26! {x - 4},30! {x},26! {x + 4},30", look.get("paws", GOLD), 2)
    with pen.patterned("0,-20 17,-11 20,6 10,20 -8,20 -20,6 -16,-12", look["fur"], 4):
        pen.flat(oval(5, 6, 12, 15), look["belly"])
        for x, y in ((0, 5), (9, 5), (5, 11)):
            pen.line(f"{x - 2.5},{y} {x},{y + 2.5}! {x + 2.5},{y}", shaded(look["belly"], 0.4), 1.1)


def flier(look):
    feathered = "crest" in look
    far, near = _wings(partial(_feathered_wing, look=look) if feathered else _webbed(look), (-13, 0), (13, -1))
    parts = [far, near, Part("body", partial(_breast, look=look), None, (0, -44)),
             Part("head", partial(_bird_head if feathered else _head, look=look), "body", (-2, -14), has_face=True),
             Part("flash", _claws, "body", (56, -22), -20, is_flash=True)]
    if feathered:
        parts.insert(0, Part("tail", partial(_plumes, look=look), "body", (-10, 12), is_prop=True))
    hover = {"body": (0, 4, 1.5, 0), "head": (0, 0.6, 2.5, 0.15), "tail": (0, 0, 8, 0.25),
             "nearWing": (0, 0, 22, 0.05), "farWing": (0, 0, -22, 0.05)}
    windup = {"body": (-10, -14, -16), "nearWing": (0, 0, 34), "farWing": (0, 0, -26), "head": (0, 0, 8)}
    blow = {"body": (26, 4, 22), "nearWing": (0, 0, -40), "farWing": (0, 0, 36), "head": (0, 0, -12),
            "tail": (0, 0, 14)}
    flinch = {"body": (-9, 4, -22), "head": (0, 0, -8), "nearWing": (0, 0, -30), "farWing": (0, 0, 30)}
    return Rig(parts, hover, hover, windup, blow, flinch, _face_of(look))


def _coils(pen, look):
    for contour in ("-40,-10 -28,-22 4,-24 28,-19 34,-8 24,0 -28,0", "-29,-25 -18,-36 8,-36 25,-28 20,-16 -16,-15"):
        with pen.patterned(contour, look["fur"], 5):
            for x in range(-28, 30, 13):
                pen.flat(star(x, -9 if contour.startswith("-40") else -26, 5, 3.4, 2), look["markColor"])


def _neck(pen, look):
    if "spines" in look:
        for x, y, turn in ((-7, -8, -70), (-12, -22, -80), (-11, -35, -60)):
            with pen.at(x, y, turn):
                pen.solid("-7,4! 0,-12! 7,4!", look["spines"], 2)
    with pen.patterned("-8,3! -9,-10 -13,-26 -7,-46! 13,-44! 9,-27 16,-10 14,4! 3,7", look["fur"], 3):
        pen.line("11,-46 6,-27 12,-10 11,8", look["belly"], 11)
        for y in range(-38, 6, 7):
            pen.line(f"{1 if y < -16 else 6},{y} 18,{y + 1}", shaded(look["belly"], 0.45), 1)


def serpent(look):
    parts = [Part("tail", partial(muzzles.tail, look=look), "coils", (-32, -10), is_prop=True),
             Part("coils", partial(_coils, look=look)),
             Part("neck", partial(_neck, look=look), "coils", (5, -27)),
             Part("head", partial(_head, look=look), "neck", (-1, -36), has_face=True),
             Part("flash", partial(_breath, color=look["breath"]), "head", (36, -2), is_flash=True)]
    if "wings" in look:
        parts[:0] = _wings(_webbed(look), (-6, -14), (8, -16), "neck")
    sway = {"neck": (0, 1, 4, 0), "head": (0, 0, -5, 0.08), "tail": (0, 0, 12, 0.3), "nearWing": (0, 0, 10, 0.2),
            "farWing": (0, 0, -10, 0.2)}
    windup = {"neck": (0, 0, -24), "head": (0, 0, 8), "tail": (0, 0, 20), "nearWing": (0, 0, 32),
              "farWing": (0, 0, -10)}
    blow = {"coils": (10, 0, 0), "neck": (2, 0, 36), "head": (0, 0, -26), "tail": (0, 0, -16),
            "nearWing": (0, 0, -34), "farWing": (0, 0, -20)}
    flinch = {"coils": (-5, 0, 0), "neck": (0, 0, -20), "head": (0, 0, -10), "tail": (0, 0, -18)}
    return Rig(parts, sway, sway, windup, blow, flinch, _face_of(look))


def _breath(pen, color):
    for scale, tone in ((1, color), (0.62, lighten(color, 0.7))):
        with pen.at(scale=scale):
            pen.flat("0,0! 18,-10 36,-18! 33,-8! 50,-4! 38,3! 47,15! 30,12! 30,20! 14,9", tone, 0.9)
