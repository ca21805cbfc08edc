"""Cuts painted planes into the tile layers of a TMX map."""

import base64
import struct
import zlib
from pathlib import PurePosixPath
from xml.etree import ElementTree

from PIL import Image

from packgen.picture import encode

TILE = 32


def _child(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})


class TileMap:
    def __init__(self, path, width, height):
        self._path = PurePosixPath(path)
        self._columns, self._rows = width // TILE, height // TILE
        self._tilesets, self._layers = ElementTree.Element("tilesets"), ElementTree.Element("layers")
        self._pictures = {}
        self._next_id = 1

    def add_planes(self, planes):
        """`planes` maps layer names to pictures, back to front.

        A plane's tileset is its picture with the tiles left in place, so a stretched screen shows no seams. Clear
        tiles stay empty, as do the rows that a nearer plane hides wherever the camera stands.
        """
        images = list(planes.values())
        for index, (name, image) in enumerate(planes.items()):
            bottom = min([self._rows, *map(self._first_solid_row, images[index + 1:])])
            cells = [(column, row) for row in range(bottom) for column in range(image.width // TILE)
                     if not _is_clear(image, column, row)]
            top = cells[0][1]
            first = self._add_tileset(name, image.crop((0, top * TILE, image.width, (cells[-1][1] + 1) * TILE)))
            self._add_layer(name, {(column, row): first + (row - top) * (image.width // TILE) + column
                                   for column, row in cells})

    def add_barriers(self, is_blocked):
        """`is_blocked(x, y)` is asked about the centre of each tile, y up."""
        marker = self._add_tileset("physical", Image.new("RGBA", (TILE, TILE), (216, 69, 47, 110)))
        self._add_layer("physical", {
            (column, row): marker for row in range(self._rows) for column in range(self._columns)
            if is_blocked((column + 0.5) * TILE, (self._rows - row - 0.5) * TILE)})

    def add_objects(self, name, objects):
        """An object is (type, x, y, width, height, properties), placed by its bottom-left corner, y up."""
        group = _child(self._layers, "objectgroup", name=name)
        for kind, x, y, width, height, properties in objects:
            element = _child(group, "object", type=kind, x=x, y=self._rows * TILE - y - height, width=width,
                             height=height)
            listed = _child(element, "properties")
            for key, value in properties.items():
                _child(listed, "property", name=key, value=value)

    def files(self):
        root = _child(ElementTree.Element("document"), "map", version="1.0", orientation="orthogonal",
                      width=self._columns, height=self._rows, tilewidth=TILE, tileheight=TILE)
        root.extend([*self._tilesets, *self._layers])
        ElementTree.indent(root)
        return {str(self._path): ElementTree.tostring(root, "UTF-8", xml_declaration=True), **self._pictures}

    def _first_solid_row(self, image):
        alpha = image.getchannel("A")
        solid = (row for row in range(self._rows) if alpha.crop((0, row * TILE, *image.size)).getextrema()[0] == 255)
        return next(solid, self._rows)

    def _add_tileset(self, name, image):
        file = self._path.with_name(f"{self._path.stem}_{name}.png")
        is_opaque = image.getchannel("A").getextrema()[0] == 255
        self._pictures[str(file)] = encode(image.convert("RGB") if is_opaque else image, file.name)
        first = self._next_id
        tileset = _child(self._tilesets, "tileset", firstgid=first, name=name, tilewidth=TILE, tileheight=TILE)
        _child(tileset, "image", source=file.name, width=image.width, height=image.height)
        self._next_id += (image.width // TILE) * (image.height // TILE)
        return first

    def _add_layer(self, name, tiles):
        ids = [tiles.get((column, row), 0) for row in range(self._rows) for column in range(self._columns)]
        layer = _child(self._layers, "layer", name=name, width=self._columns, height=self._rows)
        data = _child(layer, "data", encoding="base64", compression="zlib")
        data.text = base64.b64encode(zlib.compress(struct.pack(f"<{len(ids)}I", *ids))).decode()


def _is_clear(image, column, row):
    return not image.crop((column * TILE, row * TILE, (column + 1) * TILE, (row + 1) * TILE)).getchannel("A").getbbox()
