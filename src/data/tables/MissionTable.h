// The design records of missions.
#pragma once

#include "data/tables/Table.h"

#include <array>
#include <string>

namespace game {

enum class MissionKind : int32_t { None = 0, Side = 1, Main = 2, BattleGuide = 7 };

/// Five items, or five monsters, with a count each.
struct SItemPackData {
    static constexpr int kSize = 5;

    std::array<int, kSize> ids{kNoId, kNoId, kNoId, kNoId, kNoId};
    std::array<int, kSize> counts{};
};

struct SMissionData_Usual {
    /// One value for each entry of a pack.
    using PerRequirement = std::array<int, SItemPackData::kSize>;

    struct Npc {
        int id = kNoId;
        int city = 0;
    };

    int id = kNoId;
    std::string name;
    MissionKind kind = MissionKind::None;
    int descriptionTextId = kNoId, completionTextId = kNoId;
    int minLevel = 0, maxLevel = 0;
    int prerequisiteId = kNoId, successorId = kNoId;
    int storyId = kNoId;
    /// The player is not walked to the mission's target unasked.
    bool noAutoWalk = false;
    Npc acceptNpc, handInNpc;

    /// Needed to complete the mission, but neither listed nor guided to.
    SItemPackData carriedItems;
    SItemPackData requiredItems, requiredMonsters;
    /// When not zero, only the first kill count is compared.
    int killMode = 0;
    PerRequirement itemCities{}, monsterCities{};
    /// Shared by the item and the monster requirement of one index.
    PerRequirement guideMaps{}, guideTargets{};

    SItemPackData rewardItems;
    int rewardExp = 0, rewardMoney = 0;
};

class CMissionDataMng : public Table<SMissionData_Usual> {
public:
    void Load(TableReader& in);
    const SMissionData_Usual* GetDataUsual(int id) const { return find(id); }
};

} // namespace game
