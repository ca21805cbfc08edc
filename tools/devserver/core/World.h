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

/// A stun or a poison that a skill or a talisman may leave.
struct Affliction {
    int buff = -1;
    int chance = 0; ///< A percentage.
    int turns = 0;  ///< 0 for the buff's usual number.

    void stored(auto& io) { io("buff", buff)("chance", chance)("turns", turns); }
};

enum class Reach { One, Row, Column, All, Ally, Allies };

struct Skill {
    int id = 0;
    std::string reachName;
    int power = 0; ///< A percentage of the caster's attack.
    Affliction affliction;

    Reach reach() const;
    bool heals() const { return reach() >= Reach::Ally; }
    void stored(auto& io) { affliction.stored(io("id", id)("reach", reachName)("power", power)); }
};

struct TalismanRules {
    int id = 0;
    Affliction affliction;

    void stored(auto& io) { affliction.stored(io("id", id)); }
};

struct Drop {
    int id = 0;     ///< The item.
    int chance = 0; ///< A percentage.

    void stored(auto& io) { io("id", id)("chance", chance); }
};

struct DropTable {
    int id = 0;
    std::vector<Drop> items;

    void stored(auto& io) { io("id", id)("items", items); }
};

/// What using a medicine or opening a gift gives.
struct ItemUse {
    int id = 0;        ///< The item.
    std::string gives; ///< "vim", "prestige", "exp", "vipHours", "money" or "gold".
    uint32_t amount = 0;

    void stored(auto& io) { io("id", id)("gives", gives)("amount", amount); }
};

struct Foe {
    int seat = 0; ///< 9 to 17.
    int actor = 0;

    void stored(auto& io) { io("seat", seat)("actor", actor); }
};

struct Stage {
    int enemyId = 0;
    int leader = 0; ///< The actor that the stage map shows.
    uint32_t vim = 0, experience = 0, money = 0;
    int drops = 0;
    std::vector<Foe> foes;

    void stored(auto& io) {
        io("enemyId", enemyId)("leader", leader)("vim", vim)("exp", experience)("money", money);
        io("drops", drops)("foes", foes);
    }
};

struct StageMap {
    static constexpr int kHeroMap = 100;

    int id = 0;
    int progressId = 0;
    std::vector<Stage> stages;

    protocol::StageProgress freshProgress(int chapter) const;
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
    int seat = 0;
    /// The actor of each kind of boss.
    std::vector<int> kinds;

    void stored(auto& io) { io("city", city)("seat", seat)("kinds", kinds); }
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
    std::vector<Skill> skills;
    std::vector<TalismanRules> talismans;
    std::vector<DropTable> drops;
    std::vector<ItemUse> uses;
    std::vector<Chapter> chapters;
    std::vector<MissionPet> missionPets;
    WorldBoss boss;

    void stored(auto& io) {
        io("startCity", startCity)("tileSize", tileSize)("growthPerLevel", growthPerLevel)("cities", cities);
        io("heroes", heroes)("fighters", fighters)("chapters", chapters)("missionPets", missionPets)("boss", boss);
        io("skills", skills)("talismans", talismans)("drops", drops)("uses", uses);
    }
};

} // namespace devserver
