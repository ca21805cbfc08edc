"""A figure as a tree of jointed parts, and the motions that pose it."""

import math
from dataclasses import dataclass, field
from typing import Callable

# The key of the strike on which a blow lands, for all but the heroes.
HIT_KEY = 5

CALM, BLINK, HURT, FIERCE = "calm", "blink", "hurt", "fierce"


@dataclass
class Part:
    """One picture of a figure, drawn around its joint. A rig lists its parts from back to front."""

    name: str
    draw: Callable  # draw(pen), or draw(pen, mood) for a part with a face
    parent: str | None = None
    at: tuple = (0, 0)
    turn: float = 0
    has_face: bool = False
    is_prop: bool = False  # does not count towards the figure's height
    is_flash: bool = False  # seen only as a blow lands


@dataclass
class Rig:
    """Poses map a part's name to (dx, dy, turn). Cycles map it to such a swing and its phase, in turns."""

    parts: list
    idle: dict = None
    walk: dict = None
    windup: dict = None
    blow: dict = None
    flinch: dict = None
    face: tuple = None  # the portrait's centre and radius, in the space of the part with the face


@dataclass
class Key:
    time: int
    pose: dict = field(default_factory=dict)
    mood: str = CALM
    flash: float = 0


@dataclass
class Motion:
    name: str
    length: int
    keys: list


def place(rig, pose):
    """Where each part's joint is in a pose: name to (x, y, turn)."""
    parts = {part.name: part for part in rig.parts}

    def locate(part):
        px, py, turn = locate(parts[part.parent]) if part.parent else (0, 0, 0)
        dx, dy, dturn = pose.get(part.name, (0, 0, 0))
        x, y = part.at[0] + dx, part.at[1] + dy
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        return px + x * cos - y * sin, py + x * sin + y * cos, turn + part.turn + dturn

    return {part.name: locate(part) for part in rig.parts}


def _blend(a, b, share):
    still = (0, 0, 0)
    return {name: tuple(x + (y - x) * share for x, y in zip(a.get(name, still), b.get(name, still)))
            for name in {**a, **b}}


def _swing(cycle, turns):
    pose = {}
    for name, (dx, dy, turn, phase, *rest) in cycle.items():
        wave = math.sin(2 * math.pi * (turns - phase))
        bob = math.sin(2 * math.pi * (turns * (rest[0] if rest else 1) - phase))
        pose[name] = (dx * wave, dy * bob, turn * wave)
    return pose


def loop(name, cycle, period, repeats=1, blink=False):
    """A cycle's fifth number, when given, is how many times the part bobs in one period."""
    steps = 8
    keys = [Key(period * i // steps, _swing(cycle, i / steps)) for i in range(steps * repeats)]
    if blink:
        keys[-3].mood = BLINK
    return Motion(name, period * repeats, keys)


def stand(rig, period):
    return loop("stand", rig.idle, period, repeats=2, blink=True)


def walk(rig):
    return loop("walk", rig.walk, 480)


def flinch(rig):
    keys = [Key(time, _blend({}, rig.flinch, share), HURT) for time, share in ((35, 0.8), (110, 1), (270, 0.7))]
    return Motion("flinch", 420, [Key(0), *keys])


def strike(rig, hit_key):
    """The blow lands on key `hit_key` and is held for three more, since a skill may be timed on a later one."""
    keys = [Key(0)]
    for i in range(1, hit_key - 1):
        share = i / (hit_key - 2)
        keys.append(Key(round(250 * share), _blend({}, rig.windup, math.sin(share * math.pi / 2)), FIERCE))
    keys.append(Key(295, _blend(rig.windup, rig.blow, 0.5), FIERCE))
    for i, (share, flash) in enumerate(((1, 1), (1.06, 0.8), (1.02, 0.3), (0.9, 0))):
        keys.append(Key(335 + 55 * i, _blend({}, rig.blow, share), FIERCE, flash))
    keys.append(Key(590, _blend({}, rig.blow, 0.35)))
    return Motion("strike", 680, keys)
