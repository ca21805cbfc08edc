/*
 * Looks up the item given for a logon day and builds its display name. Each step feeds the next:
 * day to item id, id to name, name to a label with a count.
 */
#include "features/character/UserLogonBonusData.h"

#include "app/text/Format.h"
#include "data/player/GamePlayNetController.h"

namespace game {

UserLogonBonusData& UserLogonBonusData::sharedUserLogonBonusData() {
    static UserLogonBonusData instance;
    return instance;
}

int UserLogonBonusData::GetLogonBonusID(uint32_t day) {
    constexpr std::array<int, kDays> kItems{907, 908, 909, 910, 911};
    // A day outside the table falls back to kNoId.
    return valueAt(kItems, day, kNoId);
}

std::string UserLogonBonusData::GetLogonBonusName(uint32_t day) {
    return GamePlayNetController::getItemNameByID(GetLogonBonusID(day));
}

std::string UserLogonBonusData::GetLogonBonusNameWithCount(uint32_t day, uint32_t count) {
    const std::string name = GetLogonBonusName(day);
    // An empty name stays empty, so that no bare "*3" is shown; a name such as "Pill" with 3
    // becomes "Pill*3".
    return name.empty() ? name : game::format("%s*%u", name, count);
}

} // namespace game
