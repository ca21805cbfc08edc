"""Makes the sheet that shows each type of talisman in battle."""

from packgen.content import Record
from packgen.picture import Drawing, Picture
from packgen.recipes.effects import effect, relic
from packgen.recipes.words import word
from packgen.sheet import sheet_job

_SIDE = 128
_MARK_SIZE, _MARK_GROUND = 170, 142


def _frames(pattern, side, where, steps, **parameters):
    drawings = (Drawing(effect, {"step": step, "steps": steps, **parameters}, where) for step in range(steps))
    return {pattern.format(step): Picture(side, side, drawing) for step, drawing in enumerate(drawings)}


def _sheet(entry):
    stem, color, where = f"talisman_{entry['word']}", entry["color"], entry.where
    pictures = _frames(stem + "_{}.png", _SIDE, where, entry["frames"], kind="halo", color=color)
    main = Drawing(relic, {"symbol": entry["icon"], "color": color}, where)
    pictures[f"{stem}_main.png"] = Picture(_SIDE, _SIDE, main)
    name = Picture(170, 30, Drawing(word, {"text": entry["name"]}, where))
    pictures[f"talisman_{entry.get('nameWord', entry['word'])}_name.png"] = name
    if "mark" in entry:
        pictures |= _frames(stem + "_buff_{}.png", _MARK_SIZE, where, entry["markFrames"], kind=entry["mark"],
                            color=color, symbol=entry["icon"], ground=_MARK_GROUND)
    return sheet_job(f"talisman/{stem}.plist", pictures)


def jobs(content):
    owned = {row["type"]: row for row in content.load("tables/talismans.yaml")}
    flights = content.load("figures/talismans.yaml")
    for kind in flights:
        entry = flights.section(kind)
        yield _sheet(Record({**entry, **owned.get(kind, {})}, entry.where))
