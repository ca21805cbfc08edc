"""The figures that are no creatures: the city's portal and the mark where the player tapped."""

from functools import partial

from packgen.figures.pen import GOLD, WHITE, oval, shaded, star
from packgen.figures.rig import Key, Motion, Part, Rig, loop
from packgen.palette import lighten

_STEPS = 12


def _gate(pen, color):
    pen.glow(0, 0, 62, color, 0.7)
    pen.solid(oval(0, 45, 45, 10), "stone")
    pen.flat(oval(0, 0, 38), shaded(color, 0.85))
    pen.glow(0, 0, 40, color, 1)


def _whirl(pen, color, arms, size):
    for arm in range(arms):
        with pen.at(0, 0, 360 * arm / arms, size):
            pen.flat("0,0! 9,-11 6,-26 -12,-35! 12,-31 19,-13", color, 0.6)
    pen.glow(0, 0, 18, WHITE, 0.9)


def _arch(pen, color):
    pen.rod(oval(0, 0, 41), "stone+35", 8, closed=True)
    for stone in range(8):
        with pen.at(turn=45 * stone):
            if stone % 2:
                pen.solid(star(0, -41, 8, 5.5, 2), GOLD, 1)
            else:
                pen.gem(0, -41, 5, color)


def _motes(pen):
    for mote in range(5):
        with pen.at(turn=72 * mote):
            pen.flat(star(0, -52 + 24 * (mote % 2), 5, 1.3, 4), WHITE)


def portal(color):
    parts = [Part("gate", partial(_gate, color=color)),
             Part("whirl", partial(_whirl, color=lighten(color, 0.3), arms=5, size=1.05)),
             Part("eye", partial(_whirl, color=WHITE, arms=3, size=0.7)),
             Part("arch", partial(_arch, color=color)), Part("motes", _motes)]
    turns = {"whirl": 1, "eye": 2, "motes": -1}
    keys = [Key(250 * i, {name: (0, 0, 360 * count * i / _STEPS) for name, count in turns.items()})
            for i in range(_STEPS)]
    return Rig(parts), [Motion("spin", 250 * _STEPS, keys)]


def pointer(color):
    def ring(pen):
        pen.flat(oval(0, 0, 20, 8), color, 0.3)
        pen.rod(oval(0, 0, 20, 8), lighten(color), 2, closed=True)

    def arrow(pen):
        pen.solid("0,0! -12,-15! -5,-15! -5,-27! 5,-27! 5,-15! 12,-15!", color)

    parts = [Part("ring", ring), Part("arrow", arrow, at=(0, -8))]
    return Rig(parts), [loop("bob", {"arrow": (0, 5, 0, 0)}, 640)]
