/*
 * Answers training and pill questions from small tables and linear formulas, with isValidMedic
 * guarding the pill functions so that a bad type or level never indexes a table.
 */
#include "data/rules/GrowthTables.h"

#include "data/rules/Lookup.h"

#include <array>

namespace game::GrowthTables {

int trainGold(int type) {
    // The table starts at type 1, so type 0, which is paid in money, gets -1.
    constexpr std::array kGold{2, 10, 20, 100};
    return valueForLevel(kGold, type, -1);
}

int trainVipLevel(int type) {
    constexpr std::array kVipLevels{1, 4, 6, 9};
    return valueForLevel(kVipLevels, type, 0);
}

bool isValidMedic(int type, int level) {
    return type >= 0 && type < kMedicTypes && level >= 1 && level <= kMedicLevels;
}

int medicId(int type, int level) {
    // Type 1 strengthens the hidden powers, whose pills come last.
    constexpr std::array<int, kMedicTypes> kBeforeFirst{24, 38, 31};
    return isValidMedic(type, level) ? kBeforeFirst[type] + level : -1;
}

int maxPills(int type, int level) {
    return isValidMedic(type, level) ? level + 1 : 0;
}

int pillEffect(int type, int level, int nth) {
    // Each further pill adds 5 less, down to 5 for the last: level 3 gives 20, 15, 10, 5.
    return nth >= 1 && nth <= maxPills(type, level) ? 5 * (level - nth) + 10 : 0;
}

int refineLevel(int type, int level) {
    return isValidMedic(type, level) ? level + 2 : -1;
}

} // namespace game::GrowthTables
