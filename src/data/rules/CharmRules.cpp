/*
 * Works out experience, unlock levels and prices from formulas and short tables, and answers input
 * outside them with 0 or -1. Horoscopes and talismans share one doubling factor, so their
 * experience curves differ only in the base.
 */
#include "data/rules/CharmRules.h"

#include "data/rules/Lookup.h"

#include <algorithm>
#include <array>

namespace game::CharmRules {
namespace {

/// Doubles with each quality and each level.
int experienceFactor(int quality, int level) {
    // The exponent runs from 0 (quality 1, level 2) to 11 (quality 4, level 10), so the factor
    // stays between 1 and 2048.
    return quality >= 1 && quality <= 4 && level >= 2 && level <= kMaxLevel ? 1 << (quality - 1 + level - 2) : 0;
}

} // namespace

int horoscopeExperience(int quality, int level) {
    return 120 * experienceFactor(quality, level);
}

int talismanExperience(int quality, int level) {
    return 12 * experienceFactor(quality, level);
}

int64_t refiningExperience(int quality, int level, uint32_t experience) {
    const int bonus = valueForLevel(std::array{30, 60, 120, 240, 480}, quality);
    if (bonus == 0)
        return -1;
    int64_t total = int64_t{experience} + bonus;
    // Adds back every level already gained; level 1 adds 0. Quality 2 at level 3 with 10
    // experience gives 10 + 60 + 240 + 480 = 790. Quality 5 has a bonus but no level experience.
    for (int reached = 1; reached <= std::min(level, kMaxLevel); ++reached)
        total += horoscopeExperience(quality, reached);
    return total;
}

int horoscopeValue(int quality, int level) {
    return level * valueForLevel(std::array{3, 6, 12, 24}, quality);
}

int worshipMoney(int immortal) {
    return valueAt(std::array{6000, 10000, 20000, 40000, 60000}, immortal, -1);
}

int horoscopeSlotLevel(int slot) {
    return slot >= 0 && slot <= 15 ? 20 + 10 * slot : -1;
}

int talismanSlotLevel(int slot) {
    return slot >= 0 && slot <= 4 ? kTalismanUnlockLevel + 5 * slot : -1;
}

int bagGridGold(int index) {
    constexpr int kLastFreeGrid = 11;
    // Indices up to 11 cost nothing, 12 costs 1 and 13 costs 2.
    return std::max(index, kLastFreeGrid) - kLastFreeGrid;
}

} // namespace game::CharmRules
