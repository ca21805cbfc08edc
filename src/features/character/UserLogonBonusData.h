// How many days in a row the player has logged on, and which of the daily bonuses were taken.
#pragma once

#include "data/Records.h"

namespace game {

/// Days count from 0. One without a bonus gives false, kNoId or an empty text.
class UserLogonBonusData {
public:
    static constexpr uint32_t kDays = 5;

    static UserLogonBonusData& sharedUserLogonBonusData();

    void UpdateLogonBonusInfo(const protocol::SCommunityLogonBonusInfo& info) { m_info = info; }

    uint32_t GetLogonCount() const { return m_info.logonCount; }
    bool IsReceivedLogonBonus(uint32_t day) const { return day < kDays && (m_info.receivedBits >> day & 1) != 0; }
    /// Also true before the server has said anything.
    bool IsReceivedLogonBonusToday() const { return GetLogonCount() == 0 || IsReceivedLogonBonus(GetLogonCount() - 1); }

    static int GetLogonBonusID(uint32_t day);
    static std::string GetLogonBonusName(uint32_t day);
    static std::string GetLogonBonusNameWithCount(uint32_t day, uint32_t count);

    /// The bonus window opens by itself only once in a run.
    bool offered = false;

private:
    protocol::SCommunityLogonBonusInfo m_info;
};

} // namespace game
