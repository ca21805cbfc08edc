// The fixed numbers of attribute training and of pills, which the client and the servers share.
#pragma once

#include <cstdint>

/// Training types count from 0, medicine types from 0 and their levels from 1. An invalid one gives 0, or -1 for
/// an id, a price or a level.
namespace game::GrowthTables {

inline constexpr uint32_t kTrainUnlockLevel = 10, kMedicUnlockLevel = 19;

/// Type 0 costs money, the others gold.
inline constexpr int kTrainTypes = 5;
inline constexpr int kTrainMoney = 20000;
int trainGold(int type);
/// The VIP level from which a type may be chosen.
int trainVipLevel(int type);
/// How far training can take each of the three attributes.
constexpr uint32_t maxTrainValue(uint32_t level) {
    return level * 4 + 50;
}

inline constexpr int kMedicTypes = 3, kMedicLevels = 7;
/// Gold stands in for each missing unit of a material, from this VIP level.
inline constexpr int kGoldPerMissingMaterial = 4, kGoldRefineVipLevel = 5;

bool isValidMedic(int type, int level);
/// The pill that a type's level makes.
int medicId(int type, int level);
int maxPills(int type, int level);
/// What the `nth` pill of a level adds, counting from 1.
int pillEffect(int type, int level, int nth);
/// The character level that refining a pill of this level needs.
int refineLevel(int type, int level);

} // namespace game::GrowthTables
