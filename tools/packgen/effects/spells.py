"""Effects of magic."""

import math
import random

from packgen.effects.stage import MIDDLE, ease, scatter
from packgen.figures import muzzles
from packgen.figures.pen import GOLD, WHITE, oval, star
from packgen.figures.rig import FIERCE
from packgen.palette import darken, lighten


def lightning(stage):
    time, chance = stage.time, random.Random(round(stage.time * 1000))
    stage.ripple(time * 2.4 % 1, 66)
    if 0.1 < time < 0.8:
        joints = [(chance.uniform(-20, 20) * (y < -10), y, True) for y in range(-216, 1, 27)]
        stage.flash(0, -14, chance.uniform(0.3, 0.6), 50)
        stage.beam(joints, chance.uniform(4, 8))
        for x, y, _ in chance.sample(joints[1:6], 2):
            side = chance.choice((-1, 1))
            stage.beam([(x, y, True), (x + 24 * side, y + 14, True), (x + 20 * side, y + 32, True),
                        (x + 42 * side, y + 56, True)], 2)
    for x, y, radius in ((-34, -222, 19), (34, -222, 20), (-12, -232, 24), (14, -228, 23), (0, -216, 18)):
        stage.solid(oval(x, y, radius * ease(time * 7) * 1.25, radius * 0.8), "slate", 4)
    stage.sparks(0, -30, time * 1.3 - 0.3, 62)


def blaze(stage):
    height = math.sin(math.pi * stage.time ** 0.7)
    stage.glow(0, -40, 74, stage.color, 0.7 * height)
    stage.ripple(stage.time, 70)
    for x, y, size in ((-42, 0, 56), (42, 0, 60), (-20, 4, 90), (22, 4, 84), (0, 8, 108)):
        flicker = math.sin(stage.time * 23 + x)
        stage.flame(x, y - 6, size * (0.25 + 0.75 * height) * (1 + 0.1 * flicker), x * 0.3 + 6 * flicker, 0.82)
    for x, y, strength in stage.rising(9, 120, 125):
        stage.twinkle(x, y, 5 * strength)


def rain(stage):
    """Flames, or the symbol, fall at a slant and burst."""
    for _, order, across, depth in scatter(7, 7):
        fallen = (stage.time - order * 0.6 + 0.08) * 2.6
        x, y = (across - 0.5) * 90, -10 - 50 * depth
        if 0 < fallen < 1:
            x, y = x - 40 * (1 - fallen), y - 150 * (1 - fallen)
            stage.flame(x, y + 4, 52, -15, 0.9)
            if stage.symbol:
                stage.emblem(x, y, 32, 200 * fallen)
        stage.flash(x, y, (fallen - 0.95) * 1.3, 36)


def wave(stage):
    x, height = -46 + 84 * stage.time, math.sin(math.pi * (0.15 + 0.7 * stage.time))
    with stage.faded(0.9), stage.at(x, 8, 0, 1, height):
        crest = "-58,0! -36,-30 -22,-84 8,-116 42,-108 54,-82! 36,-88 22,-72 28,-36 56,0! 0,8"
        with stage.patterned(crest, stage.color, 7):
            stage.line("-34,-4 -14,-44 -4,-82 18,-100", lighten(stage.color, 0.5), 5)
            stage.line("-6,0 2,-40 8,-66", lighten(stage.color, 0.35), 3)
        for fx, fy, radius in ((-12, -100, 8), (2, -113, 11), (21, -116, 13), (40, -107, 12), (51, -90, 9)):
            stage.solid(oval(fx, fy, radius), "ice+60", 3)
    for dx, y, strength in stage.rising(10, 130, 120):
        stage.flat(oval(dx + 14, y, 1 + 3.5 * strength), lighten(stage.color, 0.7), 0.9)


def splash(stage):
    time = stage.time
    with stage.faded(0.88):
        stage.solid(oval(0, 0, 20 + 34 * time, 5 + 6 * time), stage.color)
        size = 44 * ease(time * 2.4) * (1.25 - time)
        lobes = star(0, MIDDLE + 16 * time, size, size * 0.68, 6, 10)
        stage.solid([(x, y, False) for x, y, _ in lobes], stage.color, 5)
    for _, around, far, size in scatter(10, 4):
        reach = (30 + 26 * far) * ease(time * 1.4)
        stage.gem(reach * math.cos(around * math.tau), MIDDLE + reach * 0.8 * math.sin(around * math.tau)
                  + 26 * time * time, 3 + 4 * size, stage.color)


def tornado(stage):
    grown = ease(stage.time * 3)
    for level in range(9):
        radius, phase = (12 + 6 * level) * grown, stage.time * 14 + level * 1.1
        x, y = 7 * math.sin(phase * 0.6), -4 - 17 * level * grown
        stage.flat(oval(x, y, radius, radius * 0.3), stage.color, 0.3)
        stage.beam([(x + radius * math.cos(phase + i * 0.7), y + radius * 0.28 * math.sin(phase + i * 0.7), False)
                    for i in range(7)], 2.6)
    for x, y, strength in stage.rising(5, 120, 140):
        stage.emblem(x, y, 8 + 16 * strength, 4 * y)


def whirlpool(stage):
    """Lies on the ground."""
    size = math.sin(math.pi * stage.time) ** 0.4
    with stage.at(0, -2, 0, size, size * 0.22):
        stage.flat(oval(0, 0, 72), darken(stage.color, 0.3), 0.8)
        for arm in range(6):
            with stage.at(turn=60 * arm + 500 * stage.time):
                stage.flat("0,0! 22,-22 12,-54 -24,-70! 26,-62 38,-26", lighten(stage.color, 0.3))


def vortex(stage):
    time, size = stage.time, math.sin(math.pi * stage.time) ** 0.5
    stage.glow(0, MIDDLE, 76 * size, darken(stage.color, 0.55), 0.95)
    for arm in range(5):
        with stage.at(0, MIDDLE, 72 * arm + 420 * time, size):
            stage.crescent(34, 0, 50, 24, 0.8)
    stage.emblem(0, MIDDLE, 10 + 52 * size)
    stage.sparks(0, MIDDLE, time * 2 - 1, 72)


def rise(stage):
    """Symbols float up through a glow, as in healing or haunting."""
    stage.glow(0, MIDDLE, 62, stage.color, 0.55)
    stage.ripple(stage.time, 56)
    for x, y, strength in stage.rising(8, 100, 130, 6):
        stage.beam([(x, y, True), (x, y - 22 * strength, True)], 1.4, alpha=strength)
    for x, y, size in ((-42, -34, 26), (-20, -62, 32), (2, -10, 38), (28, -56, 26), (44, -22, 30)):
        stage.emblem(x, y - 66 * stage.time, size * ease(stage.time * 4))


def bind(stage):
    tight = ease(stage.time * 1.7)
    stage.glow(0, MIDDLE, 66, stage.color, 0.5)
    for y in (-20, -48, -76):
        radius = 66 - 32 * tight
        stage.beam(oval(0, y, radius, radius * 0.24), 3.6, True)
    stage.emblem(0, -112 + 14 * tight, 50)
    stage.sparks(0, MIDDLE, stage.time * 2 - 0.9, 66)


def bloom(stage):
    opened = ease(stage.time * 1.8)
    stage.glow(0, -34, 72, stage.color, 0.6)
    with stage.faded(0.88):
        for turn in (-84, 84, -56, 56, -28, 28, 0):
            with stage.at(0, 6, turn * opened, 0.4 + 0.6 * opened):
                stage.solid("0,0! -16,-32 0,-72! 16,-32", lighten(stage.color, 0.55 - abs(turn) / 160), 4)
    for x, y, strength in stage.rising(10, 130, 125):
        stage.twinkle(x, y, 7 * strength)


def dragon(stage):
    def path(share):
        return -96 + 104 * share + 30 * math.sin(share * 7) * (1 - share), -168 + 124 * share

    look = {"fur": stage.color, "belly": "cream", "horns": "swept", "mane": GOLD, "snout": "scaly", "eyes": GOLD}
    lead = stage.time * 1.9
    for link in range(18, 0, -1):
        if -0.2 < (share := lead - link * 0.045) < 1:
            stage.glow(*path(share), 30 - link, stage.color, 0.6)
            stage.solid(oval(*path(share), 15 - link * 0.6), stage.color if link % 3 else GOLD, 3)
    if lead < 1.1:
        with stage.at(*path(lead), 24, 0.85):
            muzzles.head(stage, look, FIERCE)
    stage.flash(6, -46, stage.time * 2.2 - 1.1, 78)
    stage.sparks(6, -46, stage.time * 2 - 1, 84)


def dizzy(stage):
    """Circles the origin, which is put at the fighter's head."""
    stage.beam(oval(0, 0, 32, 9), 1.2, True, 0.7)
    for angle in sorted(((stage.time + i / 3) * math.tau for i in range(3)), key=math.sin):
        size = 9 + 2.4 * math.sin(angle)
        x, y = 32 * math.cos(angle), 9 * math.sin(angle)
        stage.solid(star(x, y, size, size / 2, 5, 144 * stage.time), stage.color, 1.5)


def bubbles(stage):
    stage.glow(0, MIDDLE, 50, stage.color, 0.3)
    for x, y, strength in stage.rising(8, 76, 95):
        with stage.faded(strength * 1.3):
            stage.gem(x, y - 12, 3 + 4.5 * strength, stage.color)


def aura(stage):
    stage.glow(0, MIDDLE, 74, stage.color, 0.6)
    with stage.faded(0.75):
        for x in (-44, 44, -30, 30, -12, 12):
            flicker = math.sin(stage.time * math.tau + x * 1.7)
            stage.flame(x, -12, (132 - abs(x) * 1.35) * (1 + 0.09 * flicker), x * 0.16 + 4 * flicker)
    stage.beam(oval(0, 0, 50, 12), 2, True)


def motes(stage):
    for x, y, strength in stage.rising(8, 100, 125):
        stage.twinkle(x, y, 7 * strength)


def halo(stage):
    """Circles the origin, around a talisman in flight."""
    stage.beam(oval(0, 0, 50 + 2 * math.sin(stage.time * math.tau)), 1.4, True, 0.8)
    for i in range(6):
        angle = (stage.time + i) * math.tau / 6
        stage.twinkle(50 * math.cos(angle), 50 * math.sin(angle), 7.5 + 2.5 * math.sin(angle * 2))
    stage.flat(star(16, -16, 5 + 13 * math.sin(stage.time * math.pi), 2, 4), WHITE, 0.9)
