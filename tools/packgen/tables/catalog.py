"""Lists of content entries that other entries refer to, and the numbered texts that they share."""

import re

from packgen.content import Claims, Record
from packgen.tables.labels import fitted


def expanded(entries):
    """Yields the entries, one with `each` once per column, with `{field}` in its texts replaced by that field."""
    for entry in entries:
        if "each" not in entry:
            yield entry
            continue
        rows = entry.section("each")
        if len({len(row) for row in rows.values()}) != 1:
            raise entry.error("the rows of 'each' differ in length", "each")
        for index, column in enumerate(zip(*rows.values())):
            member = entry.without("each", "step")
            member.update(zip(rows, column), id=entry["id"] + index * entry.get("step", 1))
            yield _filled(member, member)


def _filled(value, fields):
    if isinstance(value, Record):
        items = {_filled(key, fields): _filled(item, fields) for key, item in value.items()}
        return Record(items, value.where, value.places)
    if isinstance(value, str):
        return re.sub(r"\{(\w+)\}", lambda field: str(_filled(fields[field[1]], fields)), value)
    return value


def choice(entry, key, options, default=None):
    """The value that `options` has for the word under `key`."""
    if key not in entry and default is not None:
        return default
    return option(entry, key, options, entry[key])


def option(entry, key, options, word):
    if word not in options:
        raise entry.error(f"'{word}' is not one of {', '.join(map(str, options))}", key)
    return options[word]


def at_most(entry, key, limit):
    """The list or mapping under `key`, which the table file has room for `limit` of."""
    values = entry.get(key, {})
    if len(values) > limit:
        raise entry.error(f"'{key}' holds at most {limit}", key)
    return values


def fitting(entry, key, width):
    """The text under `key`, which must leave room for a terminator in a field of `width` bytes."""
    if len(str(entry[key]).encode()) >= width:
        raise entry.error(f"'{key}' is longer than {width - 1} bytes", key)
    return str(entry[key])


class Catalog:
    """Entries with ids of their own, found by `key`."""

    def __init__(self, kind, entries, key="name"):
        self._kind = kind
        self._entries = {}
        ids, keys = Claims(f"the {kind} id"), Claims(f"the {kind}")
        for entry in expanded(entries):
            ids.claim(entry["id"], entry.where)
            keys.claim(entry[key], entry.where)
            self._entries[entry[key]] = entry

    def __iter__(self):
        return iter(self._entries.values())

    def find(self, name, source, key=None):
        """The entry that `source` refers to at its `key`."""
        if name not in self._entries:
            raise source.error(f"there is no {self._kind} '{name}'", key)
        return self._entries[name]

    def id_at(self, source, key):
        """The id of the entry named under `key`, or -1 when the key is left out."""
        return self.find(source[key], source, key)["id"] if key in source else -1

    def counted(self, counts):
        """Turns {name: count} into a list of ids with counts."""
        return [{"id": self.find(name, counts, name)["id"], "count": count} for name, count in counts.items()]


class Texts:
    """The text table. A text without an id of its own gets the next free one."""

    FIRST_FREE_ID = 20000

    def __init__(self):
        self.by_id = {}
        self._claims = Claims("the text id")
        self._next = self.FIRST_FREE_ID

    def add(self, text, where, text_id=None):
        if text_id is None:
            text_id, self._next = self._next, self._next + 1
        self._claims.claim(text_id, where)
        self.by_id[text_id] = text
        return text_id

    def add_wrapped(self, entry, key, boxes, text_id=None):
        """Adds the text under `key`, once it fits the labels that show it."""
        return self.add(fitted(entry, key, boxes), entry.place(key), text_id)
