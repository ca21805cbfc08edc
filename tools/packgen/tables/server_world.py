"""What the stand-in server needs of the design and cannot read from the client's tables."""

from packgen.scenery.tile_map import TILE


def server_world(design):
    return {
        **_only(design, "startCity", "growthPerLevel", "heroes", "boss", "chapters"),
        "tileSize": TILE,
        "cities": [_city(city) for city in design["cities"]],
        "fighters": [_only(actor, "id", "defence") for actor in design["actors"] if actor["hp"]],
        "skills": [_only(skill, "id", "reach", "power", "buff", "chance") for skill in design["skills"]],
        "drops": design["drops"],
        "uses": [{"id": item["id"], "gives": gives, "amount": amount}
                 for item in design["items"] for gives, amount in item["use"].items()],
        "talismans": [_only(talisman, "id", "buff", "turns", "chance") for talisman in design["talismans"]],
        "missionPets": [{"mission": mission["id"], "pet": mission["pet"]}
                        for mission in design["missions"] if mission["pet"] != -1],
    }


def _only(entry, *keys):
    return {key: entry[key] for key in keys}


def _city(city):
    """A server measures from the top of the map."""

    def from_top(area):
        return {**area, "y": city["height"] - area["y"] - area["height"]}

    return {
        "id": city["id"], "spawnX": city["spawn"]["x"], "spawnY": city["spawn"]["y"],
        "street": from_top({"x": 0, "y": TILE, "width": city["width"], "height": city["walkTop"] - TILE}),
        "obstacles": [from_top(obstacle) for obstacle in city["obstacles"]],
    }
