"""Resolves what can be owned: items, recipes, drops, shops, suits, horoscopes and talismans."""

from packgen.content import Claims
from packgen.tables import labels
from packgen.tables.catalog import at_most, choice, fitting, option

OCCUPATIONS = {"warrior": 0, "mystic": 1, "swordsman": 2, "brawler": 3, "sage": 4}
BUFFS = {"stun": 2, "poison": 4}

_KINDS = {"medicine": 0, "equipment": 1, "material": 4, "currency": 5, "gift": 20}
_SLOTS = {"hat": 3, "clothes": 4, "shoes": 10, "weapon": 12, "relic": 15, "amulet": 16, "soul": 17}
_PROPERTIES = {
    "hp": 0, "attack": 27, "magicAttack": 44, "defence": 55, "magicDefence": 57, "hit": 175, "dodge": 176,
    "critical": 177, "block": 178, "pierce": 179, "toughness": 180, "skillDefence": 181, "skillAttack": 182,
}
_HOROSCOPE_PROPERTIES = {
    "attack": 1, "defence": 2, "magicAttack": 3, "magicDefence": 4, "hp": 6, "hit": 18, "critical": 19, "pierce": 20,
    "dodge": 21, "block": 22, "toughness": 23, "skillAttack": 24, "skillDefence": 25, "anger": 26,
}
_TALISMAN_EFFECTS = {"damage": 1, "heal": 2}
_FOES, _ALLIES = 1, 2
_STACK = 99
_LEVELS = 10
_RESALE_SHARE = 0.25


def _named(entry):
    return {"id": entry["id"], "name": fitting(entry, "name", 96), "text": fitting(entry, "text", 384)}


def _properties(stats, might=1):
    return [{"type": option(stats, name, _PROPERTIES, name), "name": name, "amount": amount * might}
            for name, amount in stats.items()]


def item(entry, sources, recipes):
    is_equipment = entry.get("kind") == "equipment"
    if is_equipment:
        labels.check_line(entry["name"], labels.GEAR_NAME, entry, "name")
    price = entry.get("price", 0)
    # An upgrade's recipe takes the piece itself first; other recipes begin with a material.
    upgrades = (recipe["makes"] for recipe in recipes if is_equipment and recipe["needs"][0]["id"] == entry["id"])
    return {
        **_named(entry),
        "kind": choice(entry, "kind", _KINDS, _KINDS["material"]),
        "quality": entry.get("quality", 1),
        "level": entry.get("level", 0),
        "stack": 1 if is_equipment else _STACK,
        "slot": choice(entry, "slot", _SLOTS) if is_equipment else -1,
        "price": price,
        "resale": int(price * _RESALE_SHARE),
        "sellable": entry.get("sell", True),
        "occupations": [option(entry, "for", OCCUPATIONS, name) for name in entry.get("for") or OCCUPATIONS],
        "properties": _properties(at_most(entry, "stats", 5), entry.get("might", 1)),
        "upgrade": next(upgrades, -1),
        "found": sources.place(entry, "found") if "found" in entry else {"city": 0, "map": 0, "stage": 0},
        "use": {entry["use"]: entry["gives"]} if "use" in entry else {},
    }


def recipe(entry, sources):
    return {
        "id": entry["id"], "name": fitting(entry, "name", 96), "makes": sources.items.id_at(entry, "name"),
        "needs": sources.items.counted(at_most(entry, "needs", 4)), "money": entry["money"],
        "success": entry["success"],
    }


def drop(entry, sources):
    items = sources.items.counted(at_most(entry, "items", 15))
    return {"id": entry["id"], "items": [{"id": item["id"], "chance": item["count"]} for item in items]}


def shop(entry, sources):
    pages = []
    for page in at_most(entry, "pages", 4):
        if len(page) > 21:
            raise page.error("a page holds at most 21 goods")
        goods = [sources.items.find(name, entry, "pages") for name in page]
        pages.append([{"id": item["id"], "price": item["price"]} for item in goods])
    return {"id": entry["id"], "pages": pages}


def suit(entry):
    bonuses = [_properties(group) for group in at_most(entry, "bonuses", 4)]
    if any(len(group) > 4 for group in bonuses):
        raise entry.error("a group holds at most 4 bonuses", "bonuses")
    return {"id": entry["id"], "name": fitting(entry, "name", 96), "bonuses": bonuses}


def _levels(kind, entries):
    """Yields each entry once per level, with the fields that horoscopes and talismans share."""
    ids = Claims(f"the {kind} id")
    for entry in entries:
        for level in range(1, entry.get("levels", _LEVELS) + 1):
            ids.claim(entry["id"] + level - 1, entry.where)
            yield entry, {**_named(entry), "id": entry["id"] + level - 1, "type": entry["type"], "level": level,
                          "quality": entry["quality"], "value": entry.get("perLevel", 0) * level}


def horoscopes(entries):
    return [{**fields, "percent": entry.get("percent", False),
             "property": choice(entry, "raises", _HOROSCOPE_PROPERTIES, -1)}
            for entry, fields in _levels("horoscope", entries)]


def talismans(entries):
    return [{**fields, "effect": choice(entry, "effect", _TALISMAN_EFFECTS),
             "target": _ALLIES if entry["effect"] == "heal" else _FOES, "buff": choice(entry, "buff", BUFFS, -1),
             "turns": entry.get("turns", 0), "chance": entry.get("chance", 0)}
            for entry, fields in _levels("talisman", entries)]
