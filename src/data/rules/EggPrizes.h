// What the eggs of the smash-eggs draw can hold: eleven kinds of prize, and the decoys that the client shows on the
// eggs that were not smashed, which the server draws from too.
#pragma once

#include "data/tables/DesignTables.h"

#include <array>
#include <functional>
#include <optional>

namespace game::EggPrizes {

enum class PrizeType { Currency = -1, Item = 0, Pet = 1 };

struct Prize {
    PrizeType type = PrizeType::Currency;
    int id = kNoId;
    uint32_t count = 0;

    bool operator==(const Prize&) const = default;
};

inline constexpr int kMoney = 832, kGold = 834, kPrestige = 835, kElixir = 684;
inline constexpr int kFirstPet = 152, kLastPet = 168;
inline constexpr int kCategories = 11, kDecoys = 4;
inline constexpr uint32_t kDrawGold = 25;

/// Shown as a picture and a count alone, without a detail popup.
constexpr bool isCurrency(int id) {
    return id == kMoney || id == kGold || id == kPrestige;
}

/// Gives an index from 0 to n - 1.
using Pick = std::function<int(int n)>;

/// The kind of prize, from 0 to 10; none for a prize outside them all.
std::optional<int> categoryOf(const Prize& prize, const DesignTables& tables);
/// Four different kinds, none of them `shown`: the first two by the weights that favour small prizes, the other two
/// by those that favour large ones.
std::array<int, kDecoys> drawDecoys(std::optional<int> shown, const Pick& pick);
/// One kind by the weights that favour small prizes, as the server draws the prize itself.
int drawCategory(const Pick& pick);
/// A prize of the kind; its pet or item is not `avoidedId`. Its id is kNoId when nothing fits.
Prize prizeOf(int category, const DesignTables& tables, int avoidedId, const Pick& pick);

/// The pets of the prizes that the tables hold, and the items of a drop table, apart from `avoidedId`.
std::vector<int> prizePets(const DesignTables& tables, int avoidedId = kNoId);
std::vector<int> dropItems(const DesignTables& tables, int dropId, int avoidedId = kNoId);

} // namespace game::EggPrizes
