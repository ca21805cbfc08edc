"""The registry of recipes. A recipe is `@recipe def name(ctx, w, h, parameter=default, ...)` in a module here."""

import functools
import importlib
import pkgutil

_recipes = {}


def recipe(function):
    """Registers a function that draws a w by h picture on a cairo context, origin top-left, under its own name."""
    if function.__name__ in _recipes:
        raise ValueError(f"{_recipes[function.__name__].__module__} already has a recipe '{function.__name__}'")
    _recipes[function.__name__] = function
    return function


@functools.cache
def all_recipes():
    for module in pkgutil.iter_modules(__path__):
        importlib.import_module(f"{__name__}.{module.name}")
    return _recipes
