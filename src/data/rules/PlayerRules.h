// Experience, daily allowances and prices that follow from plain numbers about a player.
#pragma once

#include "protocol/records/PlayerRecords.h"

#include <cstdint>

namespace game::PlayerRules {

inline constexpr int kMaxLevel = 199;
inline constexpr int kVimPerPurchase = 40;
inline constexpr int kMaxVim = 4000;
inline constexpr int kMaxFighters = 5;
/// From this VIP level, while it runs, resetting the line-up costs nothing.
inline constexpr int kFreeLineupResetVipLevel = 3;
/// The money tree can be shaken while less than this is left of its cool-down.
inline constexpr int kMoneyTreeBlockingMinutes = 30;

/// The experience that takes a character from this level to the next; 0 outside 1 to kMaxLevel.
uint32_t experienceNeeded(int level);
/// The share of that experience, in steps of 0.0001. It passes 1 when the experience does.
float getCharacterExpProgress(int level, uint32_t experience);

/// How many of the line-up's nine seats may be open.
int seatsAllowed(int level);

/// A player who never had VIP is never out of time.
bool isVipOutOfTime(const protocol::SCommunityVIPInfo& vip, protocol::SCommunityTimeInfo now);

// What each VIP level allows in a day.
int getVimBuyCount(int vipLevel);
int getUseWealthCount(int vipLevel);
int getMoneyTreeNormalCount(int vipLevel);

/// -1 when no more can be bought.
int vimPriceInGold(int purchasesToday);
int worshipPriceInGold(uint32_t usesToday);
int worshipMoney(int level);
int moneyTreeSkipPriceInGold(int secondsLeft);

/// Gold to open the bag's or the warehouse's grids up to `lastIndex`; -1 beyond the last grid.
int bagUnlockPriceInGold(int unlockedCount, int lastIndex);

/// Pets that only events give.
bool is_pet_from_activity(int libId);

} // namespace game::PlayerRules
