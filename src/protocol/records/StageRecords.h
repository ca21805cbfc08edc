// Progress through the campaign, and what sweeping a cleared stage earns.
#pragma once

#include "protocol/records/ItemRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace protocol {

struct StageProgress {
    static constexpr int32_t kAwardTaken = 2;

    int32_t id = -1;
    uint16_t scene = 0; ///< 0 in an empty entry.
    uint16_t map = 0;
    int32_t stageReached = 0;
    int32_t stageCount = -1;
    int32_t awardState = -1;

    void fields(auto& io) { io.block(id, scene, map, stageReached, stageCount, awardState); }
    bool operator==(const StageProgress&) const = default;
};

struct SSweepResult {
    static constexpr size_t kMaxDrops = 5;

    int32_t runsLeft = -1; ///< This one included.
    int32_t experience = -1;
    std::vector<ItemStack> drops;

    void fields(auto& io) {
        io(runsLeft, experience);
        io.countedList(drops, kMaxDrops);
    }
    bool operator==(const SSweepResult&) const = default;
};

} // namespace protocol
