// What the community server's replies are posted with. A reply with nothing to add is a plain MsgRspObject.
#pragma once

#include "data/Records.h"
#include "engine/base/Notifications.h"
#include "protocol/community/CityMessages.h"

namespace protocol {
enum class MoneyTreeOp : int32_t;
enum class MosaicOp : int32_t;
enum class PetAdoptMode : int32_t;
enum class TalismanOp : int32_t;
enum class TradeOp : int32_t;
enum class WarehouseOp : int32_t;
} // namespace protocol

namespace game {

/// The derived ones are aggregates: `MsgRspObject_UPDATEVIM object{{reply.kId, reply.result}, change}`.
struct MsgRspObject : Payload {
    MsgRspObject(protocol::MessageId id, int code = -1) : messageId(id), result(code) {}

    bool succeeded() const { return result == protocol::kSuccess; }

    protocol::MessageId messageId;
    int result;
};

/// By how much a total rose; 0 when it did not.
constexpr uint32_t increase(uint32_t before, uint32_t after) {
    return after > before ? after - before : 0;
}

// The player.

struct MsgRspObject_UPDATEMONEY : MsgRspObject {
    uint32_t moneyIncrease = 0;
    /// Only the money tree reports a fall.
    int64_t goldIncrease = 0;
};

struct MsgRspObject_UPDATEVIM : MsgRspObject {
    int vimChange = 0, secondChange = 0;
};

struct MsgRspObject_MONEYTREE : MsgRspObject {
    protocol::MoneyTreeOp op{};
    uint32_t money = 0, prestige = 0, experience = 0, vim = 0;
};

struct MsgRspObject_HORTATIONCUE_RESULT : MsgRspObject {
    protocol::SCommunityHortationCue rewards;
};

struct MsgRspObject_PET_ADOPT_RESULT : MsgRspObject {
    protocol::PetAdoptMode mode{};
};

// Persons on the map.

struct MsgRspObject_CREATE_PERSON : MsgRspObject {
    PersonInfo person;
};

struct MsgRspObject_PERSON_DELETE : MsgRspObject {
    int dbId = kNoId;
};

struct MsgRspObject_PERSON_MOVE : MsgRspObject {
    protocol::WalkPath path;
    int dbId = kNoId;
    /// With y upwards.
    Vec2 end{};
};

struct MsgRspObject_SHOWFOLLOWPET : MsgRspObject {
    static constexpr uint32_t kStop = 0, kFollow = 1;

    int playerDbId = kNoId, petLibId = kNoId;
    uint32_t op = kStop;
};

// Items.

struct MsgRspObject_ITEM_USE_RESULT : MsgRspObject {
    uint32_t money = 0, gold = 0, prestige = 0, vim = 0;
    /// For result 3, the first value of the reply's list.
    int firstValue = 0;
};

struct MsgRspObject_ITEM_FORGE_RESULT : MsgRspObject {
    int op = 0;
};

struct MsgRspObject_STORAGE_ITEM_SORT_RESULT : MsgRspObject {
    protocol::WarehouseOp op{};
};

struct MsgRspObject_ITEM_SP_OP_RESULT : MsgRspObject {
    protocol::MosaicOp op{};
};

struct MsgRspObject_ITEM_TRADE_RESULT : MsgRspObject {
    protocol::TradeOp op{};
    /// The money or gold that changed hands; -1 for a refusal.
    int64_t amount = -1;
};

// Horoscopes and talismans.

struct MsgRspObject_HOROSCOPE_ADD : MsgRspObject {
    int first = -1, second = -1;
    std::string title{}, content{};
    Color titleColor{}, contentColor{};
};

/// For every move of a horoscope: in the bag, on, off and between slots, of the player or a pet.
struct MsgRspObject_HOROSCOPE_MOVE : MsgRspObject {
    int from = -1, to = -1;
    std::string successText{};
};

/// The base of the three talisman replies: the toast that the handler has composed, if any.
struct MsgRspObject_TALISMAN : MsgRspObject {
    std::string text{};
    Color color{};
};

struct MsgRspObject_TALISMAN_OP_RESULT : MsgRspObject_TALISMAN {
    protocol::TalismanOp op{};
    int value = 0;
};

} // namespace game
