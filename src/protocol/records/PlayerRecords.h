// The player's account-wide values, and other players on the city map.
#pragma once

#include "protocol/records/TimeInfo.h"

#include <cstdint>
#include <string>

namespace protocol {

/// Never travels whole: several replies each write a few of its fields.
struct SCommunityUserBaseInfo {
    std::string nickname;
    int32_t dbId = 0;
    uint32_t gold = 0; ///< The premium currency.
    uint32_t money = 0;
    uint32_t prestige = 0;
    uint32_t vim = 0;      ///< Stamina for battles.
    uint16_t cardDays = 0; ///< Days left on a bought card.
    uint16_t vimPurchasesToday = 0;
    uint32_t worshipUsesToday = 0;
    uint32_t moneyTreeShakesLeft = 0;
    uint32_t moneyTreeCooldown = 0; ///< Seconds.
    int32_t followPetLibId = -1;

    bool operator==(const SCommunityUserBaseInfo&) const = default;
};

struct PersonInfo {
    int32_t sex = 0;
    int32_t occupation = -1;
    int32_t dbId = 0;
    float x = 0;
    float y = 0;        ///< As the server counts it, downwards.
    float displayY = 0; ///< Upwards, as the figure is placed.
    std::string nickname;
    uint32_t vipLevel = 0;
    int32_t followPetLibId = -1;

    bool operator==(const PersonInfo&) const = default;
};

struct SCommunityVIPInfo {
    uint32_t level = 0; ///< 0 for none.
    uint32_t points = 0;
    SCommunityTimeInfo expiry;

    void fields(auto& io) {
        io.skip(4);
        io(level, points, expiry);
        io.skip(40);
    }
    bool operator==(const SCommunityVIPInfo&) const = default;
};

struct SCommunityLogonBonusInfo {
    SCommunityTimeInfo updated;
    uint32_t logonCount = 0;   ///< Days in a row.
    uint32_t receivedBits = 0; ///< Bit d is set once the bonus of day d was taken.

    void fields(auto& io) {
        io.skip(4);
        io.block(updated, logonCount, receivedBits);
        io.skip(16);
    }
    bool operator==(const SCommunityLogonBonusInfo&) const = default;
};

} // namespace protocol
