// The grids that hold horoscope items and talismans, and the state of the worship draw.
#pragma once

#include "protocol/records/ItemRecords.h"
#include "protocol/records/TimeInfo.h"

#include <cstdint>

namespace protocol {

inline constexpr size_t kEquippedHoroscopes = 8;

struct SCommunityHoroscopeGridInfo {
    int32_t itemId = kNoItem;
    uint32_t experience = 0; ///< The total gathered.
    int32_t opened = 1;      ///< 1 when the grid is open.
    int32_t locked = 0;      ///< 1 when locked.

    void fields(auto& io) { io.block(itemId, experience, opened, locked); }
    bool operator==(const SCommunityHoroscopeGridInfo&) const = default;
};

struct SCommunityTalismanGridInfo {
    int32_t itemId = kNoItem;
    uint32_t experience = 0; ///< The total gathered.
    int32_t opened = 1;      ///< 1 when the grid is open.

    void fields(auto& io) { io.block(itemId, experience, opened); }
    bool operator==(const SCommunityTalismanGridInfo&) const = default;
};

struct SCommunityHoroscopeState {
    int32_t immortal = 0; ///< The one whom the next worship calls on.
    int32_t pieces = 0;
    int32_t thirdValue = 0;
    SCommunityTimeInfo updated;
    int32_t lastValue = 1;

    void fields(auto& io) { io.block(immortal, pieces, thirdValue, updated, lastValue); }
    bool operator==(const SCommunityHoroscopeState&) const = default;
};

} // namespace protocol
