"""The unit of work: a pure function from plain arguments to files, known by a fingerprint of both."""

import dataclasses
import enum
import functools
import hashlib
import re
import sys
import types
from pathlib import Path

_TOOLS = Path(__file__).resolve().parent.parent
_IMPORT = re.compile(r"^\s*(?:from (packgen[\w.]*) import (\([^)]*\)|.*)|import (packgen[\w.]*))", re.MULTILINE)


class Job:
    """`function(*arguments)` returns {path in the pack: bytes or text}.

    It runs again only when an argument, or the source of its module or of a module that it imports, has changed.
    Arguments are plain values, dataclasses, functions (their source counts) and Paths (the file's bytes count).
    """

    def __init__(self, function, *arguments, where=None):
        self.function = function
        self.arguments = arguments
        self.where = where or function.__module__

    def fingerprint(self):
        return hashlib.sha256(_describe((self.function, self.arguments)).encode()).hexdigest()[:32]

    def run(self):
        files = self.function(*self.arguments)
        return {path: data.encode() if isinstance(data, str) else bytes(data) for path, data in files.items()}


def file_job(path, data, where=None):
    """A job for a file whose bytes or text the builder has already."""
    return Job(_one_file, path, data, where=where)


def _one_file(path, data):
    return {path: data}


def _describe(value):
    if value is None or isinstance(value, (str, int, float, range, enum.Enum)):
        return repr(value)
    if isinstance(value, (bytes, bytearray)):
        return hashlib.sha256(value).hexdigest()
    if isinstance(value, Path):
        return _describe(value.read_bytes())
    if isinstance(value, dict):
        return "{" + ",".join(map(_describe, value.items())) + "}"
    if isinstance(value, (list, tuple)):
        return "[" + ",".join(map(_describe, value)) + "]"
    if isinstance(value, (set, frozenset)):
        return _describe(sorted(map(_describe, value)))
    if isinstance(value, (types.FunctionType, type)):
        return f"{value.__qualname__}@{_code_digest(value.__module__)}"
    if dataclasses.is_dataclass(value):
        compared = [getattr(value, field.name) for field in dataclasses.fields(value) if field.compare]
        return _describe([type(value), compared])
    raise TypeError(f"a job cannot take a {type(value).__name__}")


def _source_of(module):
    path = _TOOLS.joinpath(*module.split("."))
    return next((file for file in (path.with_suffix(".py"), path / "__init__.py") if file.is_file()), None)


@functools.cache
def _imports_of(source):
    modules = []
    for package, names, module in _IMPORT.findall(source.read_text()):
        modules += [module] if module else [package, *(f"{package}.{name}" for name in re.findall(r"\w+", names))]
    return set(filter(None, map(_source_of, modules)))


@functools.cache
def _code_digest(module):
    """Covers the module and all of this package that it imports, directly or not."""
    sources, waiting = set(), {Path(sys.modules[module].__file__).resolve()}
    while waiting:
        sources |= waiting
        waiting = set().union(*map(_imports_of, waiting)) - sources
    return _describe(b"".join(source.read_bytes() for source in sorted(sources)))
