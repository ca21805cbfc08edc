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

/// The derived ones start from one of these: `MsgRspObject_UPDATEVIM object{{reply.kId, reply.result}, change}`.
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
    MsgRspObject_UPDATEMONEY(const MsgRspObject& head, uint32_t moneyIncrease_ = 0, int64_t goldIncrease_ = 0)
        : MsgRspObject(head), moneyIncrease(moneyIncrease_), goldIncrease(goldIncrease_) {}

    uint32_t moneyIncrease = 0;
    /// Only the money tree reports a fall.
    int64_t goldIncrease = 0;
};

struct MsgRspObject_UPDATEVIM : MsgRspObject {
    MsgRspObject_UPDATEVIM(const MsgRspObject& head, int vimChange_ = 0, int secondChange_ = 0)
        : MsgRspObject(head), vimChange(vimChange_), secondChange(secondChange_) {}

    int vimChange = 0, secondChange = 0;
};

struct MsgRspObject_MONEYTREE : MsgRspObject {
    MsgRspObject_MONEYTREE(const MsgRspObject& head, protocol::MoneyTreeOp op_ = {}, uint32_t money_ = 0,
                           uint32_t prestige_ = 0, uint32_t experience_ = 0, uint32_t vim_ = 0)
        : MsgRspObject(head), op(op_), money(money_), prestige(prestige_), experience(experience_), vim(vim_) {}

    protocol::MoneyTreeOp op{};
    uint32_t money = 0, prestige = 0, experience = 0, vim = 0;
};

struct MsgRspObject_LUCKYDRAW : MsgRspObject {
    MsgRspObject_LUCKYDRAW(const MsgRspObject& head, int egg_, bool isPet_, int prizeId_, uint32_t count_)
        : MsgRspObject(head), egg(egg_), isPet(isPet_), prizeId(prizeId_), count(count_) {}

    int egg = 0;
    /// Otherwise the prize is an item.
    bool isPet = false;
    int prizeId = kNoId;
    uint32_t count = 0;
};

struct MsgRspObject_HORTATIONCUE_RESULT : MsgRspObject {
    MsgRspObject_HORTATIONCUE_RESULT(const MsgRspObject& head, const protocol::SCommunityHortationCue& rewards_ = {})
        : MsgRspObject(head), rewards(rewards_) {}

    protocol::SCommunityHortationCue rewards;
};

struct MsgRspObject_PET_ADOPT_RESULT : MsgRspObject {
    MsgRspObject_PET_ADOPT_RESULT(const MsgRspObject& head, protocol::PetAdoptMode mode_ = {})
        : MsgRspObject(head), mode(mode_) {}

    protocol::PetAdoptMode mode{};
};

// Persons on the map.

struct MsgRspObject_CREATE_PERSON : MsgRspObject {
    MsgRspObject_CREATE_PERSON(const MsgRspObject& head, const PersonInfo& person_ = {})
        : MsgRspObject(head), person(person_) {}

    PersonInfo person;
};

struct MsgRspObject_PERSON_DELETE : MsgRspObject {
    MsgRspObject_PERSON_DELETE(const MsgRspObject& head, int dbId_ = kNoId) : MsgRspObject(head), dbId(dbId_) {}

    int dbId = kNoId;
};

struct MsgRspObject_PERSON_MOVE : MsgRspObject {
    MsgRspObject_PERSON_MOVE(const MsgRspObject& head, const protocol::WalkPath& path_ = {}, int dbId_ = kNoId)
        : MsgRspObject(head), path(path_), dbId(dbId_) {}

    protocol::WalkPath path;
    int dbId = kNoId;
    /// With y upwards.
    Vec2 end{};
};

struct MsgRspObject_SHOWFOLLOWPET : MsgRspObject {
    MsgRspObject_SHOWFOLLOWPET(const MsgRspObject& head, int playerDbId_ = kNoId, int petLibId_ = kNoId,
                               uint32_t op_ = kStop)
        : MsgRspObject(head), playerDbId(playerDbId_), petLibId(petLibId_), op(op_) {}

    static constexpr uint32_t kStop = 0, kFollow = 1;

    int playerDbId = kNoId, petLibId = kNoId;
    uint32_t op = kStop;
};

// Items.

struct MsgRspObject_ITEM_USE_RESULT : MsgRspObject {
    MsgRspObject_ITEM_USE_RESULT(const MsgRspObject& head) : MsgRspObject(head) {}

    uint32_t money = 0, gold = 0, prestige = 0, vim = 0;
    /// For result 3, the first value of the reply's list.
    int firstValue = 0;
};

struct MsgRspObject_ITEM_FORGE_RESULT : MsgRspObject {
    MsgRspObject_ITEM_FORGE_RESULT(const MsgRspObject& head, int op_ = 0) : MsgRspObject(head), op(op_) {}

    int op = 0;
};

struct MsgRspObject_STORAGE_ITEM_SORT_RESULT : MsgRspObject {
    MsgRspObject_STORAGE_ITEM_SORT_RESULT(const MsgRspObject& head, protocol::WarehouseOp op_ = {})
        : MsgRspObject(head), op(op_) {}

    protocol::WarehouseOp op{};
};

struct MsgRspObject_ITEM_SP_OP_RESULT : MsgRspObject {
    MsgRspObject_ITEM_SP_OP_RESULT(const MsgRspObject& head, protocol::MosaicOp op_ = {})
        : MsgRspObject(head), op(op_) {}

    protocol::MosaicOp op{};
};

struct MsgRspObject_ITEM_TRADE_RESULT : MsgRspObject {
    MsgRspObject_ITEM_TRADE_RESULT(const MsgRspObject& head, protocol::TradeOp op_ = {}, int64_t amount_ = -1)
        : MsgRspObject(head), op(op_), amount(amount_) {}

    protocol::TradeOp op{};
    /// The money or gold that changed hands; -1 for a refusal.
    int64_t amount = -1;
};

// Horoscopes and talismans.

struct MsgRspObject_HOROSCOPE_ADD : MsgRspObject {
    MsgRspObject_HOROSCOPE_ADD(const MsgRspObject& head) : MsgRspObject(head) {}

    /// The obtained grid that was filled, or one of HoroscopeAddReply's prize indexes.
    int index = -1;
    std::string title{}, content{};
    Color titleColor{}, contentColor{};
};

/// For every move of a horoscope: in the bag, on, off and between slots, of the player or a pet.
struct MsgRspObject_HOROSCOPE_MOVE : MsgRspObject {
    MsgRspObject_HOROSCOPE_MOVE(const MsgRspObject& head, int first_, int second_)
        : MsgRspObject(head), first(first_), second(second_) {}

    /// The two grids; -1 for one that there is not. Between a slot and the bag the slot is the first.
    int first, second;
    std::string successText{};
};

/// The base of the three talisman replies: the toast that the handler has composed, if any.
struct MsgRspObject_TALISMAN : MsgRspObject {
    MsgRspObject_TALISMAN(const MsgRspObject& head) : MsgRspObject(head) {}

    std::string text{};
    Color color{};
};

struct MsgRspObject_TALISMAN_OP_RESULT : MsgRspObject_TALISMAN {
    MsgRspObject_TALISMAN_OP_RESULT(const MsgRspObject_TALISMAN& head, protocol::TalismanOp op_ = {}, int value_ = 0)
        : MsgRspObject_TALISMAN(head), op(op_), value(value_) {}

    protocol::TalismanOp op{};
    int value = 0;
};

} // namespace game
