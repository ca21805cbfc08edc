/*
 * Loads the table of line-up unlocks from XML into one shared instance and answers questions about
 * a player's level by scanning it. Until loadBattleConfig has succeeded the table is empty, so the
 * limit is 0, no seat is open and the next unlock is all -1.
 */
#include "app/config/BattleResource.h"

#include "app/files/XmlEntries.h"

#include <algorithm>

namespace game {
namespace {

std::vector<BattleFormationConfig> toUnlocks(const XmlEntries& entries) {
    std::vector<BattleFormationConfig> unlocks;
    for (const auto& entry : entries) {
        const auto level = integerAttribute(entry, "level");
        const auto seat = integerAttribute(entry, "unlocknum");
        const auto fighters = integerAttribute(entry, "fightpersoncount");
        // ID and unlockcount are not stored, but an entry without them is skipped too.
        if (level && seat && fighters && integerAttribute(entry, "ID") && integerAttribute(entry, "unlockcount"))
            unlocks.push_back({*level, *seat, *fighters});
    }
    return unlocks;
}

} // namespace

BattleResource& BattleResource::getInstance() {
    static BattleResource instance;
    return instance;
}

void BattleResource::destroyInstance() {
    // Empties the instance in place, so references to it stay valid.
    getInstance() = {};
}

int BattleResource::loadBattleConfig() {
    const int result = loadOnce(m_unlocks, "data/BattleFormationInfo.xml", toUnlocks);
    return result < 0 ? -2 : result;
}

int BattleResource::getLineUpAmountLimit(int level) const {
    int limit = 0;
    // Takes the largest count among the levels reached, so the order of entries does not matter.
    for (const auto& unlock : m_unlocks)
        if (unlock.level <= level)
            limit = std::max(limit, unlock.fighterCount);
    return limit;
}

bool BattleResource::isUnlockBattleFormationPos(int level, int seat) const {
    return std::ranges::any_of(m_unlocks,
                               [&](const auto& unlock) { return unlock.unlockSeat == seat && unlock.level <= level; });
}

BattleFormationConfig BattleResource::nextAfter(int level) const {
    // Takes the first match in file order, which is the nearest unlock when levels ascend: with
    // 10, 20 and 30, level 10 gives 20.
    const auto next = std::ranges::find_if(m_unlocks, [&](const auto& unlock) { return unlock.level > level; });
    return next == m_unlocks.end() ? BattleFormationConfig{} : *next;
}

} // namespace game
