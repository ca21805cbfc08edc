"""The one palette. A colour is a name from it, "#rrggbb" or an (r, g, b, a) tuple of 0..1.

A name may be followed by +20 (20% lighter), -20 (darker) and /50 (half opaque): "jade-20/50".
"""

import functools
import re

PALETTE = {
    # Outlines, texts and paper
    "ink": "#33200f", "brown": "#5c3a1c", "wood": "#8a5a2e", "tan": "#c99a5b", "sand": "#e4c68c",
    "parchment": "#f3e2b6", "cream": "#fff7df", "white": "#ffffff", "black": "#000000",
    # Metals and stone
    "gold": "#f4bd3a", "bronze": "#c4803a", "silver": "#d3dce3", "steel": "#8fa3b5", "stone": "#9b968c",
    "slate": "#55627a", "night": "#222a45",
    # Hues
    "red": "#d8452f", "crimson": "#9c2533", "orange": "#f08a2c", "yellow": "#ffe066", "lime": "#a9d44e",
    "green": "#58a843", "forest": "#2f6b43", "jade": "#35b08a", "teal": "#23777f", "ice": "#bfeaf5",
    "sky": "#6fc1ee", "blue": "#3a7bd0", "navy": "#27427c", "purple": "#8f56c9", "plum": "#5b3170",
    "pink": "#f291b1", "skin": "#f7cfa3",
}


@functools.cache
def _parse(text):
    parts = re.fullmatch(r"(#[0-9a-fA-F]{6}|[a-z]+)([+-]\d+)?(?:/(\d+))?", text)
    code = parts and PALETTE.get(parts[1], parts[1])
    if not code or not code.startswith("#"):
        raise ValueError(f"unknown colour '{text}'; the palette has {', '.join(PALETTE)}")
    plain = (*(channel / 255 for channel in bytes.fromhex(code[1:])), int(parts[3] or 100) / 100)
    amount = int(parts[2] or 0) / 100
    return lighten(plain, amount) if amount >= 0 else darken(plain, -amount)


def rgba(color):
    return _parse(color) if isinstance(color, str) else (*color, 1)[:4]


def mix(first, second, amount=0.5):
    return tuple(a + (b - a) * amount for a, b in zip(rgba(first), rgba(second)))


def lighten(color, amount=0.25):
    """Towards warm sunlight rather than white, which keeps tints lively."""
    return mix(color, (1, 0.99, 0.92, rgba(color)[3]), amount)


def darken(color, amount=0.25):
    """Towards a warm shadow rather than black."""
    return mix(color, (0.11, 0.05, 0.08, rgba(color)[3]), amount)


def fade(color, opacity):
    red, green, blue, alpha = rgba(color)
    return (red, green, blue, alpha * opacity)
