"""Makes the cast of content/figures/: animated figures for city and battle, and their portraits."""

from packgen.figures import cast, markers, rig as motions
from packgen.figures.scml import figure_files
from packgen.jobs import Job
from packgen.picture import Drawing, Picture, picture_job
from packgen.recipes.figures import portrait

# A portrait's side and zoom: for a slot, and for a dialogue or a recruiting card.
_SLOT = (68, 1.08)
_BUST = (104, 0.9)
_BREATH_MS = {"flier": 800, "blob": 1280}


def _figure(path, look, height, hit_key):
    """A figure with a hit key is for battle: stand, flinch, strike. One without is for the city: stand, walk."""
    rig = cast.rig_of(look)
    stand = motions.stand(rig, _BREATH_MS.get(look["plan"], 1600))
    others = [motions.flinch(rig), motions.strike(rig, hit_key)] if hit_key else [motions.walk(rig)]
    return figure_files(path, rig, [stand, *others], height / cast.natural_height(rig))


def _marker(path, build, color):
    return figure_files(path, *build(color))


def _figures_of(group, name, entry):
    """Yields (path, hit key or None)."""
    if group == "heroes":
        yield f"role/battle/{name}_onbattle", entry["hitKey"]
        yield f"role/city/{name}_incity", None
    elif group == "npcs":
        yield f"role/city/{name}", None
    else:
        yield f"boss/{name}" if group == "bosses" else f"role/battle/{name}", motions.HIT_KEY
    if group == "pets":
        yield f"role/city/role_{entry['actor']}_incity", None


def _portraits_of(group, name, entry):
    if group == "heroes":
        return {f"icon_role_{entry['icon']}": _SLOT, f"icon_roleschool1_{name[-1]}": _BUST}
    if group == "pets":
        return {f"icon_pet_{entry['actor']}": _SLOT, f"icon_pet_b_{entry['actor']}": _BUST}
    return dict.fromkeys([f"icon_{name}", *entry.get("alsoPortrays", [])], _BUST)


def jobs(content):
    for group, name, entry in cast.members(content):
        look = entry.section("look")
        for path, hit_key in _figures_of(group, name, entry):
            yield Job(_figure, path, look, entry["height"], hit_key, where=entry.where)
        for stem, (side, zoom) in _portraits_of(group, name, entry).items():
            drawing = Drawing(portrait, {"who": look, "zoom": zoom}, entry.where)
            yield picture_job(f"itemIcon/{stem}.jpg", Picture(side, side, drawing))
    yield Job(_marker, "transfer/transfer", markers.portal, "sky")
    yield Job(_marker, "gamemap/touch_point", markers.pointer, "gold")
