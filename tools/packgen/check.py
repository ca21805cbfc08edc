"""Fails when the sources name what the pack lacks: python3 -m packgen.check SOURCE_FOLDER PACK_FOLDER"""

import re
import sys
from pathlib import Path
from xml.etree import ElementTree

from packgen.builders.texts import DICTIONARIES
from packgen.sheet import read_frames

# Comments, numbers and character literals are matched only so that a quote inside them starts no string.
_TOKEN = re.compile(r"""//.*|/\*[\s\S]*?\*/|\b\d[\w']*|'(?:\\.|[^'\\\n])+'|"((?:\\.|[^"\\\n])*)"(_key\b)?""")
_ASSET = re.compile(r"[\w%/.-]*[\w%]\.(png|jpg|plist|mp3|ttf|tmx|scml)")
_PLACEHOLDER = re.compile(r"%\d*l*([dus])")
#: On the line of a name that the client downloads or writes itself.
EXEMPTION = "// Not in the pack"


def _pattern(literal):
    pieces = _PLACEHOLDER.split(literal)
    pieces[::2] = map(re.escape, pieces[::2])
    pieces[1::2] = (".+" if kind == "s" else r"\d+" for kind in pieces[1::2])
    return "".join(pieces)


def _is_among(literal, names):
    return literal in names or "%" in literal and any(map(re.compile(_pattern(literal)).fullmatch, names))


def _asset_names(pack, mistakes):
    """Frame names, and each file's path from every folder above it, as the code often adds the folder itself."""
    names, sheet_of = set(), {}
    for file in sorted(pack.rglob("*.*")):
        path = file.relative_to(pack)
        names.update("/".join(path.parts[start:]) for start in range(len(path.parts)))
        if file.suffix == ".plist":
            for frame in read_frames(file):
                if sheet_of.setdefault(frame, path) != path:
                    mistakes.append(f"{path}: the frame '{frame}' is also in {sheet_of[frame]}")
    return names | sheet_of.keys()


def _text_keys(pack):
    return {key for path in DICTIONARIES.values() for text in ElementTree.parse(pack / path).getroot()
            for key in text.attrib}


def _literals(sources):
    """Yields (place, literal, whether it is a text key)."""
    for file in sorted([*sources.rglob("*.h"), *sources.rglob("*.cpp")]):
        code = file.read_text()
        lines = code.split("\n")
        for token in _TOKEN.finditer(code):
            if token[1]:
                line = code.count("\n", 0, token.start())
                if EXEMPTION not in lines[line]:
                    is_key = bool(token[2]) or code.endswith("TextKey(format(", 0, token.start())
                    yield f"{file.relative_to(sources.parent)}:{line + 1}", token[1], is_key


def find_mistakes(sources, pack):
    mistakes = []
    assets, keys = _asset_names(pack, mistakes), _text_keys(pack)
    for place, literal, is_key in _literals(sources):
        if is_key and not _is_among(literal, keys):
            mistakes.append(f"{place}: the pack has no text '{literal}'")
        elif not is_key and _ASSET.fullmatch(literal) and not _is_among(literal.lstrip("/"), assets):
            mistakes.append(f"{place}: the pack has no '{literal}'")
    return mistakes


if __name__ == "__main__":
    sys.exit("\n".join(find_mistakes(*(Path(folder).resolve() for folder in sys.argv[1:]))) or None)
