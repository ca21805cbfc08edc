// Large numbers and durations as the screens write them.
#pragma once

#include <cstdint>
#include <string>

namespace game::MathUtil {

/// From 10000 on, in whole ten thousands followed by their symbol.
std::string getNumWithSymbolWanLimit(uint32_t number);
/// "59", " 1:01", "1:01:01", and from a day on the days and their word before that.
std::string getStringTime(int seconds);

} // namespace game::MathUtil
