"""Packs the resolved design into the fourteen table files, each in its newest version (see docs/ for the layouts)."""

import struct

_ITEM_VERSION, _PROPERTY_VERSION, _MISSION_VERSION = 10017, 1008, 100017
_HOROSCOPE_VERSION, _RECIPE_VERSION, _UNREAD_VERSION = 10002, 1005, 1
_USUAL_MISSION = 12
_NO_PROPERTY = {"type": -1, "amount": 0}


def _ints(*values):
    return struct.pack(f"<{len(values)}i", *values)


def _floats(*values):
    return struct.pack(f"<{len(values)}f", *values)


def _unused(words, value=0):
    return _ints(value) * words


def _text(text, width):
    return text.encode().ljust(width, b"\0")


def _padded(values, count, filler):
    return [*values, *[filler] * (count - len(values))]


def _column(rows, key, count, filler):
    return _ints(*_padded([row[key] for row in rows], count, filler))


def _counted(records, pack):
    return _ints(len(records)) + b"".join(map(pack, records))


def _header(tag, version=_UNREAD_VERSION):
    return _ints(version) + _text(tag, 32)


def _named(record):
    return _ints(record["id"]) + _text(record["name"], 96) + _text(record["text"], 384)


def _properties(properties, count):
    return b"".join(
        _ints(entry["type"], 0, 0, 1, 0) + _floats(entry["amount"], 0, 0) + _ints(-1, -1) + _floats(0, 1) + _ints(0, -1)
        for entry in _padded(properties, count, _NO_PROPERTY))


def _item(item):
    found = item["found"]
    return b"".join([
        _named(item), _ints(item["kind"], -1, item["level"], -1), _unused(4), _ints(item["stack"]),
        _properties(item["properties"], 30), _ints(item["slot"], item["upgrade"], item["price"]), _unused(6),
        _unused(5), _ints(item["quality"], -1, found["stage"], found["city"], found["map"], item["resale"], 0),
        _unused(6), _ints(item["sellable"], *(occupation in item["occupations"] for occupation in range(10))),
        _unused(30), _unused(1), _unused(10),
    ])


def _actor(actor):
    roles = _padded([mission["role"] for mission in actor["missions"]], 99, 0)
    return b"".join([
        _ints(actor["id"], actor["kind"]), _text(actor["name"], 144),
        _ints(actor["service"], 0, 0, actor["level"], 0, actor["occupation"], -1),
        _floats(actor["hp"], 0, actor["unlock"]), _unused(13),
        _column(actor["missions"], "id", 99, -1), *(_ints(role, 0) for role in roles), _unused(100, -1),
        _ints(-1, actor["textId"]), _floats(actor["height"]), _ints(-1, 0, 0, 0, actor["quality"], 0), _unused(6),
        # The recruiter lists force, magic and skill power; a sample actor has one attack for all three.
        _ints(actor["drops"], actor["attack"], actor["attack"], 0, 0, actor["attack"]),
        _ints(*_padded([-1, actor["skill"]], 20, -1)), _text(actor["figure"], 32),
        _ints(actor["keyFrame"], actor["keyFrame"], actor["halfWidth"], actor["chapter"], actor["prestige"]),
        _text(actor["portrait"], 32),
    ])


def _skill(skill):
    return b"".join([_ints(skill["id"]), _text(skill["name"], 96), _text(skill["text"], 768), _unused(3),
                     _ints(skill["type"]), _unused(3), _floats(skill["hitDelay"]), _unused(62)])


def _mission(mission):
    kill, collect = mission["kill"], mission["collect"]
    packs = [[], [], [], mission["items"], [], collect, kill, []]
    return b"".join([
        _ints(mission["id"], _USUAL_MISSION), _unused(4), _text(mission["name"], 96),
        _text(mission["name"], 192), _text("", 384), _unused(1),
        _ints(mission["offerTextId"], mission["doneTextId"]), _unused(8, -1), _unused(60, -1),
        _ints(-1, 0, 0, mission["minLevel"], mission["maxLevel"], -1), _unused(4),
        _ints(-1, 0, 0, 0, 0, -1), _unused(4), _unused(5),
        *(_column(pack, "id", 5, -1) + _column(pack, "count", 5, 0) for pack in packs), _unused(5, -1),
        _ints(mission["after"], mission["next"], mission["exp"], mission["money"], -1, -1), _unused(3),
        _ints(mission["story"]), _unused(5), _ints(mission["kind"]), _unused(6),
        _ints(-1, mission["to"]["npc"], mission["to"]["city"], mission["from"]["npc"], mission["from"]["city"]),
        _column(kill, "city", 5, 0), _column(collect, "city", 5, 0), _unused(4),
        _column(kill or collect, "map", 5, 0), _column(kill or collect, "stage", 5, 0),
    ])


def _text_units(entry):
    """A text's length in units of three bytes, with room for a terminator."""
    return len(entry["text"].encode()) // 3 + 1


def _horoscope_type(horoscope):
    return _named({**horoscope, "id": horoscope["type"]})


def _horoscope(horoscope):
    fields = (horoscope[key] for key in ("type", "quality", "level", "percent", "value"))
    return _named(horoscope) + _ints(*fields, 0, 0, horoscope["property"])


def _talisman(talisman):
    fields = (talisman[key] for key in ("type", "quality", "level", "target", "effect", "value"))
    buffs = (talisman["target"], 0, talisman["turns"], 0, talisman["chance"], 0, talisman["buff"], -1, 0, 0)
    return _named(talisman) + _ints(*fields, *buffs)


def _suit(suit):
    groups = (_properties(group, 4) for group in _padded(suit["bonuses"], 4, []))
    return b"".join([_ints(suit["id"]), _text(suit["name"], 96), _unused(4), *groups])


def _recipe(recipe):
    return b"".join([
        _ints(recipe["id"]), _text(recipe["name"], 96), _column(recipe["needs"], "id", 4, -1), _unused(4),
        _column(recipe["needs"], "count", 4, 0), _ints(recipe["money"]), _floats(recipe["success"]),
        _ints(recipe["makes"]), _unused(4),
    ])


def _shop(shop):
    goods = (item for page in _padded(shop["pages"], 4, []) for item in _padded(page, 21, {"id": -1, "price": 0}))
    return _ints(shop["id"]) + b"".join(_ints(item["id"], item["price"]) for item in goods)


def _drop(drop):
    return _ints(drop["id"], 1) + _column(drop["items"], "id", 15, -1)


def _story(story):
    return b"".join([_ints(story["id"]), _text(story["title"], 144), _ints(story["kind"], story["next"]),
                     _column(story["lines"], "speaker", 25, -1), _unused(50), _column(story["lines"], "textId", 25,
                                                                                      -1)])


def _combination(combination):
    pets, bonuses = combination["pets"], combination["bonuses"]
    return b"".join([
        _ints(combination["id"], len(pets), combination["rank"], *_padded(pets, 4, -1)), _column(bonuses, "type", 3, 0),
        _column(bonuses, "amount", 3, 0), _text(combination["name"], 144), _text(combination["text"], 768),
    ])


def table_files(design):
    def table(name, pack):
        return _counted(design[name], pack)

    first_levels = [horoscope for horoscope in design["horoscopes"] if horoscope["level"] == 1]
    return {
        "data/ItemData_Utf8.dat":
            _header("P8_ITEM_DATA_BAG", _ITEM_VERSION) + _ints(_PROPERTY_VERSION) + table("items", _item),
        "data/ActorUtf8.dat": _header("VEL_QUARN_ACTOR_DATA_FILE") + table("actors", _actor),
        "data/qte_Utf8.dat": _ints(_UNREAD_VERSION) + table("skills", _skill),
        "data/MissionUsual_Utf8.dat": _header("QUARN_MISSION_USUAL", _MISSION_VERSION) + table("missions", _mission),
        "data/TextData_Utf8.shf":
            _header("TEXT_INDEX") + table("texts", lambda entry: _ints(entry["id"], _text_units(entry), 0)),
        "data/TextData_Utf8.sdf":
            _header("TEXT_DATA") + b"".join(_text(entry["text"], 3 * _text_units(entry)) for entry in design["texts"]),
        "data/HoroscopeData_Utf8.hd":
            _ints(_HOROSCOPE_VERSION) + _counted(first_levels, _horoscope_type) + table("horoscopes", _horoscope),
        "data/Compose_Utf8.cps": _header("COMPOSE_ITEM_DATA_BAG", _RECIPE_VERSION) + table("recipes", _recipe),
        "data/equipsuit_Utf8.esd": _ints(_UNREAD_VERSION, _PROPERTY_VERSION) + table("suits", _suit),
        "data/NPCTrade_Utf8.ntd": _header("QUARN_NPC_TRADE_DATA_LIB") + table("shops", _shop),
        "data/DialogueScenesUTF8.dat": _header("VEL_QUARN_DIALOGUE_DATA_FILE") + table("stories", _story),
        "data/FallItemData_UTF8.dat": table("drops", _drop),
        "data/PetCombinationUTF8.dat": _header("VEL_QUARN_PETCOMBINA_DATA_FILE") + table("combinations", _combination),
        "data/TalismanData_Utf8.td": table("talismans", _talisman),
    }
