"""Reads the YAML sources into dictionaries and lists that remember their file and line."""

import re
from pathlib import Path

import yaml

from packgen.errors import ContentError


class Record(dict):
    """A YAML mapping. Asking for a key that it lacks is reported as a mistake in the content."""

    def __init__(self, items=(), where="", places=None):
        super().__init__(items)
        self.where = where
        self.places = places or {}

    def __missing__(self, key):
        raise self.error(f"'{key}' is missing")

    def place(self, key):
        return self.places.get(key, self.where)

    def error(self, message, key=None):
        """The exception to raise for a mistake in this record, or at one of its keys."""
        return ContentError(self.place(key), message)

    def allow_only(self, *keys):
        for key in self:
            if key not in keys:
                raise self.error(f"unknown key '{key}'; expected one of {', '.join(map(str, keys))}", key)

    def section(self, key):
        """The mapping under `key`."""
        if not isinstance(self[key], Record):
            raise self.error(f"'{key}' must hold a mapping", key)
        return self[key]

    def without(self, *keys):
        return Record({key: value for key, value in self.items() if key not in keys}, self.where, self.places)


class Rows(list):
    """A YAML sequence."""

    where = ""

    def error(self, message):
        return ContentError(self.where, message)


class _Loader(yaml.CSafeLoader):
    # Words such as No and Off, dates and 12:30 are plain texts here.
    yaml_implicit_resolvers = {}

    def __init__(self, text, name):
        super().__init__(text)
        self.file_name = name

    def where(self, node):
        return f"{self.file_name}:{node.start_mark.line + 1}"

    def record(self, node):
        seen = set()
        for key, _ in node.value:
            if not isinstance(key, yaml.ScalarNode):
                raise ContentError(self.where(key), "a key must be a word or a number")
            if key.value in seen:
                raise ContentError(self.where(key), f"'{key.value}' is given twice")
            seen.add(key.value)
        self.flatten_mapping(node)
        record = Record(where=self.where(node))
        for key_node, value_node in node.value:
            key = self.construct_object(key_node)
            record[key] = self.construct_object(value_node, deep=True)
            record.places[key] = self.where(key_node)
        return record

    def rows(self, node):
        rows = Rows(self.construct_object(item, deep=True) for item in node.value)
        rows.where = self.where(node)
        return rows


for _tag, _pattern in {
    "bool": "true|false",
    "int": "-?(0|[1-9][0-9]*|0x[0-9a-fA-F]+)",
    "float": r"-?[0-9]*\.[0-9]+",
    "null": "~|null|",
    "merge": "<<",
}.items():
    _Loader.add_implicit_resolver(f"tag:yaml.org,2002:{_tag}", re.compile(f"(?:{_pattern})$"), None)
_Loader.add_constructor("tag:yaml.org,2002:map", _Loader.record)
_Loader.add_constructor("tag:yaml.org,2002:seq", _Loader.rows)


class Content:
    """The content folder. Each file is parsed once, however many builders read it."""

    def __init__(self, root):
        self.root = Path(root).resolve()
        self._documents = {}

    def files(self, pattern):
        return sorted(path for path in self.root.glob(pattern) if path.is_file())

    def name_of(self, path):
        return (self.root / path).relative_to(self.root.parent).as_posix()

    def load(self, path):
        path = self.root / path
        if path not in self._documents:
            self._documents[path] = self._parse(path)
        return self._documents[path]

    def load_all(self, pattern):
        """The documents of the files that match a glob, in the order of their names."""
        return [self.load(path) for path in self.files(pattern)]

    def _parse(self, path):
        name = self.name_of(path)
        try:
            document = _Loader(path.read_bytes(), name).get_single_data()
        except yaml.MarkedYAMLError as error:
            raise ContentError(f"{name}:{error.problem_mark.line + 1}", error.problem) from None
        except (OSError, yaml.YAMLError) as error:
            raise ContentError(name, str(error)) from None
        return Record(where=f"{name}:1") if document is None else document


class Claims:
    """Refuses a name that is defined twice, and says where it was defined first."""

    def __init__(self, kind):
        self._kind = kind
        self._places = {}

    def claim(self, name, where):
        if name in self._places:
            raise ContentError(where, f"{self._kind} '{name}' is already defined at {self._places[name]}")
        self._places[name] = where
