"""The two-legged body plan: people, and animals that walk like them."""

from functools import partial

from packgen.figures import gear, heads, muzzles
from packgen.figures.pen import GOLD, LEATHER, STEEL, WHITE, oval, shaded, star
from packgen.figures.rig import Part, Rig
from packgen.palette import lighten

TUNIC = "-9,-35! 9,-35! 14,-27 14,-11! 19,7! 0,10 -19,7! -14,-11! -15,-27"
ROBE = "-9,-35! 9,-35! 14,-27 13,-12! 18,6 23,21! 0,24 -24,21! -18,6 -13,-12! -15,-27"
DRESS = "-8,-35! 8,-35! 12,-27 11,-14! 19,-3 24,10! 12,13 0,14 -12,13 -24,10! -19,-3 -11,-14! -13,-27"
OUTFITS = {"tunic": (TUNIC, 8), "armour": (TUNIC, 8), "robe": (ROBE, 22), "dress": (DRESS, 12)}

IDLE = {"body": (0, 1.1, 0.8, 0), "head": (0, 0.6, 1.8, 0.12), "nearArm": (0, 0, 5, 0.1), "farArm": (0, 0, -3, 0.1),
        "tresses": (0, 0, 3.5, 0.28), "cape": (0, 0, 4, 0.3), "tail": (0, 0, 10, 0.2)}
WALK = {"body": (0, 2.2, 2, 0, 2), "head": (0, 0.8, 2, 0.1, 2), "nearLeg": (-2, 0, 34, 0), "farLeg": (2, 0, -34, 0),
        "nearArm": (0, 0, -34, 0), "farArm": (0, 0, 12, 0), "held": (0, 0, -8, 0), "tresses": (0, 0, 7, 0.25),
        "cape": (0, 0, 9, 0.25), "tail": (0, 0, 14, 0.2)}
FLINCH = {"body": (-6, 2, -15), "head": (0, 0, -10), "nearArm": (0, 0, 45), "farArm": (0, 0, -28),
          "held": (0, 0, 48), "nearLeg": (-4, 0, -8), "farLeg": (-4, 0, -28), "tresses": (0, 0, -10),
          "cape": (0, 0, -8)}
_LUNGE = {"nearLeg": (12, 1, 34), "farLeg": (16, 1, -26), "cape": (0, 0, 26), "tresses": (0, 0, 14)}
FIGHTING = {
    "swing": ({"body": (-5, 2, -12), "head": (0, 0, -3), "farArm": (7, -3, -68), "held": (0, 0, 52),
               "nearArm": (0, 0, -35), "nearLeg": (-4, 0, 8), "farLeg": (-2, 0, -14)},
              {**_LUNGE, "body": (16, 4, 15), "head": (0, 0, -8), "farArm": (2, 0, -22), "held": (0, 0, 80),
               "nearArm": (0, 0, 50)}),
    "cast": ({"body": (-3, -5, -8), "head": (0, 0, -6), "farArm": (2, -3, -62), "held": (0, 0, 62),
              "nearArm": (0, 0, 55), "nearLeg": (-2, -4, 12), "farLeg": (-2, -4, 4), "cape": (0, 0, 12)},
             {"body": (7, 2, 9), "head": (0, 0, -5), "farArm": (2, 0, -38), "held": (0, 0, 66), "nearArm": (0, 0, 40),
              "nearLeg": (4, 0, 20), "farLeg": (7, 0, -16), "cape": (0, 0, 22), "tresses": (0, 0, 14)}),
    "shoot": ({"body": (-4, 1, -8), "farArm": (2, 0, -30), "held": (0, 0, 28), "nearArm": (6, 0, -100)},
              {"body": (4, 0, 4), "farArm": (4, 0, -36), "held": (0, 0, 26), "nearArm": (0, 0, 60)}),
}
FAR_ARM_TURN = -58


def _torso(pen, look):
    outfit, cloth, trim = look.get("outfit", "tunic"), look["cloth"], look.get("trim", GOLD)
    contour, hem = OUTFITS[outfit]
    with pen.patterned(contour, cloth, 4):
        pen.line(f"-25,{hem - 3} 0,{hem} 25,{hem - 3}", trim, 6)
        pen.line(f"-7,-6 -10,{hem - 5}", shaded(cloth, 0.4), 1)
        if outfit == "robe":
            pen.flat("0,-10! 8,-10! 12,24! -1,24!", lighten(cloth, 0.6))
        pen.flat("-5,-36! 10,-36! 3,-24!", WHITE)
        pen.line("-7,-35 3,-23", trim, 3.2)
        pen.line("11,-35 3,-23 -3,-13", trim, 3.2)
    if outfit == "armour":
        plate = look.get("plate", STEEL)
        for tasset in ("-15,-9! -4,-8! -6,5! -19,2!", "15,-9! 8,-8! 10,5! 19,2!"):
            pen.solid(tasset, plate, 1.6)
        with pen.patterned("-13,-31! 2,-28 13,-31! 15,-21 12,-11! -12,-11! -15,-21", plate):
            pen.flat(star(3, -21, 6, 2.4, 4), trim)
    if "apron" in look:
        pen.solid(f"-5,-27! 11,-27! 12,-11! 16,{hem - 2}! 4,{hem} -9,{hem - 2}! -6,-11!", look["apron"])
    pen.solid("-14,-14! 0,-13 14,-14! 14.5,-8! 0,-7 -14.5,-8!", look.get("belt", LEATHER), 1.2)
    pen.gem(4, -10, 3.2, GOLD)
    if "scarf" in look:
        pen.solid("-14,-36! 0,-34 14,-36! 14,-29 2,-24 -14,-28", look["scarf"])


def _arm(pen, look, near):
    skin, sleeve = look.get("skin", heads.SKIN), look.get("sleeve", look["cloth"])
    sleeve = sleeve if near else shaded(sleeve, 0.15)
    if near or "holds" not in look:
        pen.solid(oval(0, 22, 5), skin, 1.5)
    wide = look.get("outfit") == "robe"
    with pen.patterned("0,-4 5,0 8,19! -10,21! -5.5,0" if wide else "0,-4 5,0 5,18! -5,18! -5.5,0", sleeve, 2):
        pen.line("-11,19 9,17.5", look.get("trim", GOLD), 5)
    if look.get("outfit") == "armour":
        with pen.patterned("-9,7! -8,-3 0,-7 8,-3 8,7! 0,5", look.get("plate", STEEL), 1.6):
            pen.line("-9,7 0,5 9,7", look.get("trim", GOLD), 4)
    if near and "shield" in look:
        with pen.at(1, 18, -16):
            gear.shield(pen, look["shield"], GOLD)


def _leg(pen, look, near):
    tone = 0 if near else 0.18
    pen.solid("-6,-4! 6,-4! 5.5,19! -5.5,19!", shaded(look.get("legs", "#54465a"), tone))
    boots = shaded(look.get("boots", LEATHER), tone)
    with pen.patterned("-6,15! 6,15! 6,22! 11,25 11,30! -6.5,30!", boots, 1.8):
        pen.line("-7,16 7,16", lighten(boots, 0.4), 4.5)


def _held(pen, look):
    gear.HELD[look["holds"]][0](pen, look.get("accent", "#e8483c"))
    pen.solid(oval(0, 0, 5.2), look.get("skin", heads.SKIN), 1.5)


def _head(pen, mood, look):
    with pen.at(1, -24):
        (muzzles.head if "fur" in look else heads.head)(pen, look, mood)


def _cape(pen, look):
    with pen.patterned("10,0! -10,-1! -22,20 -35,50! -22,48 -10,54! 2,50 15,51!", look["cape"], 4):
        pen.line("-10,14 -19,46", shaded(look["cape"], 0.5), 1.2)


def swoosh(pen, color):
    """The trail of a blow, around the shoulder that dealt it."""
    pen.flat("14,-68! 54,-50 76,-12 74,26! 60,18! 58,-14 44,-44", color, 0.55)
    pen.flat("24,-64! 56,-47 75,-11 74,26! 68,22! 67,-12 52,-42", WHITE, 0.9)


def sparkle(pen, color):
    pen.glow(0, 0, 30, color, 0.9)
    pen.flat(star(0, 0, 26, 4, 4), WHITE)
    pen.flat(star(0, 0, 14, 4, 4, 45), WHITE)


def _flash(look, style):
    accent = lighten(look.get("accent", GOLD), 0.3)
    if style == "swing":
        return Part("flash", partial(swoosh, color=accent), "body", (14, -26), -12, is_flash=True)
    at = (2, -57) if style == "cast" else (30, 0)
    return Part("flash", partial(sparkle, color=accent), "held", at, is_flash=True)


def build(look):
    _, lean, style = gear.HELD[look["holds"]] if "holds" in look else (None, 0, "swing")
    parts = []
    if "tresses" in look:
        x, y = heads.TRESSES[look["tresses"]][0]
        parts.append(Part("tresses", partial(heads.tresses, look=look), "head", (x + 1, y - 24)))
    if "cape" in look:
        parts.append(Part("cape", partial(_cape, look=look), "body", (0, -32)))
    if "tail" in look:
        parts.append(Part("tail", partial(muzzles.tail, look=look), "body", (-13, 0)))
    parts += [
        Part("farArm", partial(_arm, look=look, near=False), "body", (10, -27),
             FAR_ARM_TURN if "holds" in look else -22),
        Part("farLeg", partial(_leg, look=look, near=False), None, (7, -30)),
        Part("nearLeg", partial(_leg, look=look, near=True), None, (-7, -30)),
        Part("body", partial(_torso, look=look), None, (0, -30)),
    ]
    if "holds" in look:
        parts.append(Part("held", partial(_held, look=look), "farArm", (0, 22), lean - FAR_ARM_TURN, is_prop=True))
    parts += [
        Part("nearArm", partial(_arm, look=look, near=True), "body", (-12, -27), 16),
        Part("head", partial(_head, look=look), "body", (0, -33), has_face=True),
        _flash(look, style),
    ]
    return Rig(parts, IDLE, WALK, *FIGHTING[style], FLINCH, face=(2, -22, 43))
