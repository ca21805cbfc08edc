"""Effects of weapons, teeth and falling weights."""

import math

from packgen.effects.stage import MIDDLE, ease, scatter
from packgen.figures import gear
from packgen.figures.pen import WHITE, oval


def slash(stage):
    time = stage.time
    stage.flash(0, MIDDLE, time * 1.2, 44)
    stage.crescent(0, MIDDLE, 40 + 34 * ease(time * 3), 48, 1.1 - time)
    if time > 0.3:
        stage.crescent(0, MIDDLE, 34 + 36 * ease((time - 0.3) * 3), 132, 1.3 - time)
    stage.sparks(0, MIDDLE, time, 58)


def burst(stage):
    stage.beam(oval(0, MIDDLE, 14 + 40 * ease(stage.time)), 5 * (1.05 - stage.time), True)
    stage.flash(0, MIDDLE, stage.time, 52)
    stage.sparks(0, MIDDLE, stage.time, 58)


def _rubble(stage, share):
    if share <= 0:
        return
    for _, across, height, size in scatter(9, 3):
        x, y = (across - 0.5) * 150 * share, -(50 + 50 * height) * math.sin(share * 2.7)
        with stage.at(x, y, 400 * share * size, 0.6 + size * 0.7):
            stage.solid("-6,-3! 0,-7! 7,-2! 4,6! -4,5!", "tan-15", 2)


def cleave(stage):
    time = stage.time
    stage.ripple(time * 1.3 - 0.25, 90)
    for trail in (2, 1, 0):
        with stage.faded(1.25 - time - 0.3 * trail):
            stage.crescent(-14 * trail, -88 + 14 * ease(time * 3), 92, -44 + 62 * ease(time * 2.6) - 16 * trail, 1.2)
    stage.flash(4, -22, time * 1.6 - 0.35, 62)
    _rubble(stage, time * 1.3 - 0.3)


def bite(stage):
    gap = 34 * (1 - min(stage.time * 2.2, 1) ** 2)
    stage.glow(0, MIDDLE, 58, stage.color, 0.55)
    for side, teeth in ((-1, (-24, 0, 24)), (1, (-36, -12, 12, 36))):
        with stage.at(0, MIDDLE - side * gap * 0.8, 0, 1, side):
            for x in teeth:
                with stage.at(x, x * x / 130 - 20):
                    stage.solid("-9,0! 9,0! 5,14 0,27! -5,14", WHITE)
            stage.beam("-48,-4 0,-22 48,-4", 4)
    stage.sparks(0, MIDDLE, stage.time * 1.7 - 0.7, 60)


def spikes(stage):
    time = stage.time
    stage.ripple(time * 2, 76)
    for order, (x, y, height) in enumerate(((-48, -4, 58), (46, -4, 64), (-22, 4, 88), (24, 6, 78), (0, 12, 116))):
        grown = ease((time - 0.07 * order) * 6) * ease((1.05 - time) * 4)
        if grown > 0.05:
            with stage.at(x, y, x * 0.4, 1, grown * height / 100):
                with stage.patterned("-17,0! -11,-48! -2,-100! 10,-56! 17,0! 0,5!", stage.color, 4):
                    stage.flat("-2,-100! 18,-60! 18,6! 3,6!", WHITE, 0.22)
    _rubble(stage, time * 1.2 - 0.15)


def crush(stage):
    """The symbol drops on the fighter."""
    fallen = min(stage.time * 2.6, 1) ** 2
    stage.ripple(stage.time * 1.5 - 0.5, 76)
    stage.emblem(0, -58 - 110 * (1 - fallen), 118)
    _rubble(stage, stage.time * 1.5 - 0.5)


def slam(stage):
    """The symbol swells up and strikes."""
    stage.ripple(stage.time * 1.5 - 0.4, 76)
    stage.flash(0, MIDDLE, stage.time * 1.6 - 0.4, 72)
    stage.emblem(0, MIDDLE, 30 + 56 * ease(stage.time * 2.5), 40 * (1 - ease(stage.time * 2.5)))
    stage.sparks(0, MIDDLE, stage.time * 1.6 - 0.6, 70)


def quake(stage):
    for delay in (0.2, 0.45):
        stage.ripple((stage.time - delay) * 1.7, 92)


def flying_sword(stage):
    for y, length in ((-5, 30), (5, 38), (0, 46)):
        stage.beam(f"{-length - 6 * math.sin(stage.time * math.tau + y)},{y} 0,{y}", 1.6, alpha=0.8)
    stage.beam("0,0 40,0", 5, alpha=0.7)
    with stage.at(-14, 0, 90):
        gear.sword(stage, stage.color)


def sword_rain(stage):
    for _, order, across, _ in scatter(6, 5):
        flown = (stage.time - order * 0.55) * 3.4
        x, y = (across - 0.5) * 60, MIDDLE + 30 * (order - 0.3)
        if 0 < flown < 1.5:
            back = 190 * (1 - min(flown, 1)) + 30
            with stage.at(x - back * 0.8, y - back * 0.6, 37):
                flying_sword(stage)
        stage.flash(x, y, flown - 0.8, 40)
