/*
 * Translates between concrete prizes and their kinds, and draws kinds by weight. A draw first
 * picks a kind, and prizeOf then fills in the pet or item from the design tables; categoryOf goes
 * the other way, so that the kind of a known prize can be kept out of the decoys. All chance comes
 * from the caller's Pick, which is asked only when there is something to choose from.
 */
#include "data/rules/EggPrizes.h"

namespace game::EggPrizes {
namespace {

// The values index kRows, kDropOf and both weight tables, so a new kind needs an entry at the same
// place in all four.
enum Category {
    kSmallMoney,
    kMoreMoney,
    kMostMoney,
    kSomeGold,
    kAPet,
    kAnElixir,
    kFineGem,
    kFinerGem,
    kMaterials,
    kRareMaterials,
    kMeltingGems,
};

struct Row {
    PrizeType type;
    int id;         ///< Or the drop table that the item comes from.
    uint32_t count; ///< Of the item or currency.
};

// Marks a row whose item prizeOf must draw from the kind's table in kDropOf. The pet row has kNoId
// instead and is recognised by its type.
constexpr int kFromDrop = -2;
constexpr std::array<Row, kCategories> kRows{{
    {PrizeType::Currency, kMoney, 100000},
    {PrizeType::Currency, kMoney, 500000},
    {PrizeType::Currency, kMoney, 1000000},
    {PrizeType::Currency, kGold, 60},
    {PrizeType::Pet, kNoId, 1},
    {PrizeType::Item, kElixir, 1},
    {PrizeType::Item, kFromDrop, 1},
    {PrizeType::Item, kFromDrop, 1},
    {PrizeType::Item, kFromDrop, 10},
    {PrizeType::Item, kFromDrop, 10},
    {PrizeType::Item, kFromDrop, 20},
}};
constexpr std::array<int, kCategories> kDropOf{kNoId, kNoId, kNoId, kNoId, kNoId, kNoId, 154, 155, 156, 157, 158};

/// In thousandths: the first favours small prizes, the second large ones, and never the melting gems.
constexpr std::array<int, kCategories> kSmallFirst{150, 100, 50, 30, 5, 100, 100, 100, 100, 65, 200};
constexpr std::array<int, kCategories> kLargeFirst{40, 50, 100, 150, 150, 100, 60, 150, 100, 100, 0};

// Puts each kind into the pool as many times as its weight, so an even pick becomes a weighted
// one. Excluded kinds are left out and the others gain their share: without kSmallMoney the first
// table's pool has 850 entries, and kMoreMoney takes 100 of them.
int drawFrom(const std::array<int, kCategories>& weights, const std::vector<int>& excluded, const Pick& pick) {
    std::vector<int> pool;
    for (int category = 0; category < kCategories; ++category)
        if (!std::ranges::count(excluded, category))
            pool.insert(pool.end(), static_cast<size_t>(weights[static_cast<size_t>(category)]), category);
    return pool.empty() ? kNoId : pool[static_cast<size_t>(pick(static_cast<int>(pool.size())))];
}

bool inDrop(const DesignTables& tables, int dropId, int itemId) {
    return std::ranges::count(dropItems(tables, dropId), itemId) > 0;
}

int pickFrom(const std::vector<int>& candidates, const Pick& pick) {
    return candidates.empty() ? kNoId : candidates[static_cast<size_t>(pick(static_cast<int>(candidates.size())))];
}

} // namespace

std::optional<int> categoryOf(const Prize& prize, const DesignTables& tables) {
    // Money and gold are recognised by id before the type is looked at. Money must also match a
    // row's amount exactly: 500000 is kMoreMoney, while 200000 has no kind.
    if (prize.id == kMoney) {
        for (int category : {kSmallMoney, kMoreMoney, kMostMoney})
            if (prize.count == kRows[static_cast<size_t>(category)].count)
                return category;
        return std::nullopt;
    }
    if (prize.id == kGold)
        return kSomeGold;
    if (prize.type == PrizeType::Pet)
        return kAPet;
    if (prize.type != PrizeType::Item)
        return std::nullopt;
    if (prize.id == kElixir)
        return kAnElixir;
    const SItemData* item = tables.items.GetItemByID(prize.id);
    if (!item)
        return std::nullopt;
    // Quality alone separates the two mosaic kinds, without a look at their drop tables. Gems of
    // other qualities go on to the tests below.
    if (item->IsGemStone_Mosaic() && (item->quality == 3 || item->quality == 4))
        return item->quality == 3 ? kFineGem : kFinerGem;
    if (item->IsGemStone_Melting())
        return kMeltingGems;
    // Materials can only be told apart by drop table; one that is listed in both counts as
    // kMaterials because that table is asked first.
    if (item->IsStuff() && inDrop(tables, kDropOf[kMaterials], prize.id))
        return kMaterials;
    if (item->IsStuff() && inDrop(tables, kDropOf[kRareMaterials], prize.id))
        return kRareMaterials;
    return std::nullopt;
}

std::array<int, kDecoys> drawDecoys(std::optional<int> shown, const Pick& pick) {
    std::vector<int> drawn;
    if (shown)
        drawn.push_back(*shown);
    std::array<int, kDecoys> decoys{};
    // Each result joins the excluded kinds, which keeps the decoys different from one another and
    // from the shown prize. At most four of the eleven kinds are out at the last draw, so the pool
    // cannot run empty.
    for (size_t i = 0; i < decoys.size(); ++i) {
        decoys[i] = drawFrom(i < 2 ? kSmallFirst : kLargeFirst, drawn, pick);
        drawn.push_back(decoys[i]);
    }
    return decoys;
}

int drawCategory(const Pick& pick) {
    return drawFrom(kSmallFirst, {}, pick);
}

// The avoided id matters only for pets and drop-table items; currencies and the elixir come
// straight from their row. When no candidate is left the type and count are still filled in, so
// callers must check the id.
Prize prizeOf(int category, const DesignTables& tables, int avoidedId, const Pick& pick) {
    if (category < 0 || category >= kCategories)
        return {PrizeType::Currency, kNoId, 0};
    const Row& row = kRows[static_cast<size_t>(category)];
    Prize prize{row.type, row.id, row.count};
    if (row.type == PrizeType::Pet)
        prize.id = pickFrom(prizePets(tables, avoidedId), pick);
    else if (row.id == kFromDrop)
        prize.id = pickFrom(dropItems(tables, kDropOf[static_cast<size_t>(category)], avoidedId), pick);
    return prize;
}

std::vector<int> prizePets(const DesignTables& tables, int avoidedId) {
    std::vector<int> pets;
    for (int id = kFirstPet; id <= kLastPet; ++id)
        if (id != avoidedId && tables.actors.GetActorAttrib(id).exists())
            pets.push_back(id);
    return pets;
}

std::vector<int> dropItems(const DesignTables& tables, int dropId, int avoidedId) {
    std::vector<int> items;
    // An unknown drop table gives an empty list. Repeated ids are kept, so an item listed twice is
    // twice as likely to be picked.
    if (const SDropItemData* drop = tables.drops.GetDropDataByID(dropId))
        for (const int id : drop->itemIds)
            if (id != kNoId && id != avoidedId)
                items.push_back(id);
    return items;
}

} // namespace game::EggPrizes
