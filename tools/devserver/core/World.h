// The game's design: the client's own tables, and from "world.json" what only a server knows.
#pragma once

#include "data/tables/DesignTables.h"
#include "devserver/core/Player.h"

#include <filesystem>

namespace devserver {

/// Null when no entry has that id.
auto* findById(auto& entries, int id) {
    const auto found = std::ranges::find_if(entries, [id](const auto& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

/// Map pixels, with y downwards.
struct Area {
    float x = 0, y = 0, width = 0, height = 0;

    bool contains(float pointX, float pointY) const {
        return pointX >= x && pointX < x + width && pointY >= y && pointY < y + height;
    }
    void stored(auto& io) { io("x", x)("y", y)("width", width)("height", height); }
};

struct City {
    int id = 0;
    float spawnX = 0, spawnY = 0;
    Area street;
    std::vector<Area> obstacles;

    Place spawn() const { return {id, spawnX, spawnY}; }
    void stored(auto& io) {
        io("id", id)("spawnX", spawnX)("spawnY", spawnY)("street", street)("obstacles", obstacles);
    }
};

/// A school's numbers at level 1.
struct Hero {
    int id = 0; ///< The occupation.
    float hp = 0, attack = 0, defence = 0;
    int skill = 0, weapon = 0;

    void stored(auto& io) {
        io("occupation", id)("hp", hp)("attack", attack)("defence", defence)("skill", skill)("weapon", weapon);
    }
};

/// What the actor table lacks: a monster's final defence, or a pet's at level 1.
struct Fighter {
    int id = 0;
    float defence = 0;

    void stored(auto& io) { io("id", id)("defence", defence); }
};

struct Stage {
    int enemyId = 0;

    void stored(auto& io) { io("enemyId", enemyId); }
};

struct StageMap {
    static constexpr int kHeroMap = 100;

    int id = 0;
    int progressId = 0;
    std::vector<Stage> stages;

    void stored(auto& io) { io("id", id)("progressId", progressId)("stages", stages); }
};

struct Chapter {
    int id = 0; ///< Its city.
    std::vector<StageMap> maps;

    void stored(auto& io) { io("city", id)("maps", maps); }
};

/// A companion that joins at the hand-in of a mission.
struct MissionPet {
    int id = 0; ///< The mission.
    int pet = 0;

    void stored(auto& io) { io("mission", id)("pet", pet); }
};

struct WorldBoss {
    int city = 0;

    void stored(auto& io) { io("city", city); }
};

struct World {
    /// Throws std::runtime_error when a file cannot be read.
    explicit World(const std::filesystem::path& assets);

    game::DesignTables tables;
    /// The password that the client gives for a channel's account.
    std::string defaultPassword;

    int startCity = 0;
    float tileSize = 0;
    /// Each level above the first adds this share of the numbers of level 1.
    float growthPerLevel = 0;
    std::vector<City> cities;
    std::vector<Hero> heroes;
    std::vector<Fighter> fighters;
    std::vector<Chapter> chapters;
    std::vector<MissionPet> missionPets;
    WorldBoss boss;

    void stored(auto& io) {
        io("startCity", startCity)("tileSize", tileSize)("growthPerLevel", growthPerLevel)("cities", cities);
        io("heroes", heroes)("fighters", fighters)("chapters", chapters)("missionPets", missionPets)("boss", boss);
    }
};

} // namespace devserver
