/*
 * Reads recipes, shops and drops record by record; recipes go into a capped vector that is
 * searched from the front, the other two into maps keyed by id.
 */
#include "data/tables/SupplyTables.h"

#include "data/tables/TableReader.h"

#include <algorithm>

namespace game {
namespace {

SComposeItemData readRecipe(TableReader& in, uint32_t version) {
    SComposeItemData recipe{in.i32(), in.text(96)};
    in.fill(recipe.materialIds);
    in.skipWords(4);
    in.fill(recipe.materialCounts);
    recipe.moneyCost = in.i32();
    recipe.successPercent = in.f32();
    recipe.destItemId = in.i32();
    // The tail depends on the version: 1 word below 1004, 2 at 1004 and 4 from 1005 on. A wrong
    // count would shift every later recipe.
    in.skipWords(1 + (version >= 1004 ? 1 : 0) + (version >= 1005 ? 2 : 0));
    return recipe;
}

SNPCTradeData readShop(TableReader& in) {
    SNPCTradeData shop{in.i32()};
    for (TradeEntry& entry : shop.entries)
        entry = {in.i32(), in.i32()};
    return shop;
}

SDropItemData readDrop(TableReader& in) {
    SDropItemData drop{in.i32(), in.i32()};
    in.fill(drop.itemIds);
    return drop;
}

} // namespace

void CComposeDataMng::Load(TableReader& in) {
    const uint32_t version = in.u32();
    in.expectTag("COMPOSE_ITEM_DATA_BAG");
    in.records([&](TableReader&) { return readRecipe(in, version); },
               [this](SComposeItemData recipe) { add(std::move(recipe)); });
}

void CComposeDataMng::add(SComposeItemData recipe) {
    if (m_recipes.size() < kMaxRecipes)
        m_recipes.push_back(std::move(recipe));
}

const SComposeItemData* CComposeDataMng::find(int SComposeItemData::*field, int id) const {
    const auto found = std::ranges::find(m_recipes, id, field);
    // A field without an id holds kNoId, so a search for that value must not match it. The pointer
    // leads into the vector and holds only until an add() makes the vector grow.
    return id == kNoId || found == m_recipes.end() ? nullptr : &*found;
}

void CTradeDataLib::Load(TableReader& in) {
    in.skipWords(1);
    in.expectTag("QUARN_NPC_TRADE_DATA_LIB");
    addAll(in, readShop);
}

void CDropItemDataMng::Load(TableReader& in) {
    addAll(in, readDrop);
}

} // namespace game
