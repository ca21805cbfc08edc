"""Writes the chapter and stage layouts of the campaign with their pictures, and the world map."""

from xml.etree import ElementTree

from packgen.jobs import Job, file_job
from packgen.picture import Drawing, Picture, picture_job
from packgen.recipes.figures import figure
from packgen.recipes.landscapes import SCREEN, landscape, glimpse, place_name, scenery
from packgen.scenery.tile_map import TileMap
from packgen.sheet import sheet_job
from packgen.tables.catalog import choice
from packgen.tables.design import Sources
from packgen.tables.quests import HERO_MAP, enemy_id

_GLIMPSE, _EMBLEM, _TITLE = (140, 116), (150, 100), (120, 30)
# Stages zigzag from left to right, their feet on one of two lines.
_STAGE_FEET = (90, 150)


def jobs(content):
    sources = Sources(content)
    backdrops = content.load("world/backdrops.yaml")
    yield picture_job("gamemap/battle/battlemap_hero.jpg", _picture(SCREEN, landscape, layers=backdrops["heroes"]))
    for chapter in sources.chapters:
        yield from _chapter_map(chapter, backdrops)
        for area in chapter["maps"]:
            yield from _stage_map(chapter["city"], area, choice(area, "scene", backdrops), sources)
    yield from _world_map(content.load("world/worldmap.yaml"), sources)


def _picture(size, recipe, **parameters):
    return Picture(*size, Drawing(recipe, parameters))


def _layout(path, heading, picture, listing, rows):
    """The client reads a layout as two elements side by side, with no root around them."""
    entries = ElementTree.Element(listing)
    for row in rows:
        ElementTree.SubElement(entries, "item", {name: str(value) for name, value in row.items()})
    ElementTree.indent(entries)
    elements = (ElementTree.Element(heading, img=picture), entries)
    return file_job(path, "".join(ElementTree.tostring(element, "unicode") + "\n" for element in elements))


def _chapter_map(chapter, backdrops):
    stem = f"sandtable_{chapter['city']}"
    path = f"gamemap/battle/map{chapter['city']}/{stem}"
    frames, rows = {}, []
    for area in chapter["maps"]:
        frame = f"{stem}_{area['id']}.png"
        frames[frame] = _picture(_GLIMPSE, glimpse, layers=choice(area, "scene", backdrops), text=area["name"])
        rows.append({"id": area["id"], "img": frame, "name": area["name"], "xPercent": area["at"][0],
                     "yPercent": area["at"][1]})
    yield sheet_job(f"{path}.plist", frames)
    yield _layout(f"{path}.xml", "sandtable", "ui_sandtable_background.jpg", "buttons", rows)


def _stage_map(city, area, layers, sources):
    folder, stem = f"gamemap/battle/map{city}", f"battlemap_{city}_{area['id']}"
    frames, rows = {}, []
    for index, stage in enumerate(area["stages"]):
        leader = sources.leader(stage)
        cast = sources.figure(leader)
        frame, height = f"{stem}_{index + 1}.png", max(cast["height"], 64)
        frames[frame] = _picture((max(2 * cast["halfWidth"] + 20, 96), height), figure, who=cast["look"], flip=True)
        rows.append({"id": enemy_id(city, area["id"], index + 1), "libid": leader["id"], "img": frame,
                     "name": stage["name"], "storyId": 0, "xPercent": round((index + 1) / (len(area["stages"]) + 1), 3),
                     "yPercent": round((_STAGE_FEET[index % 2] + height / 2) / SCREEN[1], 3)})
    yield sheet_job(f"{folder}/{stem}.plist", frames)
    backdrop = "../battlemap_hero.jpg" if area["id"] == HERO_MAP else f"{stem}.jpg"
    yield _layout(f"{folder}/{stem}.xml", "battlemap", backdrop, "enemys", rows)
    if area["id"] != HERO_MAP:
        yield picture_job(f"{folder}/{backdrop}", _picture(SCREEN, landscape, layers=layers))


def _world_map(world, sources):
    frames = {}
    for city in world["cities"]:
        name = sources.cities.find(city["id"], city, "id")["name"]
        frames[f"map_world_city_{city['id']}.png"] = _picture(_EMBLEM, scenery, layers=city["emblem"])
        frames[f"map_world_citytitle_{city['id']}.png"] = _picture(_TITLE, place_name, text=name)
    yield sheet_job("worldmap/worldmap.plist", frames)
    yield Job(_world_map_files, world, where=world.where)


def _world_map_files(world):
    size = (world["width"], SCREEN[1])
    tile_map = TileMap("worldmap/worldmap.tmx", *size)
    tile_map.add_planes({"main_0": _picture(size, scenery, layers=world["scenery"]).render()})
    tile_map.add_objects("city_object", [
        ("city", city["at"][0] - _EMBLEM[0] // 2, SCREEN[1] - city["at"][1], *_EMBLEM,
         {"cityID": city["id"], "spriteID": 0, "worldID": 0}) for city in world["cities"]])
    return tile_map.files()
