"""Draws the items and talismans of the design tables from their `icon`, `color`, `mark` and `quality`."""

from packgen.jobs import file_job
from packgen.picture import Drawing, Picture, picture_job
from packgen.recipes.icons import aura, item
from packgen.tables.catalog import expanded
from packgen.xml_text import flat_xml

# By quality, the colours that the client writes the names in.
_ITEM_COLORS = dict(enumerate("green blue purple purple orange orange red red gold gold".split(), 1))
_TALISMAN_COLORS = dict(enumerate("blue purple orange red gold".split(), 1))
_UNKNOWN = "question"
_DEFAULT_FILE = "icon_item_default.jpg"
_TILE = 70
_TALISMAN_SIDES = {"small": 70, "big": 110}


def _job(path, side, recipe, where="", **parameters):
    return picture_job(path, Picture(side, side, Drawing(recipe, parameters, where)))


def jobs(content):
    # The client looks for an icon under the item's own id, so the table names only the fallback.
    yield file_job("data/ItemIcon.xml", flat_xml([{"ID": "default", "name": _DEFAULT_FILE}]))
    yield _job(f"itemIcon/{_DEFAULT_FILE}", _TILE, item, symbol=_UNKNOWN)
    for entry in expanded(content.load("tables/items.yaml")):
        quality = entry.get("quality", 1)
        yield _job(f"itemIcon/icon_item_{entry['id']}.jpg", _TILE, item, entry.where, symbol=entry["icon"],
                   color=entry.get("color"), mark=entry.get("mark"), stars=quality if quality > 1 else 0,
                   ground=_ITEM_COLORS.get(quality, "slate"))

    folder = "texture/talisman_icon"
    yield _job(f"{folder}/talisman_icon_default.png", _TILE, aura, symbol=_UNKNOWN)
    for entry in content.load("tables/talismans.yaml"):
        for name, side in _TALISMAN_SIDES.items():
            yield _job(f"{folder}/talisman_icon_{name}_{entry['type']}.png", side, aura, entry.where,
                       symbol=entry["icon"], tint=entry.get("color"), color=_TALISMAN_COLORS.get(entry["quality"], "slate"))
