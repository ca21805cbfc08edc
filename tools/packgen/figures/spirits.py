"""The body plans of things without bones: blobs, spirits and golems."""

from functools import partial

from packgen.figures import faces, people
from packgen.figures.pen import GOLD, INK, LEATHER, WHITE, oval, shaded, star
from packgen.figures.rig import BLINK, CALM, FIERCE, HURT, Part, Rig
from packgen.palette import lighten

# A document cannot scale a part, so a soft body is drawn squashed or stretched in each mood.
SQUASH = {CALM: (1, 1), BLINK: (1.03, 0.97), HURT: (1.14, 0.84), FIERCE: (0.94, 1.08)}


def _slime(pen, look):
    with pen.patterned("0,-50! 7,-43 24,-34 34,-15 32,-3 16,0 -16,0 -33,-3 -34,-16 -22,-36 -7,-44", look["color"], 6):
        pen.flat(oval(2, -6, 24, 7), lighten(look["color"]), 0.6)
        pen.line("12,-37 21,-31 25,-25", WHITE, 3.4, 0.8)
        for x, y, radius in ((-22, -18, 3.4), (-16, -30, 2.2)):
            pen.flat(oval(x, y, radius), lighten(look["color"], 0.5), 0.8)
    pen.solid("0,-48! -6,-58 -19,-58! -12,-49", "#3f8f48", 1.4)
    return -21


def _droplet(pen, look):
    pen.glow(0, -26, 42, look["color"], 0.35)
    with pen.patterned("-9,-70! 8,-58 23,-41 28,-21 19,-4 0,1 -20,-4 -28,-22 -21,-41 -9,-54", look["color"], 5):
        pen.flat("-30,-10! -14,-13 2,-7 16,-12 30,-10! 20,4! -20,4!", lighten(look["color"], 0.5), 0.8)
        pen.line("6,-52 15,-43 19,-37", WHITE, 3.4, 0.85)
    pen.flower(-18, -46, 9, "#ffd3e2")
    return -25


def _lantern(pen, look):
    pen.glow(0, -30, 46, "#ffcf5a", 0.5)
    pen.solid("-9,-56 -8,-68 -1,-82! 3,-71! 8,-75! 10,-60", "#7fe0ff")
    pen.solid("0,0! 5,8 5,17! -5,17! -5,8", "#d8402f", 1.4)
    with pen.patterned(oval(0, -29, 30, 26), look["color"], 4):
        pen.glow(6, -27, 30, "#fff6b0", 1)
        for x in (-22, -12, 26):
            pen.line(f"{x * 0.5},-55 {x},-29 {x * 0.5},-3", shaded(look["color"], 0.4), 1, 0.6)
    pen.rod("-12,-55 12,-55", LEATHER, 5)
    pen.rod("-10,-3 10,-3", LEATHER, 4)
    return -30


def _ghost(pen, look):
    pen.glow(0, -32, 46, look["eyes"], 0.3)
    pen.solid("2,-66 22,-57 28,-36 26,-14 22,0! 14,-6! 6,3! -3,-5! -14,4! -19,-4! -38,2! -28,-16 -26,-38 -18,-58",
              look["color"], 6)
    pen.flat("6,-53 22,-46 24,-30 8,-22 -12,-28 -12,-46", "#2b2848")
    return -39


def _toadstool(pen, look):
    for x in (-9, 11):
        pen.solid(oval(x, -3, 9, 4.5), "#c9a577")
    pen.solid("-17,-46! 19,-46! 24,-22 19,-6 0,-3 -18,-7 -22,-22", "#f8e9cb", 4)
    with pen.patterned("-39,-42 -28,-64 0,-76 28,-65 40,-44 24,-38 0,-40 -24,-36", look["color"], 5):
        for x, y, radius in ((-22, -54, 7), (3, -65, 8), (25, -51, 6), (-2, -47, 4)):
            pen.flat(oval(x, y, radius, radius * 0.8), WHITE)
    return -26


BODIES = {"slime": _slime, "droplet": _droplet, "lantern": _lantern, "ghost": _ghost, "toadstool": _toadstool}


def _soft_body(pen, mood, look):
    with pen.at(0, 0, 0, *SQUASH[mood]):
        y = BODIES[look["body"]](pen, look)
        faces.eyes(pen, look, mood, -4, 15, y)
        if look.get("gaze") != "glow":
            faces.cheeks(pen, -12, 21, y + 9)
            faces.mouth(pen, look, mood, 6, y + 10)


def blob(look):
    lift = look.get("floats", 0)

    def hand(pen):
        pen.solid(oval(0, 0, 6.5, 5.5), look["color"], 2)

    parts = [Part("body", partial(_soft_body, look=look), None, (0, -lift), has_face=True)]
    if lift:
        parts += [Part("farHand", hand, "body", (34, -18)), Part("nearHand", hand, "body", (-30, -15))]
    parts.append(Part("flash", partial(people.sparkle, color=lighten(look["color"])), "body", (44, -30), is_flash=True))
    idle = {"body": (0, 4 if lift else 0.8, 3.5, 0, 1 if lift else 2), "farHand": (0, 3, 0, 0.2),
            "nearHand": (0, 3, 0, 0.3)}
    walk = {**idle, "body": (0, 4, 6, 0, 2)}
    windup = {"body": (-12, -10, -18), "farHand": (-2, -22, 0), "nearHand": (0, -18, 0)}
    blow = {"body": (26, -3, 18), "farHand": (10, -8, 0), "nearHand": (-4, 4, 0)}
    flinch = {"body": (-8, 0, -12), "farHand": (4, -12, 0), "nearHand": (-6, -10, 0)}
    return Rig(parts, idle, walk, windup, blow, flinch, face=(2, -34, 42))


def _boulder(pen, contour, look, tone=0, moss=None):
    with pen.patterned(contour, shaded(look["color"], tone), 5):
        pen.line("-14,8 -6,12! -7,19! 0,24", shaded(look["color"], 0.7), 1.2)
        if moss:
            pen.flat(moss, look["moss"])


def _golem_arm(pen, look, tone):
    _boulder(pen, "-9,6! 9,6! 10,30! -9,30!", look, tone + 0.15)
    _boulder(pen, "-12,26! 10,24! 17,36! 14,54! -8,57! -17,44!", look, tone)
    pen.line("-9,36 0,41! 10,35", look["eyes"], 2)
    _boulder(pen, "-16,-4! -7,-15! 10,-14! 17,-1! 11,13! -11,13!", look, tone,
             "-20,-2! -8,0 -2,-6 8,-3 20,-8! 0,-22!")


def _golem_body(pen, look):
    if "crystals" in look:
        for x, y, turn, size in ((-30, -52, -38, 1), (-18, -60, -16, 1.25), (28, -56, 30, 0.9)):
            with pen.at(x, y, turn, size), pen.patterned("-6,6! -7,-18! 0,-29! 7,-18! 6,6!", look["crystals"], 1):
                pen.flat("0,-29! 8,-18! 8,6! 1,6!", WHITE, 0.4)
    _boulder(pen, "-20,-12! 20,-12! 21,6! 0,10! -21,6!", look, 0.2)
    _boulder(pen, "-33,-50! -14,-62! 18,-62! 35,-48! 29,-20! 16,-6! -15,-6! -29,-22!", look, 0,
             "-36,-40! -22,-42 -14,-52 2,-50 36,-54! 0,-70!")
    pen.glow(6, -28, 20, look["eyes"])
    pen.solid(star(6, -28, 10, 7, 2), look["eyes"], 2)


def _golem_head(pen, mood, look):
    with pen.patterned("-17,-22! -5,-30! 15,-28! 22,-17! 20,3! 4,8! -15,3!", lighten(look["color"], 0.12), 3):
        pen.flat("-20,-16! -9,-19 0,-24 10,-21 24,-24! 0,-36!", look["moss"])
        pen.flat("-11,-16! 4,-13! 20,-16! 19,-5! -10,-5!", INK, 0.85)
        pen.line("-3,1 2,-1! 7,2! 13,0", INK, 1.3)
    faces.eyes(pen, look, mood, -3, 12, -11, 0.62)
    if "crystals" in look:
        pen.solid("-10,-26! -13,-40! -3,-33! 3,-44! 9,-33! 19,-39! 16,-25!", GOLD)


def golem(look):
    def leg(tone):
        return partial(_boulder, contour="-10,-4! 10,-4! 11,14! 16,20! 15,26! -12,26!", look=look, tone=tone)

    parts = [Part("farArm", partial(_golem_arm, look=look, tone=0.2), "body", (32, -46), -14),
             Part("farLeg", leg(0.25), None, (14, -26)), Part("nearLeg", leg(0.05), None, (-13, -26)),
             Part("body", partial(_golem_body, look=look), None, (0, -28)),
             Part("head", partial(_golem_head, look=look), "body", (5, -54), has_face=True),
             Part("nearArm", partial(_golem_arm, look=look, tone=0), "body", (-32, -45), 10),
             Part("flash", partial(people.sparkle, color=look["eyes"]), "farArm", (0, 58), is_flash=True)]
    windup = {"body": (-5, -2, -12), "farArm": (0, -3, -150), "nearArm": (0, 0, 40)}
    blow = {"body": (14, 4, 17), "farArm": (0, 0, -62), "nearArm": (0, 0, 22), "head": (0, 0, -8),
            "nearLeg": (8, 0, 20), "farLeg": (12, 0, -12)}
    flinch = {"body": (-5, 1, -9), "head": (0, 0, -10), "nearArm": (0, 0, 22), "farArm": (0, 0, -24)}
    return Rig(parts, people.IDLE, people.WALK, windup, blow, flinch, face=(1, -6, 38))
