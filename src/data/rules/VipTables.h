// The VIP levels, the lucky wheel's prices, the top-up offers and their gifts, as the client shows them and the server
// grants them.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace game::VipTables {

inline constexpr int kTopLevel = 12;

/// The VIP experience that takes a player from level n to level n + 1, for n = 0 to 11.
inline constexpr std::array<uint32_t, kTopLevel> kExperience{60,    250,   500,   1000,   2500,   5000,
                                                             10000, 25000, 50000, 100000, 250000, 500000};

/// Within 0 to kTopLevel, so that a level the tables do not know reads as the top one.
int clampLevel(int level);
/// The total experience at which a level begins.
uint32_t experienceToReach(int level);
/// The level that a total of experience reaches.
int levelOf(uint32_t experience);

inline constexpr int kSpinPriceStep = 20;
/// Spins that cost nothing in a day.
int freeSpins(int vipLevel);
/// In gold: 0 while a spin is free, then 20 more for each paid spin. -1 below level 1.
int spinCost(int vipLevel, uint32_t spinsUsed);

struct TopUpOffer {
    /// In the player's own money.
    double price;
    /// Beside the gold that the price buys.
    uint32_t bonusGold;
    /// Days on a day card; 0 for a pack of gold.
    uint16_t cardDays;

    /// What the price buys, without the bonus.
    uint32_t gold() const { return cardDays ? 0 : static_cast<uint32_t>(price * kGoldPerUnit); }
    /// Every unit paid counts towards the VIP levels.
    uint32_t vipExperience() const { return static_cast<uint32_t>(price * kGoldPerUnit); }

    static constexpr int kGoldPerUnit = 10;
};

/// Eight packs of gold, then two day cards.
inline constexpr std::array<TopUpOffer, 10> kTopUpOffers{{{6, 0, 0},
                                                          {30, 100, 0},
                                                          {98, 330, 0},
                                                          {198, 680, 0},
                                                          {328, 1200, 0},
                                                          {648, 2500, 0},
                                                          {999, 4500, 0},
                                                          {2999, 15000, 0},
                                                          {25, 0, 30},
                                                          {99, 0, 180}}};

/// The charge event's gifts, which the VIP screen shows and the first top-up of each season brings: three items, by id
/// and count, and a pet, by its library id.
inline constexpr std::array<std::pair<int, int>, 3> kChargeGiftItems{{{905, 3}, {678, 2}, {965, 3}}};
inline constexpr int kChargeGiftPet = 12;

} // namespace game::VipTables
