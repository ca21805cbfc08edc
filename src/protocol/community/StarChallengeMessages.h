// The star challenge, which the server calls Fulong.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/BattleResults.h"
#include "protocol/records/StarChallengeRecords.h"

namespace protocol {

/// Answered by a choice of difficulty, a choice of buff or FulongEnterReply.
struct FulongEnterRequest {
    static constexpr MessageId kId = 910208;
};

struct FulongEnterReply {
    static constexpr MessageId kId = 910209;
    static constexpr int32_t kDefeated = 3; ///< The player must revive or start again.

    int32_t result = 0;
    int32_t entriesUsed = 0;

    void fields(auto& io) {
        io(result);
        // The reverse of the usual test: the extra value comes with a defeat, not with success.
        // After any other result entriesUsed keeps what it held, 0 in a new object.
        if (result == kDefeated)
            io(entriesUsed);
    }
};

struct FulongRealEnterRequest {
    static constexpr MessageId kId = 910206;
};

struct FulongWinEnterRequest {
    static constexpr MessageId kId = 910324;
};

struct FulongLeaveRequest {
    static constexpr MessageId kId = 910329;
};

struct FulongChooseYesterdayBuffRequest {
    static constexpr MessageId kId = 910315;

    int32_t choice = 0;

    void fields(auto& io) { io(choice); }
};

struct FulongChooseYesterdayBuffReply {
    static constexpr MessageId kId = 910316;

    int32_t result = 0;

    void fields(auto& io) {
        io(result);
        // These 52 bytes are passed over without being kept, so the caller learns only the result.
        if (result == kSuccess)
            io.skip(52);
    }
};

struct FulongChooseDifficultyRequest {
    static constexpr MessageId kId = 910317;

    int32_t difficulty = 0; ///< 0 to 2.

    void fields(auto& io) { io(difficulty); }
};

struct FulongChooseDifficultyReply {
    static constexpr MessageId kId = 910318;

    int32_t entriesUsed = 0;
    SChooseDifficultyResult offer;

    void fields(auto& io) {
        // The leading four bytes have no member, so a handler can't consult a result here.
        io.skip(4);
        io(entriesUsed, offer);
    }
};

struct FulongChooseBuffRequest {
    static constexpr MessageId kId = 910319;

    int32_t choice = 0; ///< 0 to 2.

    void fields(auto& io) { io(choice); }
};

struct FulongChooseBuffReply {
    static constexpr MessageId kId = 910320;

    int32_t entriesUsed = 0;
    SChooseBuffResult offer;

    void fields(auto& io) {
        io.skip(4);
        io(entriesUsed, offer);
    }
};

// Has an id of its own, so a handler for buff choices must listen for this message as well as
// FulongChooseBuffReply.
struct FulongChooseBuffErrorReply {
    static constexpr MessageId kId = 910321;
    static constexpr int32_t kNotEnoughStars = 1;

    int32_t code = 0;

    void fields(auto& io) { io(code); }
};

struct FulongGetAwardRequest {
    static constexpr MessageId kId = 910322;
};

struct FulongAwardReply {
    static constexpr MessageId kId = 910323;

    // Nothing of the award is kept; a handler can act only on the arrival of the message.
    void fields(auto& io) { io.skip(16); }
};

enum class FulongRestart : int32_t { Reset = 1, Revive = 2 };

struct FulongResetReviveRequest {
    static constexpr MessageId kId = 910210;

    FulongRestart op = FulongRestart::Reset;

    void fields(auto& io) { io(op); }
};

struct FulongResetReviveReply {
    static constexpr MessageId kId = 910211;

    // Not the numbering of FulongRestart, so never cast between them: Reset is 1 in both, but 2
    // asks for a revival in the request and means too little gold here, where a revival is 3.
    enum class Code : int32_t { None = 0, Reset = 1, NotEnoughGold = 2, Revived = 3 };

    Code code = Code::None;

    void fields(auto& io) { io(code); }
};

struct FulongSweepRequest {
    static constexpr MessageId kId = 910400;

    uint16_t floor = 0;
    uint16_t autoSell = 0;

    void fields(auto& io) { io(floor, autoSell); }
};

struct FulongSweepReply {
    static constexpr MessageId kId = 910401;

    int32_t result = 0;
    SFulongSweepResult run;

    void fields(auto& io) {
        io(result);
        // The run is absent after a failure and stays as it was, so check the result before
        // reading it.
        if (result == kSuccess)
            io(run);
    }
};

struct FulongBattleResultNotice {
    static constexpr MessageId kId = 910325;

    StarChallengeResult battle;
    int32_t entriesUsed = 0; ///< After a loss.

    // Counts every outcome but Won and Lost as a refusal, so Automatic (10) gives true just as
    // Refused (2) does.
    bool isRefused() const { return !battle.header.isWon() && battle.header.outcome != BattleOutcome::Lost; }

    void fields(auto& io) {
        io.skip(4);
        // The header is taken apart instead of passed whole because a refusal ends right after the
        // outcome. The outcome must come first, as isRefused and isWon both read it.
        io(battle.header.outcome);
        if (isRefused())
            return;
        io.skip(4);
        io(battle.header.attackCount, battle.header.skillCount);
        // The two endings differ in length: after the 20 bytes so far, a win adds five values for
        // 40 bytes in all, and a loss adds one for 24. A refusal has stopped at 8.
        if (battle.header.isWon())
            io(battle.experience, battle.money, battle.fiveStarGold, battle.trophyItemId, battle.bagFull);
        else
            io(entriesUsed);
    }
};

} // namespace protocol
