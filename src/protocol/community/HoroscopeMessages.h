// Horoscope items: one request for every operation, and a reply of its own for each.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/HoroscopeRecords.h"

namespace protocol {

enum class HoroscopeOp : int32_t {
    Worship = 0, ///< The immortal, 0, the gold offered.
    PickUp = 1,  ///< The obtained grid.
    PickAll = 3,
    MoveInBag = 6, ///< Source, target.
    ComposeAll = 8,
    EquipOn = 9,       ///< Bag grid, slot.
    EquipOff = 11,     ///< Slot, bag grid.
    MoveEquipped = 12, ///< Source, target.
    AutoWorship = 15,
    PetEquipOn = 16, ///< As for the player, then the pet's database id.
    PetEquipOff = 17,
    PetMoveEquipped = 18,
    OpenBagGrid = 21, ///< The grid tapped.
};
using HoroscopeGrids = std::array<SCommunityHoroscopeGridInfo, 16>;

struct HoroscopeRequest {
    static constexpr MessageId kId = 910139;

    HoroscopeOp op = HoroscopeOp::Worship;
    int32_t first = 0;
    int32_t second = 0;
    int32_t third = 0;

    void fields(auto& io) { io(op, first, second, third); }
};

/// The whole of one container. Grids beyond the count keep their defaults.
struct HoroscopeListNotice {
    static constexpr MessageId kId = 910140;

    enum class Kind : uint32_t { Obtained = 0, Bag = 1, Equipped = 2, ObtainedRefresh = 14, AutoWorshipped = 15 };

    uint32_t count = 0;
    Kind kind = Kind::Obtained;
    HoroscopeGrids grids;

    bool isObtained() const {
        return kind == Kind::Obtained || kind == Kind::ObtainedRefresh || kind == Kind::AutoWorshipped;
    }

    /// How many grids the message carries; it means nothing when there are none.
    size_t gridCount() const {
        size_t room = 0;
        if (kind == Kind::Equipped)
            room = kEquippedHoroscopes;
        else if (kind == Kind::Bag || isObtained())
            room = grids.size();
        return count < room ? count : room;
    }

    void fields(auto& io) {
        io(count, kind);
        for (size_t i = 0; i < gridCount(); ++i)
            io(grids[i]);
    }
};

struct HoroscopeStateNotice {
    static constexpr MessageId kId = 910142;

    SCommunityHoroscopeState state;

    void fields(auto& io) { io(state); }
};

struct PetHoroscopeNotice {
    static constexpr MessageId kId = 910234;

    int32_t petDbId = 0;
    std::array<SCommunityHoroscopeGridInfo, kEquippedHoroscopes> grids;

    void fields(auto& io) { io(petDbId, grids); }
};

struct HoroscopeAddReply {
    static constexpr MessageId kId = 910141;
    static constexpr int32_t kAutoWorshipEnded = 15; ///< A result.
    static constexpr int32_t kMoneyPrize = 9988001;  ///< An index.
    static constexpr int32_t kPiecesPrize = 9988002; ///< An index.

    int32_t result = 0;
    int32_t index = 0; ///< The obtained grid filled.
    int32_t prize = 0; ///< An item id, or the amount of money or pieces.
    int32_t immortal = 0;
    uint32_t moneyCost = 0;
    uint32_t goldCost = 0;
    int32_t pieces = 0;

    void fields(auto& io) {
        io(result, index, prize, immortal, moneyCost, goldCost, pieces);
        io.skip(8);
    }
};

struct HoroscopePickUpReply {
    static constexpr MessageId kId = 910145;
    static constexpr int32_t kToPieces = 302; ///< As the bag index; the item id is then the new total of pieces.

    int32_t result = 0;
    int32_t bagIndex = 0;
    int32_t obtainedIndex = 0;
    int32_t itemId = kNoItem;
    uint32_t experience = 0;

    void fields(auto& io) { io(result, bagIndex, obtainedIndex, itemId, experience); }
};

struct HoroscopePickAllReply {
    static constexpr MessageId kId = 910147;

    enum class Kind : int32_t { None = 0, Obtained = 1, Bag = 2 };

    int32_t result = 0;
    Kind kind = Kind::None;
    HoroscopeGrids grids;
    int32_t pieces = 0;

    void fields(auto& io) {
        io(result, kind);
        if (kind == Kind::Obtained || kind == Kind::Bag)
            io(grids);
        io(pieces);
    }
};

struct HoroscopeComposeAllReply {
    static constexpr MessageId kId = 910150;

    int32_t result = 0;
    HoroscopeGrids bag;

    void fields(auto& io) {
        io(result);
        if (result == kSuccess)
            io(bag);
    }
};

/// The two grids as they are after a move. Which grid goes with which index depends on the reply.
struct HoroscopeGridPair {
    int32_t result = 0;
    int32_t index1 = 0;
    int32_t index2 = 0;
    SCommunityHoroscopeGridInfo grid1;
    SCommunityHoroscopeGridInfo grid2;

    void fields(auto& io) {
        io(result, index1, index2);
        if (result == kSuccess)
            io(grid1, grid2);
    }
};

struct PetHoroscopeGridPair : HoroscopeGridPair {
    int32_t petDbId = 0;

    void fields(auto& io) {
        io(result, index1, index2, petDbId);
        if (result == kSuccess)
            io(grid1, grid2);
    }
};

/// Bag grid index1 takes grid1, bag grid index2 takes grid2.
struct HoroscopeMoveReply : HoroscopeGridPair {
    static constexpr MessageId kId = 910149;
};

/// Slot index1 takes grid1, bag grid index2 takes grid2.
struct HoroscopeEquipOnReply : HoroscopeGridPair {
    static constexpr MessageId kId = 910151;
};

/// Bag grid index1 takes grid2, slot index2 takes grid1.
struct HoroscopeEquipOffReply : HoroscopeGridPair {
    static constexpr MessageId kId = 910152;
};

/// Slot index1 takes grid2, slot index2 takes grid1.
struct HoroscopeEquipMoveReply : HoroscopeGridPair {
    static constexpr MessageId kId = 910157;
};

struct HoroscopePetEquipOnReply : PetHoroscopeGridPair {
    static constexpr MessageId kId = 910231;
};

struct HoroscopePetEquipOffReply : PetHoroscopeGridPair {
    static constexpr MessageId kId = 910232;
};

struct HoroscopePetEquipMoveReply : PetHoroscopeGridPair {
    static constexpr MessageId kId = 910233;
};

struct HoroscopeExchangeReply {
    static constexpr MessageId kId = 910330;

    int32_t result = 0;
    int32_t bagIndex = 0;
    int32_t itemId = kNoItem;
    int32_t pieces = 0;

    void fields(auto& io) { io(result, bagIndex, itemId, pieces); }
};

struct HoroscopeOpenBagGridReply {
    static constexpr MessageId kId = 910331;

    int32_t result = 0;
    int32_t unlocked = 0;
    uint32_t goldCost = 0;

    void fields(auto& io) { io(result, unlocked, goldCost); }
};

} // namespace protocol
