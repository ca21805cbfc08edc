// The item grid shared by bags, equipment slots and shops, and the notice of a reward.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace protocol {

inline constexpr int32_t kNoItem = -1;

/// What sets one piece of equipment apart from others of its kind.
struct SCommunityEquipInfo {
    static constexpr size_t kAddedProperties = 5;
    static constexpr size_t kHoles = 4;

    uint32_t serverValue = 0; ///< Means nothing to the client.
    uint16_t strengthenLevel = 0;
    uint16_t quality = 0; ///< 1 to 10; replaces the item table's quality.
    std::array<uint16_t, kAddedProperties> addedValues{};
    std::array<uint16_t, kAddedProperties> addedTypes{}; ///< 1 to 13, or 0 for no property.
    uint32_t holeCount = 0;                              ///< The holes opened so far.
    std::array<int32_t, kHoles> gemIds{kNoItem, kNoItem, kNoItem, kNoItem};

    void fields(auto& io) {
        io.block(serverValue, strengthenLevel, quality, addedValues, addedTypes, holeCount, gemIds);
    }
    bool operator==(const SCommunityEquipInfo&) const = default;
};

struct SCommunityEquipGridInfo {
    int32_t itemId = kNoItem;
    uint32_t count = 0;
    SCommunityEquipInfo equip;

    bool isEmpty() const { return itemId == kNoItem; }

    void fields(auto& io) { io.block(itemId, count, equip); }
    bool operator==(const SCommunityEquipGridInfo&) const = default;
};

struct IndexedGrid {
    int32_t index = 0;
    SCommunityEquipGridInfo grid;

    void fields(auto& io) { io(index, grid); }
    bool operator==(const IndexedGrid&) const = default;
};

struct ItemStack {
    int32_t itemId = kNoItem;
    uint32_t count = 0;

    void fields(auto& io) { io(itemId, count); }
    bool operator==(const ItemStack&) const = default;
};

/// A reward to announce to the player.
struct SCommunityHortationCue {
    uint32_t money = 0;
    uint32_t gold = 0;
    uint32_t exploit = 0;
    uint32_t experience = 0;
    uint32_t vim = 0;
    std::array<int32_t, 5> itemIds{kNoItem, kNoItem, kNoItem, kNoItem, kNoItem};
    std::array<uint32_t, 5> itemCounts{};

    void fields(auto& io) { io.block(money, gold, exploit, experience, vim, itemIds, itemCounts); }
    bool operator==(const SCommunityHortationCue&) const = default;
};

} // namespace protocol
