"""Resolves what there is to do: missions, their stories, and the campaign's stages."""

from packgen.tables import labels
from packgen.tables.catalog import at_most, choice, fitting

HERO_MAP = 100

_SIDE, _MAIN, _GUIDED = 1, 2, 7
_SHOWN = {"accept": 1, "handIn": 2, "continues": 3}
_VOICES = {"Narrator": 0, "Hero": 1}
_ENEMY_SEATS = range(9, 18)


def missions(sources):
    chain = [entry["id"] for entry in sources.missions if not entry.get("side")]
    before, after = dict(zip(chain[1:], chain)), dict(zip(chain, chain[1:]))
    return [{**_mission(entry, sources), "next": after.get(entry["id"], -1),
             "after": before.get(entry["id"], sources.missions.id_at(entry, "after"))} for entry in sources.missions]


def _mission(entry, sources):
    reward = entry.section("reward")
    labels.check_line(entry["name"], labels.MISSION_NAME, entry, "name")
    items = at_most(reward, "items", 5)
    for index, name in enumerate(items):
        labels.check_line(name, labels.reward_name(index, len(items)), reward, "items")
    return {
        "id": entry["id"], "name": fitting(entry, "name", 96),
        "kind": _SIDE if entry.get("side") else _GUIDED if entry.get("guided") else _MAIN,
        "minLevel": entry.get("level", 1), "maxLevel": 200,
        "from": sources.whereabouts(entry, "from"), "to": sources.whereabouts(entry, "to" if "to" in entry else "from"),
        "offerTextId": sources.texts.add_wrapped(entry, "offer", labels.MISSION_OFFER),
        "doneTextId": sources.texts.add_wrapped(entry, "done", labels.MISSION_DONE),
        "kill": _goals(entry, "kill", sources, sources.monsters, _fights),
        "collect": _goals(entry, "collect", sources, sources.items, _drops),
        "exp": reward["exp"], "money": reward["money"], "items": sources.items.counted(items),
        "story": sources.stories.id_at(entry, "story"), "pet": sources.pets.id_at(entry, "pet"),
    }


def _goals(entry, key, sources, catalog, can_be_met):
    if key not in entry:
        return []
    goal = entry.section(key)
    counts = at_most(entry, key, 6).without("at")
    goals = [{**counted, **sources.place(goal, "at")} for counted in catalog.counted(counts)]
    for name in counts:
        if not can_be_met(name, sources.stage(goal, "at"), sources):
            raise goal.error(f"'{name}' is not to be had at that stage", name)
    return goals


def _fights(monster, stage, _):
    return monster in stage["foes"].values()


def _drops(item, stage, sources):
    leader = sources.leader(stage)
    return item in sources.drops.find(leader["drops"], leader, "drops")["items"]


def story(entry, sources):
    lines = []
    for line in at_most(entry, "lines", 24):
        speaker = next(iter(line))
        boxes = labels.NARRATION if speaker == "Narrator" else labels.SPEECH
        labels.check_line(speaker, labels.SPEAKER, line, speaker)
        lines.append({
            "speaker": _VOICES[speaker] if speaker in _VOICES else sources.actors.find(speaker, line)["id"],
            "textId": sources.texts.add_wrapped(line, speaker, boxes, line.get("textId")),
        })
    return {"id": entry["id"], "title": fitting(entry, "title", 144), "kind": choice(entry, "shown", _SHOWN, 0),
            "next": max(sources.stories.id_at(entry, "next"), 0), "lines": lines}


def chapter(entry, sources):
    city = sources.cities.id_at(entry, "city")
    for area in entry["maps"]:
        labels.check_line(area["name"], labels.TRACKER_LINE, area, "name")
    return {"city": city, "maps": [
        {"id": area["id"], "name": area["name"], "progressId": area.get("progressId", -1),
         "stages": [_stage(stage, city, area["id"], number, sources)
                    for number, stage in enumerate(at_most(area, "stages", 20), 1)]}
        for area in entry["maps"]]}


def enemy_id(city, map_id, stage_number):
    """The id by which the client asks to fight a stage; unique, and clear of the stage map's own button tags."""
    return (city * 1000 + map_id) * 100 + stage_number


def _stage(entry, city, map_id, number, sources):
    foes = entry.section("foes")
    for seat in foes:
        if seat not in _ENEMY_SEATS:
            raise foes.error("a foe's seat is one of 9 to 17", seat)
    leader = sources.leader(entry)
    return {
        "enemyId": enemy_id(city, map_id, number), "name": entry["name"], "leader": leader["id"],
        "vim": sources.rules["vim"]["heroStage" if map_id == HERO_MAP else "stage"],
        "exp": entry["exp"], "money": entry["money"], "drops": sources.drops.id_at(leader, "drops"),
        "foes": [{"seat": seat, "actor": sources.monsters.id_at(foes, seat)} for seat in foes],
    }
