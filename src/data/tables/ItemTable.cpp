/*
 * Decodes items and equipment suits, which share one layout for their properties. Two version
 * numbers steer the reading: the property version sets the width of each property, and the item
 * file's own version sets the length of each item's tail. Both are read from the header before any
 * record, since a wrong width would misplace everything after it.
 */
#include "data/tables/ItemTable.h"

#include "data/tables/TableReader.h"

#include <algorithm>

namespace game {
namespace {

SBufferData readProperty(TableReader& in, uint32_t propertyVersion) {
    SBufferData property;
    property.type = in.i32();
    // From property version 1008 on, each property is one word longer.
    in.skipWords(propertyVersion >= 1008 ? 3 : 2);
    property.hidesValue = in.i32() != 0;
    for (float& value : property.values)
        value = in.f32();
    in.skipWords(6);
    return property;
}

void readProperties(TableReader& in, uint32_t propertyVersion, auto& groups) {
    // Serves both shapes: three groups of ten for an item, four of four for a suit.
    for (auto& group : groups)
        for (SBufferData& property : group)
            property = readProperty(in, propertyVersion);
}

int wordsAddedBy(uint32_t version) {
    constexpr uint32_t kFirstVersion = 10012;
    constexpr std::array kWords{0, 4, 6, 8, 9, 10};
    // The extra words at the end of an item, by version: 10014 gives index 2 and so 6 words.
    // Versions up to 10012 add none, and those from 10017 on add 10.
    return kWords[std::clamp<uint32_t>(version, kFirstVersion, kFirstVersion + kWords.size() - 1) - kFirstVersion];
}

SItemData readItem(TableReader& in, uint32_t version, uint32_t propertyVersion) {
    SItemData item;
    item.id = in.i32();
    item.name = in.text(96);
    item.description = in.text(384);
    item.kind = ItemKind{in.i32()};
    in.skipWords(1);
    const int level = in.i32();
    // A level of -1 means no requirement, which 0 expresses for IsInLevel.
    item.levelNeeded = level == -1 ? 0 : level;
    in.skipWords(5);
    item.stackLimit = in.u32();
    readProperties(in, propertyVersion, item.properties);
    item.equipType = EquipType{in.i32()};
    item.composeDestId = in.i32();
    item.price = in.i32();
    in.skipWords(11);
    item.quality = in.i32();
    in.skipWords(1);
    item.source.stage = in.i32();
    item.source.city = in.i32();
    item.source.map = in.i32();
    item.baseSalePrice = in.i32();
    in.skipWords(7);
    item.canSell = in.i32() == 1;
    in.fill(item.occupationFlags);
    in.skipWords(31 + wordsAddedBy(version));
    return item;
}

} // namespace

void CItemDataLib::Load(TableReader& in) {
    const uint32_t version = in.u32();
    in.expectTag("P8_ITEM_DATA_BAG");
    const uint32_t propertyVersion = in.u32();
    uint32_t nextId = 0;
    addAll(in, [&](TableReader&) {
        SItemData item = readItem(in, version, propertyVersion);
        // A record without an id takes the one after the highest so far: following ids 3 and 7, it
        // becomes 8. The first record would become 0.
        if (item.id == kNoId)
            item.id = static_cast<int>(nextId);
        nextId = std::max(nextId, static_cast<uint32_t>(item.id) + 1);
        return item;
    });
}

void CEquipSuitDataMng::Load(TableReader& in) {
    in.skipWords(1);
    const uint32_t propertyVersion = in.u32();
    addAll(in, [&](TableReader&) {
        SEquipSuitData suit{in.i32(), in.text(96)};
        in.skipWords(4);
        readProperties(in, propertyVersion, suit.properties);
        return suit;
    });
}

} // namespace game
