// Experience, prices and unlock levels of horoscopes and talismans.
#pragma once

#include <cstdint>

namespace game::CharmRules {

inline constexpr int kMaxLevel = 10;

inline constexpr int kTopImmortalGold = 50;
inline constexpr int kSmeltingMoney = 200000, kSmeltingGold = 25;
inline constexpr int kSmeltingRefundMoney = 160000, kSmeltingRefundGold = 20;
/// The player level that opens talismans, and their first equip grid with them.
inline constexpr int kTalismanUnlockLevel = 50;

/// The experience needed to reach `level` (2 to kMaxLevel) at a quality of 1 to 4; otherwise 0.
int horoscopeExperience(int quality, int level);
int talismanExperience(int quality, int level);

/// The experience that a horoscope gives when it is swallowed; -1 for a quality outside 1 to 5.
int64_t refiningExperience(int quality, int level, uint32_t experience);
int horoscopeValue(int quality, int level);

/// Money for one worship of an immortal (0 to 4); otherwise -1.
int worshipMoney(int immortal);

/// The player level that opens an equip grid; -1 for a grid that there is not.
int horoscopeSlotLevel(int slot);
int talismanSlotLevel(int slot);

/// Gold to open one grid of the horoscope bag or the talisman bag; 0 for those that start open.
int bagGridGold(int index);

} // namespace game::CharmRules
