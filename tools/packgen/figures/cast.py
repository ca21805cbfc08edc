"""Turns an entry of content/figures/ into a rig, and draws a rig whole."""

import math

import cairo

from packgen.content import Claims, Record
from packgen.figures import beasts, people, spirits
from packgen.figures.pen import Pen
from packgen.figures.rig import CALM, place

PLANS = {"person": people.build, "beast": beasts.beast, "flier": beasts.flier, "serpent": beasts.serpent,
         "blob": spirits.blob, "golem": spirits.golem}
GROUPS = ("heroes", "pets", "monsters", "bosses", "npcs")


def members(content):
    """Yields (group, name, entry) for the whole cast."""
    names = Claims("the figure")
    for group in GROUPS:
        document = content.load(f"figures/{group}.yaml")
        for name in document:
            names.claim(name, document.place(name))
            yield group, name, document.section(name)


def fill_in_looks(record, content):
    """Replaces each `who: NAME` in a picture line, however deep, by that figure's look."""
    for key, value in list(record.items() if isinstance(record, Record) else enumerate(record)):
        if key == "who" and isinstance(value, str):
            looks = {name: entry.section("look") for _, name, entry in members(content)}
            if value not in looks:
                raise record.error(f"there is no figure '{value}'", key)
            record[key] = looks[value]
        elif key != "who" and isinstance(value, (Record, list)):
            fill_in_looks(value, content)
    return record


def rig_of(look):
    """Draws every part once, so that a mistake in the look is reported at its line."""
    try:
        rig = PLANS[look["plan"]](look)
        extents(lambda pen: draw_rig(pen, rig))
    except KeyError as error:
        raise look.error(f"{error} is not a known style") from None
    except ValueError as error:
        raise look.error(str(error)) from None
    return rig


def draw_part(pen, part, mood):
    if part.has_face:
        part.draw(pen, mood)
    else:
        part.draw(pen)


def draw_rig(pen, rig, props=True):
    """Draws the figure at rest, its feet at the origin."""
    joints = place(rig, {})
    for part in rig.parts:
        if not part.is_flash and (props or not part.is_prop):
            with pen.at(*joints[part.name]):
                draw_part(pen, part, CALM)


def extents(paint):
    """The whole-numbered (left, top, right, bottom) around all that `paint(pen)` draws."""
    surface = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    paint(Pen(cairo.Context(surface)))
    x, y, width, height = surface.ink_extents()
    return math.floor(x), math.floor(y), math.ceil(x + width), math.ceil(y + height)


def natural_height(rig):
    return -extents(lambda pen: draw_rig(pen, rig, props=False))[1]
