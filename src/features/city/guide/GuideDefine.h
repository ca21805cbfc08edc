// The guides that introduce a newly opened function, and which of them a level-up brings.
#pragma once

#include "features/city/FunctionHelper.h"

#include <functional>
#include <variant>
#include <vector>

namespace game {

struct GuideDefine {
    static constexpr float kBannerSeconds = 3;

    AnyFunctionId subject;

    /// A banner only names its sub-function. Every other guide is an overlay with pages.
    bool isBanner() const;
    std::vector<std::string> pages() const;

    bool operator==(const GuideDefine&) const = default;
};

/// In the order they are shown. A function that opened at an earlier level is included while it has no icon.
std::vector<GuideDefine> guidesForLevel(uint32_t level, const std::function<bool(FunctionId)>& hasIcon);

} // namespace game
