// Attribute training and medicine. A database id of 0 stands for the player.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/ItemRecords.h"

namespace protocol {

enum class CharacterKind : int32_t { Player = 0, Pet = 1 };

/// One value for each of the three trained attributes.
using TrainValues = std::array<int32_t, 3>;

struct TrainAttributeRequest {
    static constexpr MessageId kId = 910306;

    int32_t type = 0;   ///< 0 costs money, 1 to 4 gold.
    bool force = false; ///< Although an attribute is at its limit.
    int32_t dbId = 0;

    void fields(auto& io) {
        io(type);
        io.flag(force);
        io(dbId);
    }
};

struct TrainAttributeReply {
    static constexpr MessageId kId = 910307;

    int32_t result = 0;
    int32_t dbId = 0;
    TrainValues rolled{};
    bool paidInGold = false;
    uint32_t balance = 0; ///< What is left of the gold or money.

    void fields(auto& io) {
        io(result, dbId, rolled);
        io.flag(paidInGold);
        io(balance);
    }
};

struct SaveNewAttributeRequest {
    static constexpr MessageId kId = 910308;

    int32_t dbId = 0;

    void fields(auto& io) { io(dbId); }
};

struct SaveNewAttributeReply {
    static constexpr MessageId kId = 910309;

    int32_t result = 0;
    int32_t dbId = 0;
    TrainValues saved{};

    void fields(auto& io) { io(result, dbId, saved); }
};

struct UpdateTrainAttributeNotice {
    static constexpr MessageId kId = 910310;

    CharacterKind kind = CharacterKind::Player;
    int32_t dbId = 0;
    TrainValues saved{};
    TrainValues unsaved{};

    void fields(auto& io) { io(kind, dbId, saved, unsaved); }
};

struct ItemBrewRequest {
    static constexpr MessageId kId = 910311;

    int32_t dbId = 0;
    int32_t type = 0;  ///< 0 to 2.
    int32_t level = 0; ///< 1 to 7.
    uint32_t count = 0;
    bool goldForMaterials = false;

    void fields(auto& io) {
        io(dbId, type, level, count);
        io.flag(goldForMaterials);
    }
};

struct ItemBrewReply {
    static constexpr MessageId kId = 910312;

    int32_t result = 0;
    int32_t dbId = 0;
    int32_t type = 0;
    int32_t level = 0;
    int32_t newCount = 0;
    uint32_t gold = 0; ///< Holds for any result but 0.

    void fields(auto& io) {
        io(result, dbId, type, level);
        io.skip(4);
        io(newCount);
        io.skip(4);
        io(gold);
    }
};

struct ItemBrewGridChangedNotice {
    static constexpr MessageId kId = 910313;

    int32_t bagIndex = 0;
    int32_t itemId = kNoItem;
    uint32_t count = 0;

    void fields(auto& io) { io(bagIndex, itemId, count); }
};

struct UpdateDrugBrewProcessNotice {
    static constexpr MessageId kId = 910314;

    CharacterKind kind = CharacterKind::Player;
    int32_t dbId = 0;
    std::array<uint32_t, 3> pillWords{}; ///< One per type; bits 4L to 4L+3 count the pills of level L.

    void fields(auto& io) { io(kind, dbId, pillWords); }
};

} // namespace protocol
