"""Resolves who lives in the world: pets, monsters and NPCs, with their skills and combinations."""

from packgen.figures.rig import HIT_KEY
from packgen.tables import labels
from packgen.tables.catalog import at_most, choice, fitting, option
from packgen.tables.goods import BUFFS, OCCUPATIONS

_MONSTER, _BOSS, _NPC, _PET, _RECRUITABLE_PET = 1, 3, 5, 12, 13
_SERVICES = {"giftCodes": 0, "blackMarket": 8, "recruiting": 9}
_GIVES_AND_TAKES, _GIVES, _TAKES = 0, 1, 2

_REACHES = ("one", "row", "column", "all", "ally", "allies")
_MELEE, _RANGED, _HEALING = 1, 5, 6
_HIT_DELAY = 0.6

_BONUSES = {
    "attack": 1, "physicalAttack": 2, "magicAttack": 3, "skillAttack": 4, "defence": 5, "hp": 9, "hit": 10,
    "block": 11, "dodge": 12, "critical": 13, "pierce": 14, "attackPercent": 15, "defencePercent": 19, "hpPercent": 23,
}


def _actor(entry, sources, kind):
    figure = sources.figure(entry)
    return {
        "id": entry["id"], "name": fitting(entry, "name", 144), "kind": kind, "figure": fitting(entry, "figure", 32),
        "portrait": f"icon_{entry['figure']}", "height": figure["height"], "halfWidth": figure.get("halfWidth", 0),
        "keyFrame": HIT_KEY, "occupation": choice(entry, "occupation", OCCUPATIONS, 0),
        "skill": sources.skills.id_at(entry, "skill"), "drops": sources.drops.id_at(entry, "drops"),
        "service": choice(entry, "service", _SERVICES, -1), "level": entry.get("level", 1),
        **{key: entry.get(key, 0) for key in ("quality", "hp", "attack", "defence", "prestige")},
        "unlock": 0, "chapter": 0, "textId": -1, "missions": [],
    }


def monster(entry, sources):
    return _actor(entry, sources, _BOSS if entry.get("boss") else _MONSTER)


def pet(entry, sources):
    chapter = sources.cities.id_at(entry, "unlock") if "unlock" in entry else 0
    actor = _actor(entry, sources, _RECRUITABLE_PET if entry.get("recruitable", True) else _PET)
    return {**actor, "portrait": f"icon_pet_b_{entry['id']}", "unlock": chapter, "chapter": chapter}


def npc(entry, sources, missions):
    roles = {(True, False): _GIVES, (False, True): _TAKES, (True, True): _GIVES_AND_TAKES}
    parts = [(mission["id"], (mission["from"]["npc"] == entry["id"], mission["to"]["npc"] == entry["id"]))
             for mission in missions]
    labels.check_line(entry["name"], labels.TRACKER_LINE, entry, "name")
    actor = _actor(entry, sources, _NPC)
    # The name is centred on the height, so it needs half a line to clear the head.
    return {**actor, "height": actor["height"] + 10,
            "textId": sources.texts.add_wrapped(entry, "says", labels.NPC_WORDS),
            "missions": [{"id": mission, "role": roles[part]} for mission, part in parts if part in roles]}


def _skill_text(entry):
    text = labels.fitted(entry, "text", labels.SKILL_TEXT)
    if len(text.encode()) >= 768:
        raise entry.error("'text' is longer than 767 bytes", "text")
    return text


def skill(entry):
    reach = choice(entry, "reach", dict(zip(_REACHES, _REACHES)))
    heals = reach in ("ally", "allies")
    return {
        "id": entry["id"], "name": fitting(entry, "name", 96), "text": _skill_text(entry),
        "type": _HEALING if heals else _RANGED if entry.get("ranged") else _MELEE, "hitDelay": _HIT_DELAY,
        "reach": reach, "power": entry["power"], "buff": choice(entry, "buff", BUFFS, -1),
        "chance": entry.get("chance", 0),
    }


def combination(entry, sources):
    bonus = at_most(entry, "bonus", 3)
    return {
        "id": entry["id"], "name": fitting(entry, "name", 144), "text": _skill_text(entry),
        "rank": entry["rank"],
        "pets": [sources.pets.find(name, entry, "pets")["id"] for name in at_most(entry, "pets", 4)],
        "bonuses": [{"type": option(bonus, name, _BONUSES, name), "name": name, "amount": amount}
                    for name, amount in bonus.items()],
    }
