// The day's rewards that follow from fixed tables: vitality's tasks and award tiers, and the logon gift's money.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace game::DailyRewardRules {

struct VitalityTask {
    uint32_t target;
    uint32_t points; ///< For each time it is done.
};

inline constexpr std::array<VitalityTask, 17> kVitalityTasks{{{3, 10},
                                                              {3, 10},
                                                              {2, 15},
                                                              {1, 20},
                                                              {15, 10},
                                                              {3, 50},
                                                              {2, 15},
                                                              {5, 10},
                                                              {3, 20},
                                                              {1, 15},
                                                              {2, 15},
                                                              {5, 15},
                                                              {5, 35},
                                                              {3, 20},
                                                              {1, 15},
                                                              {1, 40},
                                                              {2, 20}}};
/// Tiers are 0 to kVitalityTiers - 1, and each gives this many pieces of its item.
inline constexpr int kVitalityTiers = 20, kTierPieces = 5;
/// The tasks, by their row in kVitalityTasks.
enum VitalityTaskId : size_t {
    kBuyVimTask,
    kOnlineGiftsTask,
    kMapHeroesTask,
    kLogonGiftTask,
    kStageBattlesTask,
    kArenaFightsTask,
    kStarFloorsTask,
    kTreeShakesTask,
    kWorshipTask,
    kEggsTask,
    kTreasureDigsTask,
    kStrengthenTask,
    kTrainingTask,
    kWorldChatTask,
    kWorldBossTask,
    kPeachGamesTask,
    kBrewTask,
};
static_assert(kBrewTask + 1 == kVitalityTasks.size());

uint32_t tierPoints(int tier);
uint32_t tierMoney(int tier);
int tierItem(int tier);
/// The VIP level that the tier names; 0 for none.
int tierVipLevel(int tier);
/// The length of the vitality bar, by the VIP level that is in force (0 without one).
uint32_t vitalityMaximum(int activeVipLevel);

inline constexpr int kLogonGiftDays = 5;
/// Money, in units of ten thousand, by day index.
inline constexpr std::array<float, kLogonGiftDays> kLogonGiftMoney{2, 5, 10, 15, 20};

} // namespace game::DailyRewardRules
