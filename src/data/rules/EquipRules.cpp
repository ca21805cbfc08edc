/*
 * Holds the arithmetic of equipment: strengthening costs, property growth, sale prices,
 * purification grades and gem composition. The cost of a single step is the base of several
 * results, since strengthenTotalMoney adds the steps up and both the sale price and the level
 * after an upgrade start from that total. A change to the cost tables therefore moves all of them.
 * A cost of -1 means that there is no price, and it must be tested before it is used as money.
 */
#include "data/rules/EquipRules.h"

#include "data/rules/Lookup.h"
#include "data/rules/QualityColors.h"

#include <algorithm>

namespace game::EquipRules {
namespace {

using enum EquipType;

constexpr std::array kCostByQuality{1.0f, 1.2f, 1.5f, 2.5f, 3.0f, 4.0f, 5.0f, 7.0f, 8.5f, 10.0f};
constexpr std::pair<EquipType, float> kCostByType[] = {
    {Hat, 0.36f}, {Clothes, 0.54f}, {Shoes, 0.54f}, {Weapon, 1.5f}, {Treasure, 1.96f}, {Amulet, 1.61f}, {Soul, 0.65f}};

struct CostBand {
    int firstLevel;
    float base, step;
};
// The highest band comes first because levelCost takes the first one whose firstLevel is not above
// the level; another order would price high levels by a low band. Level 0 matches none and costs
// the flat amount.
constexpr CostBand kCostBands[] = {{81, 130, 5}, {61, 70, 3}, {41, 31, 2}, {16, 4, 1}, {1, 1, 0.26f}};

constexpr std::array kGrowthByQuality{1.0f, 1.2f, 1.5f, 1.9f, 2.2f, 2.5f, 2.8f, 3.0f, 3.3f, 3.5f};

/// Only these properties grow, and only on these pieces.
struct Growth {
    int propertyType;
    EquipType equipType;
    // The scale belongs to the property and the weight to the piece: each property in kGrowths has
    // two pieces, whose weights add up to 2.
    float scale, weight;
};
constexpr Growth kGrowths[] = {{0, Treasure, 3.75f, 0.5f}, {0, Amulet, 3.75f, 1.5f},   {27, Weapon, 1, 1},
                               {27, Treasure, 1, 1},       {44, Weapon, 1, 1},         {44, Treasure, 1, 1},
                               {55, Hat, 0.25f, 0.5f},     {55, Clothes, 0.25f, 1.5f}, {57, Hat, 0.125f, 0.5f},
                               {57, Shoes, 0.125f, 1.5f},  {182, Weapon, 0.5f, 0.5f},  {182, Soul, 0.5f, 1.5f}};

constexpr std::array<PurificationPrice, 10> kPurificationPrices{{
    {1000, 5, 100, 530, 1},
    {1000, 5, 200, 530, 3},
    {2000, 10, 500, 531, 5},
    {2000, 10, 500, 531, 5},
    {3000, 15, 1000, 532, 10},
    {3000, 15, 1000, 532, 10},
    {4000, 20, 1500, 533, 15},
    {4000, 20, 1500, 533, 15},
    {5000, 30, 2500, 529, 20},
    {5000, 30, 2500, 529, 20},
}};

/// The grades that a quality can roll, and the grade at which each colour starts.
struct GradeBand {
    // Where two colours start at the same grade, the lower one is never given. Quality 3 starts
    // common and fine at 10, so its grade 10 is already fine.
    int low, common, fine, rare, epic, high;
};
constexpr std::array<GradeBand, 10> kGradeBands{{
    {1, 2, 3, 4, 5, 5},
    {5, 5, 7, 9, 10, 10},
    {10, 10, 10, 13, 16, 17},
    {10, 10, 10, 13, 16, 17},
    {17, 17, 17, 23, 28, 30},
    {17, 17, 17, 23, 28, 30},
    {30, 30, 30, 36, 42, 45},
    {30, 30, 30, 36, 42, 45},
    {45, 45, 45, 51, 57, 60},
    {45, 45, 45, 51, 57, 60},
}};

// Indexed by property type, counted from 1. An added property is worth its base plus its step
// times the grade.
constexpr std::array<int, kAddedPropertyTypes> kAddedBases{25, 6, 25, 6, 6, 1, 10, 10, 10, 10, 10, 10, 90};
constexpr std::array<int, kAddedPropertyTypes> kAddedSteps{9, 2, 9, 2, 2, 2, 6, 6, 6, 6, 6, 6, 34};

// The band's factor grows by one step for each level past its start and is multiplied by the level
// squared. Level 20 gives (4 + 4 * 1) * 400 * 0.6 + 50 = 1970, before quality and type are
// applied.
float levelCost(int level) {
    constexpr float kFlatCost = 50;
    const float size = static_cast<float>(level);
    for (const CostBand& band : kCostBands)
        if (level >= band.firstLevel)
            return (band.base + static_cast<float>(level - band.firstLevel) * band.step) * size * size * 0.6f +
                   kFlatCost;
    return kFlatCost;
}

/// A level adds 12 points at first, and 4 more for every ten levels below it.
int growthPoints(uint32_t level) {
    const int band = static_cast<int>(std::min(level / 10, 20u));
    // The sum of all complete bands in closed form. Level 25 has 120 + 160 = 280 from two bands
    // and 5 * 20 = 100 from the third, 380 in all.
    const int earlierBands = 120 * band + 20 * band * (band - 1);
    return earlierBands + (12 + 4 * band) * static_cast<int>(level % 10);
}

} // namespace

// The level is the one the piece has before the step, so the first strengthening is priced at
// level 0. Fractions are cut off after all the factors are multiplied.
int compute_strengthen_need_money(int level, int quality, EquipType type) {
    if (level < 0 || level > kMaxStrengthenLevel)
        return -1;
    for (const auto& [costedType, factor] : kCostByType)
        if (costedType == type)
            return static_cast<int>(levelCost(level) * valueForLevel(kCostByQuality, quality) * factor);
    return -1;
}

int64_t strengthenTotalMoney(int level, int quality, EquipType type) {
    int64_t total = 0;
    for (int step = 0; step < level; ++step) {
        const int cost = compute_strengthen_need_money(step, quality, type);
        total += cost;
        // Checked at every step, so one step without a price, or a total that no longer fits 32
        // bits, makes the whole result -1.
        if (cost < 0 || total > UINT32_MAX)
            return -1;
    }
    return total;
}

// Spends the money already put into the piece again at the prices of the next quality and the new
// type. The result is one less than the number of steps paid in full, but at least 0: if the steps
// cost 60 and 100, then 160 gives 1 and 150 gives 0. It is -1 when nothing was spent, a step has
// no price, or money remains after the step at the old level.
int strengthenLevelAfterUpgrade(int level, int quality, EquipType type, EquipType upgradedType) {
    int64_t money = strengthenTotalMoney(level, quality, type);
    for (int step = 0; money > 0 && step <= level; ++step) {
        const int cost = compute_strengthen_need_money(step, quality + 1, upgradedType);
        if (cost < 0)
            break;
        if (money <= cost)
            return money == cost ? step : std::max(step - 1, 0);
        money -= cost;
    }
    return -1;
}

int keepLevelGold(int quality) {
    return valueForLevel(std::array{5, 10, 30, 50, 75, 100, 150, 200, 300}, quality, -1);
}

int baseValue(const SBufferData& property, int valueIndex) {
    const float value = valueAt(property.values, valueIndex);
    // A NaN fails the comparison too, so the cast only sees values that fit an int.
    return std::abs(value) < 2e9f ? static_cast<int>(value) : 0; // A damaged table may hold any bits.
}

int propertyValue(const SBufferData& property, int valueIndex, int level, int quality, EquipType type) {
    if (property.hidesValue)
        return 0;
    const int base = baseValue(property, valueIndex);
    // Property and piece must both match a row; otherwise the base value holds at any level.
    // Property 27 on a weapon of quality 2 at level 25 gains 380 * 1 * 1.2 * 1 = 456.
    for (const Growth& growth : kGrowths)
        if (growth.propertyType == property.type && growth.equipType == type)
            return base + static_cast<int>(static_cast<float>(growthPoints(level)) * growth.scale *
                                           valueForLevel(kGrowthByQuality, quality, 1.0f) * growth.weight);
    return base;
}

int openHoles(const protocol::SCommunityEquipInfo& equip) {
    // The reported count may exceed the array, and callers index gemIds up to this result.
    return static_cast<int>(std::min<size_t>(equip.holeCount, equip.gemIds.size()));
}

int64_t salePrice(const SItemData& item, const protocol::SCommunityEquipInfo& equip, const CItemDataLib& items) {
    int64_t price = item.baseSalePrice;
    // Gems count at their full price. Ids that the item table does not know add nothing.
    for (int hole = 0; hole < openHoles(equip); ++hole)
        if (const SItemData* gem = items.GetItemByID(equip.gemIds[hole]))
            price += gem->price;
    const int64_t spent = strengthenTotalMoney(equip.strengthenLevel, equip.quality, item.equipType);
    // Four fifths of the strengthening money comes back, so 5000 spent adds 4000. Without a valid
    // total, the price is just the base and the gems.
    return spent < 0 ? price : price + static_cast<int64_t>(static_cast<double>(spent) * 0.8);
}

PurificationPrice purificationPrice(int quality) {
    return valueForLevel(kPurificationPrices, quality);
}

std::optional<PurificationRange> purificationRange(int quality, int propertyType, int value) {
    const GradeBand band = valueForLevel(kGradeBands, quality);
    const int base = valueForLevel(kAddedBases, propertyType), step = valueForLevel(kAddedSteps, propertyType);
    // A zero here means that the quality or the property type is outside its table. Leaving now
    // also keeps the division below from having a zero divisor.
    if (band.high == 0 || step == 0)
        return std::nullopt;
    // The grade is recovered from the value. For quality 1 and property type 1 the range is 34 to
    // 70, and a value of 52 is grade (52 - 25) / 9 = 3, which is fine.
    return PurificationRange{base + step * band.low, base + step * band.high, step,
                             get_purification_add_property_color(quality, (value - base) / step)};
}

Color get_purification_add_property_color(int quality, int grade) {
    const GradeBand band = valueForLevel(kGradeBands, quality);
    // A grade can be rolled and still be white: quality 1 starts at grade 1, but its common colour
    // starts at 2.
    if (band.high == 0 || grade < band.common || grade > band.high)
        return kWhite;
    using namespace QualityColors;
    return grade >= band.epic ? kEpic : grade >= band.rare ? kRare : grade >= band.fine ? kFine : kCommon;
}

int composedMeltingGem(int gemId) {
    constexpr int kFirstGem = 530;
    // The chain runs 530, 531, 532, 533 and ends at 529, which has no successor because its index
    // is -1.
    return valueAt(std::array{531, 532, 533, 529}, int64_t{gemId} - kFirstGem, kNoId);
}

int composedMosaicGem(int gemId) {
    constexpr int kFirstGem = 546, kLastGem = 597, kChainLength = 4;
    // Ids form runs of four from 546, and the last of a run has no successor: 548 gives 549, but
    // 549 gives kNoId instead of entering the next run.
    const bool hasNext = gemId >= kFirstGem && gemId < kLastGem && (gemId - kFirstGem + 1) % kChainLength != 0;
    return hasNext ? gemId + 1 : kNoId;
}

} // namespace game::EquipRules
