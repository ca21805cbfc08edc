// The player's progress in one accepted mission.
#pragma once

#include <array>
#include <cstdint>

namespace protocol {

struct SPlayerMissionData {
    int32_t missionId = -1;
    std::array<uint32_t, 5> counts{}; ///< One per target of the mission.
    uint32_t state = 0;               ///< 1 when a new-player mission is done.

    void fields(auto& io) {
        io.block(missionId);
        io.skip(4);
        io.block(counts, state);
        io.skip(4);
    }
    bool operator==(const SPlayerMissionData&) const = default;
};

} // namespace protocol
