// What the HUD's icons say about the state of their functions, and how fast its figures count up.
#pragma once

#include "features/city/FunctionHelper.h"

#include <optional>

namespace game::HudRules {

struct IconState {
    bool visible = true;
    /// 0 for no badge.
    int number = 0;

    bool operator==(const IconState&) const = default;
};

/// Empty for a function whose icon neither counts anything nor hides.
std::optional<IconState> stateOf(FunctionId id);
bool glows(FunctionId id);

// What one tick of a count-up adds.
int moneyStep(uint32_t total, uint32_t rise);
/// Negative for a fall.
int goldStep(int64_t rise);
int fightPowerStep(int64_t remaining);

} // namespace game::HudRules
