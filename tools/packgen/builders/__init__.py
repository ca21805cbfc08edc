"""Every module here is a builder: its `jobs(content)` reads a part of the content and yields Jobs."""

import importlib
import pkgutil


def all_jobs(content, only=None):
    for name in only or sorted(module.name for module in pkgutil.iter_modules(__path__)):
        yield from importlib.import_module(f"{__name__}.{name}").jobs(content)
