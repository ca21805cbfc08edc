// Daily rewards and games of chance: logon bonus, vitality, worship, money tree, eggs and treasure.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/TimeInfo.h"

namespace protocol {

// Covers the daily rewards and the games of chance, mostly as a small request and a reply with the
// outcome. The replies do not share one rule for their results: OnlineAwardReply stops after two
// particular codes, VitalityAwardReply has a test of its own, and the others pass on all their
// members whatever the result. A check written for one reply therefore cannot be reused for
// another. Where a reply stops early, the remaining members hold nothing from the server.
struct HortationCueNotice {
    static constexpr MessageId kId = 910362;

    SCommunityHortationCue reward;

    void fields(auto& io) { io(reward); }
};

struct LogonHortationRequest {
    static constexpr MessageId kId = 910244;

    uint32_t day = 0; ///< 0 to 4.

    void fields(auto& io) { io(day); }
};

struct UpdateLogonDataNotice {
    static constexpr MessageId kId = 910243;

    int32_t result = 0;
    SCommunityLogonBonusInfo bonus;

    void fields(auto& io) { io(result, bonus); }
};

// Has no members and no fields function, because the id alone makes the request.
struct OnlineAwardRequest {
    static constexpr MessageId kId = 910297;
};

struct OnlineAwardReply {
    static constexpr MessageId kId = 910298;
    static constexpr int32_t kBagFull = 2;
    static constexpr int32_t kTooEarly = 3;

    int32_t result = 0;
    SCommunityTimeInfo nextAward; ///< A time of 0 means that there is none.

    void fields(auto& io) {
        io(result);
        // Only these two codes end the reply early; after any other result, named or not, the time
        // of the next award follows.
        if (result == kBagFull || result == kTooEarly)
            return;
        io.skip(8);
        io.block(nextAward);
        io.skip(40);
    }
};

struct VitalityInfoNotice {
    static constexpr MessageId kId = 910078;

    uint32_t awardedBits = 0;
    uint32_t points = 0;
    std::array<uint32_t, 20> taskCounts{};

    void fields(auto& io) { io(awardedBits, points, taskCounts); }
};

struct VitalityAwardRequest {
    static constexpr MessageId kId = 910101;

    uint32_t tier = 0;

    void fields(auto& io) { io(tier); }
};

struct VitalityAwardReply {
    static constexpr MessageId kId = 910102;

    int32_t result = 0;
    uint32_t awardedBits = 0;

    // Results 1 and 5 count as granted, and 0, 2, 3 and 4 do not. Negative results also pass,
    // being below 2 and not 0.
    bool isGranted() const { return result != 0 && (result < 2 || result > 4); }

    void fields(auto& io) {
        io(result);
        // The result has to be known before this test. After a refusal awardedBits was not sent,
        // so its 0 does not mean that no tier has been awarded.
        if (isGranted())
            io(awardedBits);
    }
};

/// Worship: gold for money.
struct AlchemyRequest {
    static constexpr MessageId kId = 910229;
};

struct AlchemyReply {
    static constexpr MessageId kId = 910230;

    int32_t result = 0;
    uint32_t money = 0;
    uint32_t gold = 0;
    uint32_t worshipUsesToday = 0;

    void fields(auto& io) { io(result, money, gold, worshipUsesToday); }
};

// The wire values leave out 1, so ClearCooldown has to keep its explicit 2.
enum class MoneyTreeOp : int32_t { Shake = 0, ClearCooldown = 2 };

struct MoneyTreeRequest {
    static constexpr MessageId kId = 910354;

    MoneyTreeOp op = MoneyTreeOp::Shake;

    void fields(auto& io) { io(op); }
};

struct MoneyTreeReply {
    static constexpr MessageId kId = 910355;

    int32_t result = 0;
    MoneyTreeOp op = MoneyTreeOp::Shake;
    uint32_t moneyGain = 0;
    uint32_t prestigeGain = 0;
    uint32_t experienceGain = 0;
    uint32_t vimGain = 0;
    uint32_t gold = 0; ///< The new total.
    uint32_t shakesLeft = 0;
    uint32_t cooldown = 0; ///< Seconds.

    void fields(auto& io) {
        // All nine values come for both operations and for any result. The last seven have the
        // same type, so swapping two of them would still compile and would only show as wrong
        // numbers.
        io(result, op, moneyGain, prestigeGain, experienceGain, vimGain, gold, shakesLeft, cooldown);
    }
};

struct LuckyDrawRequest {
    static constexpr MessageId kId = 910417;

    int32_t egg = 0; ///< 0 to 4.

    void fields(auto& io) { io(egg); }
};

struct LuckyDrawReply {
    static constexpr MessageId kId = 910418;

    enum class Prize : int32_t { Item = 0, Pet = 1 };

    int32_t result = 0;
    int32_t egg = 0;
    // Tells whether prizeId names an item or a pet, so it has to be checked before the id is
    // looked up.
    Prize prizeType = Prize::Item;
    int32_t prizeId = 0;
    uint32_t count = 0;

    void fields(auto& io) {
        io(result);
        // Steps over a value between the result and the egg; without it, every later member would
        // be filled from the one before its own.
        io.skip(4);
        io(egg, prizeType, prizeId, count);
    }
};

enum class Shovel : int32_t { Silver = 1, Gold = 2 };

struct TreasureHuntRequest {
    static constexpr MessageId kId = 910369;

    Shovel shovel = Shovel::Silver;

    void fields(auto& io) { io(shovel); }
};

struct TreasureHuntReply {
    static constexpr MessageId kId = 910370;

    int32_t result = 0;
    uint32_t silverUsed = 0;
    uint32_t goldUsed = 0;
    // Starts as kNoItem, so a reply that has not been filled yet names no stone.
    int32_t stoneId = kNoItem;

    void fields(auto& io) { io(result, silverUsed, goldUsed, stoneId); }
};

/// The fate of a gift code that was redeemed over HTTP.
struct ActivationNotice {
    static constexpr MessageId kId = 910386;

    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

} // namespace protocol
