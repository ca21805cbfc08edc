// The equipment workshop: strengthening, upgrading, purification and gems.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/ItemRecords.h"

namespace protocol {

/// Added to a slot where an index may also mean a grid of the bag.
inline constexpr int32_t kWornIndexOffset = 100000;

struct EquipStrengthenRequest {
    static constexpr MessageId kId = 910068;
    static constexpr int32_t kWorn = 1;

    int32_t petDbId = 0; ///< 0 for the player.
    int32_t kind = kWorn;
    int32_t slot = 0;
    bool full = false; ///< As far as possible, not by one level.

    void fields(auto& io) {
        io(petDbId, kind, slot);
        io.constant(-1);
        io.constant(-1);
        io.flag(full);
    }
};

struct EquipStrengthenReply {
    static constexpr MessageId kId = 910069;

    int32_t result = 0;
    int32_t kind = 0;
    int32_t slot = 0;
    uint32_t money = 0;
    bool hasSecondGrid = false;
    SCommunityEquipGridInfo grid;
    uint32_t gold = 0;
    int32_t petDbId = 0; ///< 0 for the player.
    IndexedGrid secondGrid;

    void fields(auto& io) {
        io(result, kind, slot);
        io.skip(4);
        io(money);
        io.flag(hasSecondGrid);
        io(grid, gold, petDbId);
        if (hasSecondGrid)
            io(secondGrid);
    }
};

/// Upgrades a piece of equipment or composes gems.
struct ItemMakeRequest {
    static constexpr MessageId kId = 910066;
    static constexpr int32_t kGoldForMaterials = 1;
    static constexpr int kKeepLevelGoldShift = 8;

    int32_t petDbId = -1; ///< -1 for the player.
    int32_t productId = kNoItem;
    uint32_t count = 1;
    int32_t index = -1; ///< Of the equipment, with kWornIndexOffset when worn; -1 for gems.
    int32_t flags = 0;

    void fields(auto& io) { io(petDbId, productId, count, index, flags); }
};

struct ItemMakeAllStoneRequest {
    static constexpr MessageId kId = 910343;
};

struct ItemMakeReply {
    static constexpr MessageId kId = 910067;

    int32_t result = 0;
    uint32_t money = 0;
    uint32_t gold = 0; ///< Holds whatever the result.

    void fields(auto& io) {
        io(result);
        io.skip(12);
        io(money);
        io.skip(4);
        io(gold);
    }
};

enum class MosaicOp : int32_t { OpenHole = 0, SetGem = 1, RemoveGem = 2 };

struct MosaicRequest {
    static constexpr MessageId kId = 910120;

    MosaicOp op = MosaicOp::OpenHole;
    int32_t index = 0;
    int32_t petDbId = -1; ///< -1 for the player.
    std::array<int32_t, 4> parameters{};

    void fields(auto& io) { io(op, index, petDbId, parameters); }
};

/// The changed grids come as SetEquipByIndexNotice and SetItemByIndexNotice.
struct MosaicReply {
    static constexpr MessageId kId = 910121;

    int32_t result = 0;
    MosaicOp op = MosaicOp::OpenHole;

    void fields(auto& io) {
        io(result, op);
        io.skip(80);
    }
};

struct SetEquipByIndexNotice {
    static constexpr MessageId kId = 910159;

    enum class Kind : int32_t { None = 0, Bag = 1, Worn = 3 };

    Kind kind = Kind::None;
    int32_t index = 0;    ///< With or without kWornIndexOffset.
    int32_t petDbId = -1; ///< -1 for the player.
    SCommunityEquipGridInfo grid;

    void fields(auto& io) { io(kind, index, petDbId, grid); }
};

struct SetItemByIndexNotice {
    static constexpr MessageId kId = 910160;
    static constexpr int32_t kBag = 2;

    int32_t kind = 0;
    int32_t index = 0;
    SCommunityEquipGridInfo grid;

    void fields(auto& io) { io(kind, index, grid); }
};

enum class PurifyOp : int32_t { ByMoney = 1, ByGold = 2, Save = 4 };

struct EquipPurificationRequest {
    static constexpr MessageId kId = 910164;

    int32_t petDbId = 0; ///< 0 for the player.
    PurifyOp op = PurifyOp::ByMoney;
    int32_t index = 0; ///< With kWornIndexOffset when worn.
    std::array<bool, SCommunityEquipInfo::kAddedProperties> locked{};

    void fields(auto& io) {
        io(petDbId, op, index);
        for (size_t line = 0; line < locked.size(); ++line) {
            int32_t mark = locked[line] ? -1 : static_cast<int32_t>(line);
            io(mark);
            locked[line] = mark == -1;
        }
    }
};

struct EquipPurificationReply {
    static constexpr MessageId kId = 910165;
    static constexpr int32_t kWornDone = 2;
    static constexpr int32_t kInBagDone = 3;

    int32_t result = 0;
    int32_t petDbId = -1; ///< -1 for the player, unlike the request.
    int32_t index = 0;
    uint32_t money = 0;
    uint32_t gold = 0;
    PurifyOp op = PurifyOp::ByMoney;
    SCommunityEquipInfo roll;

    void fields(auto& io) {
        io(result, petDbId, index, money, gold);
        io.skip(20);
        io(op, roll);
    }
};

} // namespace protocol
