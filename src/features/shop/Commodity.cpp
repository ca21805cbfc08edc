/*
 * Writes shelf prices, dropping the remainder: 9999 stays as it is, 25999 shows 2.
 */
#include "features/shop/Commodity.h"

#include "app/text/Text.h"

namespace game {

std::string priceText(uint32_t price) {
    constexpr uint32_t kWan = 10000;
    return price < kWan ? std::to_string(price) : formatText("BlackMall_WAN"_key, price / kWan);
}

} // namespace game
