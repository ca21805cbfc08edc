// Smelting, moving and wearing talismans.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/HoroscopeRecords.h"

namespace protocol {

// Sets out the wire layout of talisman operations and of the grids that hold talismans. One
// request and one reply serve all ten operations, with op telling them apart and the layout
// staying the same. Two notices bring the grids up to date, one with 16 grids of a container and
// the other with a single grid at an index.
enum class TalismanOp : int32_t {
    SmeltByMoney = 1,
    SmeltByGold = 2,
    EquipOn = 3,
    EquipOff = 4,
    MoveInBag = 5,
    MoveEquipped = 6,
    ComposeAll = 7,
    PickAll = 8,
    OpenBagGrid = 9,
    PickUp = 10,
};

enum class TalismanContainer : int32_t { Bag = 0, Equipped = 1, Smelting = 2 };

struct TalismanOpRequest {
    static constexpr MessageId kId = 910389;

    TalismanOp op = TalismanOp::SmeltByMoney;
    int32_t from = -1;
    int32_t to = -1;

    void fields(auto& io) { io(op, from, to); }
};

struct TalismanOpReply {
    static constexpr MessageId kId = 910390;

    int32_t result = 0;
    TalismanOp op = TalismanOp::SmeltByMoney;
    // Read it together with op, which the reply carries for that purpose.
    int32_t value = 0; ///< 0 when a smelting failed.

    void fields(auto& io) { io(result, op, value); }
};

struct UpdateTalismanInfoNotice {
    static constexpr MessageId kId = 910387;

    TalismanContainer container = TalismanContainer::Bag;
    std::array<SCommunityTalismanGridInfo, 16> grids;

    void fields(auto& io) { io(container, grids); }
};

struct UpdateTalismanGridNotice {
    static constexpr MessageId kId = 910388;

    TalismanContainer container = TalismanContainer::Bag;
    int32_t index = 0;
    SCommunityTalismanGridInfo grid;

    void fields(auto& io) { io(container, index, grid); }
};

} // namespace protocol
