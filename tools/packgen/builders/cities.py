"""Paints the cities and writes their tile maps."""

import math

from packgen.content import Record
from packgen.jobs import Job
from packgen.picture import render
from packgen.recipes.landscapes import SCREEN
from packgen.scenery import scene
from packgen.scenery.tile_map import TILE, TileMap
from packgen.tables.design import CITY_HEIGHT, Sources

# How fast the client scrolls each plane.
_PARALLAX = {"far": 0.5, "near": 0.6, "main": 1, "fore": 1}
_STATUE = 100001
_NPC_SIZE = (80, 140)
_PORTAL_SIZE, _BOSS_SIZE = (96, 96), (160, 160)


def jobs(content):
    sources = Sources(content)
    for city in sources.cities:
        _check(city)
        planes = content.load(f"world/scenes/{city['scene']}.yaml")
        planes.allow_only(*_PARALLAX)
        yield Job(_city_files, city, planes, _objects(city, sources), where=city.where)


def _is_blocked(city, x, y):
    def covers(obstacle):
        return all(start <= value < start + size for value, start,
                   size in zip((x, y), obstacle["at"], obstacle["size"]))

    return not TILE <= y < city["walkTop"] or any(map(covers, city["obstacles"]))


def _check(city):
    for obstacle in city["obstacles"]:
        if any(value % TILE for value in obstacle["at"] + obstacle["size"]):
            raise obstacle.error(f"an obstacle covers whole tiles of {TILE} points")
    for key in ("spawn", "portal"):
        if _is_blocked(city, *city[key]):
            raise city.error(f"nobody can stand at the {key}", key)
    for name, (x, y) in city.get("npcs", {}).items():
        if _is_blocked(city, x, y - TILE):
            raise city["npcs"].error(f"nobody can stand in front of {name}", name)


def _objects(city, sources):
    npcs = city.get("npcs", {})
    places = {sources.npcs.find(name, npcs, name)["id"]: place for name, place in npcs.items()}
    if "statue" in city:
        places[_STATUE] = city["statue"]
    width, height = _BOSS_SIZE if city["id"] == sources.rules["boss"]["city"] else _PORTAL_SIZE
    x, y = city["portal"]
    return [*(("npc", *place, *_NPC_SIZE, {"spriteID": npc}) for npc, place in places.items()),
            ("transfer", x - width // 2, y - height // 2, width, height, {"mapID": city["id"], "spriteID": 0})]


def _obstacle_layer(obstacle):
    (x, y), (width, _) = obstacle["at"], obstacle["size"]
    return Record({"paint": obstacle["prop"], "at": [[x + width / 2, CITY_HEIGHT - y]], "width": width}, obstacle.where)


def _city_files(city, planes, objects):
    def painted(plane):
        layers = [*planes[plane], *map(_obstacle_layer, city["obstacles"] if plane == "main" else [])]
        seen = SCREEN[0] + (city["width"] - SCREEN[0]) * _PARALLAX[plane]
        return render(math.ceil(seen / TILE) * TILE, CITY_HEIGHT, lambda ctx, w, h: scene.paint(ctx, w, h, layers))

    tile_map = TileMap(f"gamemap/city/city_{city['id']}/map_city_{city['id']}.tmx", city["width"], CITY_HEIGHT)
    tile_map.add_planes({f"{plane}_0": painted(plane) for plane in _PARALLAX})
    tile_map.add_barriers(lambda x, y: _is_blocked(city, x, y))
    tile_map.add_objects("npc_object", objects)
    return tile_map.files()
