/*
 * Turns a count or a number of seconds into a short text by whole division and remainders.
 */
#include "app/util/MathUtil.h"

#include "app/text/Text.h"

namespace game::MathUtil {

std::string getNumWithSymbolWanLimit(uint32_t number) {
    constexpr uint32_t kWan = 10000;
    const auto symbol = number < kWan ? "" : text("Cmn_NumWan"_key);
    // An empty symbol leaves the number whole, also when the symbol's own text is empty. 25000
    // gives "2" and the symbol.
    return std::to_string(symbol.empty() ? number : number / kWan) + symbol;
}

std::string getStringTime(int seconds) {
    constexpr int kMinute = 60, kHour = 3600, kDay = 86400;
    if (seconds < kMinute)
        return std::to_string(seconds);
    if (seconds < kHour)
        return format("%2d:%02d", seconds / kMinute, seconds % kMinute);
    const auto days = seconds < kDay ? "" : std::to_string(seconds / kDay) + text("battleArenaDay"_key);
    // The hours count within the day: 90061 seconds give "1", the day word and "1:01:01".
    return format("%s%d:%02d:%02d", days, seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

} // namespace game::MathUtil
