"""Reads content/tables/ and content/world/, checks every reference, and gives the design as plain values."""

from packgen.content import Record
from packgen.tables import actors, goods, quests
from packgen.tables.catalog import Catalog, Texts, choice

CITY_HEIGHT = 480


class Sources:
    """The entries as they are written, ready to be looked up."""

    def __init__(self, content):
        def table(name):
            return content.load(f"tables/{name}.yaml")

        self._figures = {name: look for kind in ("pets", "monsters", "bosses", "npcs")
                         for name, look in content.load(f"figures/{kind}.yaml").items()}
        self.table = table
        self.texts = Texts()
        self.items = Catalog("item", table("items"))
        self.skills = Catalog("skill", table("skills"))
        self.drops = Catalog("drop table", table("drops"), key="id")
        self.missions = Catalog("mission", table("missions"))
        self.stories = Catalog("story", table("stories"), key="id")
        self.pets = Catalog("pet", [Record({**pet, "id": self.figure(pet)["actor"]}, pet.where, pet.places)
                                    for pet in table("pets")])
        self.monsters = Catalog("monster", table("monsters"))
        self.npcs = Catalog("NPC", table("npcs"))
        self.actors = Catalog("actor", [*self.pets, *self.monsters, *self.npcs])
        self.cities = Catalog("city", content.load("world/cities.yaml"), key="id")
        self.chapters = content.load("world/campaign.yaml")
        self.rules = content.load("world/rules.yaml")

    def figure(self, actor):
        if actor["figure"] not in self._figures:
            raise actor.error(f"there is no figure '{actor['figure']}'", "figure")
        return self._figures[actor["figure"]]

    def stage(self, entry, key):
        """The stage that `entry` gives under `key` as [chapter, map, stage]."""
        for chapter in self.chapters:
            for area in chapter["maps"]:
                for number, stage in enumerate(area["stages"], 1):
                    if entry[key] == [chapter["city"], area["id"], number]:
                        return stage
        raise entry.error(f"there is no stage {entry[key]}", key)

    def place(self, entry, key):
        self.stage(entry, key)
        return dict(zip(("city", "map", "stage"), entry[key]))

    def leader(self, stage):
        seat, name = next(iter(stage.section("foes").items()))
        return self.monsters.find(name, stage["foes"], seat)

    def whereabouts(self, entry, key):
        """The NPC named under `key`, and the city where it stands."""
        npc = self.npcs.id_at(entry, key)
        for city in self.cities:
            if entry[key] in city.get("npcs", {}):
                return {"npc": npc, "city": city["id"]}
        raise entry.error(f"'{entry[key]}' stands in no city", key)


def resolve(content):
    sources = Sources(content)
    for block in sources.table("texts"):
        for offset, text in enumerate(block["texts"]):
            sources.texts.add(text, block.where, block["id"] + offset)
    recipes = [goods.recipe(entry, sources) for entry in Catalog("recipe", sources.table("recipes"))]
    missions = quests.missions(sources)
    return {
        "items": [goods.item(entry, sources, recipes) for entry in sources.items],
        "recipes": recipes,
        "drops": [goods.drop(entry, sources) for entry in sources.drops],
        "shops": [goods.shop(entry, sources) for entry in Catalog("shop", sources.table("shops"), key="id")],
        "suits": [goods.suit(entry) for entry in Catalog("suit", sources.table("suits"))],
        "horoscopes": goods.horoscopes(sources.table("horoscopes")),
        "talismans": goods.talismans(sources.table("talismans")),
        "skills": [actors.skill(entry) for entry in sources.skills],
        "actors": [*(actors.pet(entry, sources) for entry in sources.pets),
                   *(actors.monster(entry, sources) for entry in sources.monsters),
                   *(actors.npc(entry, sources, missions) for entry in sources.npcs)],
        "combinations": [actors.combination(entry, sources)
                         for entry in Catalog("combination", sources.table("combinations"))],
        "missions": missions,
        "stories": [quests.story(entry, sources) for entry in sources.stories],
        "texts": [{"id": text_id, "text": text} for text_id, text in sorted(sources.texts.by_id.items())],
        "chapters": [quests.chapter(entry, sources) for entry in sources.chapters],
        "cities": [_city(entry) for entry in sources.cities],
        **_rules(sources.rules, sources),
    }


def _city(entry):
    def point(place):
        return {"x": place[0], "y": place[1]}

    spawn_x, spawn_y = entry["spawn"]
    return {
        "id": entry["id"], "width": entry["width"], "height": CITY_HEIGHT, "walkTop": entry["walkTop"],
        # A server measures a player's entry point from the top of the map.
        "spawn": point((spawn_x, CITY_HEIGHT - spawn_y)),
        "obstacles": [{**point(obstacle["at"]), "width": obstacle["size"][0], "height": obstacle["size"][1]}
                      for obstacle in entry["obstacles"]],
    }


def _rules(rules, sources):
    boss = rules.section("boss")
    return {
        "startCity": sources.cities.id_at(rules, "startCity"),
        "growthPerLevel": rules["growthPerLevel"],
        "heroes": [{"occupation": choice(hero, "occupation", goods.OCCUPATIONS),
                    **{key: hero[key] for key in ("hp", "attack", "defence")},
                    "skill": sources.skills.id_at(hero, "skill"), "weapon": sources.items.id_at(hero, "weapon")}
                   for hero in rules["heroes"]],
        "boss": {"city": sources.cities.id_at(boss, "city"), "seat": boss["seat"],
                 "kinds": [sources.monsters.find(name, boss, "kinds")["id"] for name in boss["kinds"]]},
    }
