// What the community server may send although the client has no use for it.
#pragma once

#include "protocol/Codec.h"

namespace protocol {

// Gives ids to messages whose content is not described: each struct has a kId but neither members
// nor a fields function. That says nothing about whether the message has a body. To make use of
// one, give it members and a fields function that passes them on in wire order.
struct GardenBuildingInfoNotice {
    static constexpr MessageId kId = 910030;
};

struct GardenFarmInfoNotice {
    static constexpr MessageId kId = 910031;
};

struct GardenCollectionInfoNotice {
    static constexpr MessageId kId = 910032;
};

struct GardenEquipInfoNotice {
    static constexpr MessageId kId = 910035;
};

struct GardenLevelUpReply {
    static constexpr MessageId kId = 910044;
};

struct GardenRandomGetUserReply {
    static constexpr MessageId kId = 910063;
};

struct ActorSkillNotice {
    static constexpr MessageId kId = 910038;
};

struct SendEquipInfoNotice {
    static constexpr MessageId kId = 910212;
};

struct TalismanArrangeBagReply {
    static constexpr MessageId kId = 910053;
};

struct ItemTradeExReply {
    static constexpr MessageId kId = 910096;
};

struct CrossBattleExitNotice {
    static constexpr MessageId kId = 910410;
};

} // namespace protocol
