"""Fails when a source includes a header of a layer that its own layer does not use, or when a screen writes to a
connection itself instead of asking NetHub or its controller."""

import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"


def reachable_layers():
    """Maps each layer of src/CMakeLists.txt to itself and all that it uses, directly or not."""
    layers = {}
    for name, rest in re.findall(r"tarnvale_layer\((\S+?)(\s[^)]*)?\)", (SRC / "CMakeLists.txt").read_text()):
        uses = rest.partition("LIBRARIES")[0].split()[1:]
        for used in uses:
            if used not in layers:
                sys.exit(f"src/CMakeLists.txt: {name} uses {used}, which is not listed before it")
        layers[name] = {name}.union(*(layers[used] for used in uses))
    return layers


def mistakes(layers):
    def layer_of(path):
        return next((name for name in layers if path.startswith(name + "/")), None)

    for file in sorted([*SRC.rglob("*.h"), *SRC.rglob("*.cpp")]):
        path = file.relative_to(SRC).as_posix()
        layer = layer_of(path)
        if layer is None:
            yield f"src/{path}: lies in no layer"
            continue
        for number, line in enumerate(file.read_text().splitlines(), 1):
            include = re.match(r'\s*#\s*include "([^"]+)"', line)
            if include and (".." in include[1] or layer_of(include[1]) not in layers[layer]):
                yield f"src/{path}:{number}: {layer} may not include {include[1]}"
            if path.startswith("screens/") and re.search(r"\bMsg_CTOS_\w+\(", line):
                yield f"src/{path}:{number}: a screen sends through NetHub or its controller"


if __name__ == "__main__":
    sys.exit("\n".join(mistakes(reachable_layers())) or None)
