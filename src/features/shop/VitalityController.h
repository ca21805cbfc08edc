// The daily score that the server keeps of the player's tasks, and the claims of its awards.
#pragma once

#include "app/Prelude.h"

#include <array>
#include <bitset>

namespace game {

struct VitalityController {
    static VitalityController& getInstance();

    static void sendVitalityGetAward(uint32_t tier);

    /// The tiers whose award was taken today.
    std::bitset<20> awardedBits;
    uint32_t vitality = 0;
    /// How often each task was done today.
    std::array<uint32_t, 20> taskCounts{};
};

} // namespace game
