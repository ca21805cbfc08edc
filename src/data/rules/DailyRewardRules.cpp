/*
 * Gives the points, money, item and VIP level of a vitality tier and the length of the bar, from
 * formulas and two tables. The tier functions check the index first, and a bad one gives 0, or -1
 * for the item.
 */
#include "data/rules/DailyRewardRules.h"

namespace game::DailyRewardRules {
namespace {

constexpr int kFirstTierWithVip = 3;
// Each entry is the lowest VIP level whose maximum reaches the tier's points, so this table,
// kMaximumByVip and tierPoints must change together. Tier 5 has 300 points, beyond the 250 of
// level 1 but within the 350 of level 2.
constexpr std::array<int8_t, kVitalityTiers - kFirstTierWithVip> kTierVip{1, 1, 2, 2, 3, 3,  4,  4, 5,
                                                                          5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::array<int16_t, 12> kMaximumByVip{250, 350, 450, 550, 650, 700, 750, 800, 850, 900, 950, 1000};
constexpr uint32_t kMaximumWithoutVip = 150;

bool isTier(int tier) {
    return tier >= 0 && tier < kVitalityTiers;
}

} // namespace

uint32_t tierPoints(int tier) {
    return isTier(tier) ? 50 * static_cast<uint32_t>(tier + 1) : 0;
}

uint32_t tierMoney(int tier) {
    if (!isTier(tier))
        return 0;
    // The step doubles at tier 8: tier 7 gives 400000, tier 8 gives 500000 and tier 19 gives
    // 1600000.
    return tier < 8 ? 50000 * static_cast<uint32_t>(tier + 1) : 500000 + 100000 * static_cast<uint32_t>(tier - 8);
}

int tierItem(int tier) {
    if (!isTier(tier))
        return -1;
    return tier <= 6 ? 530 : tier <= 10 ? 531 : tier <= 15 ? 532 : 533;
}

int tierVipLevel(int tier) {
    return isTier(tier) && tier >= kFirstTierWithVip ? kTierVip[tier - kFirstTierWithVip] : 0;
}

uint32_t vitalityMaximum(int activeVipLevel) {
    if (activeVipLevel < 1 || activeVipLevel > static_cast<int>(kMaximumByVip.size()))
        return kMaximumWithoutVip;
    return kMaximumByVip[activeVipLevel - 1];
}

} // namespace game::DailyRewardRules
