// Where items come from: recipes, the NPCs' shop lists and the monsters' drops.
#pragma once

#include "data/tables/Table.h"

#include <array>
#include <string>
#include <vector>

namespace game {

struct SComposeItemData {
    static constexpr int kMaterials = 4;

    int id = kNoId;
    std::string name;
    /// 0 in a slot that is not in use.
    std::array<int, kMaterials> materialIds{kNoId, kNoId, kNoId, kNoId};
    std::array<int, kMaterials> materialCounts{};
    int moneyCost = 0;
    float successPercent = 0;
    int destItemId = kNoId;

    bool usesMaterial(int slot) const { return slot >= 0 && slot < kMaterials && materialIds[slot] != 0; }
};

/// Recipes stay in the file's order, and of two that match the earlier is found.
class CComposeDataMng {
public:
    static constexpr size_t kMaxRecipes = 2000;

    void Load(TableReader& in);
    const SComposeItemData* GetComposeDataByID(int id) const { return find(&SComposeItemData::id, id); }
    const SComposeItemData* GetComposeDataByDestItemID(int itemId) const {
        return find(&SComposeItemData::destItemId, itemId);
    }
    /// Recipes beyond kMaxRecipes are dropped.
    void add(SComposeItemData recipe);

    size_t size() const { return m_recipes.size(); }
    auto begin() const { return m_recipes.begin(); }
    auto end() const { return m_recipes.end(); }

private:
    const SComposeItemData* find(int SComposeItemData::*field, int id) const;

    std::vector<SComposeItemData> m_recipes;
};

struct TradeEntry {
    int itemId = kNoId;
    int price = 0;
};

struct SNPCTradeData {
    static constexpr int kPages = 4, kEntriesPerPage = 21;

    /// The NPC's actor id.
    int id = kNoId;
    /// Page after page, with the empty entries left in place.
    std::array<TradeEntry, kPages * kEntriesPerPage> entries;
};

class CTradeDataLib : public Table<SNPCTradeData> {
public:
    void Load(TableReader& in);
    const SNPCTradeData* GetTradeData(int npcId) const { return find(npcId); }
};

struct SDropItemData {
    int id = kNoId;
    int count = 1;
    /// kNoId in an empty place.
    std::array<int, 15> itemIds{};
};

class CDropItemDataMng : public Table<SDropItemData> {
public:
    void Load(TableReader& in);
    const SDropItemData* GetDropDataByID(int id) const { return find(id); }
};

} // namespace game
