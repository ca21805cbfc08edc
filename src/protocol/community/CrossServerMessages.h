// The cross-server contest: its stages, bets and hall of fame.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/BattleResults.h"
#include "protocol/records/ContestRecords.h"

namespace protocol {

/// The last stage of a series of replies.
inline constexpr int32_t kTopCrossStage = 17;

struct CrossStateNotice {
    static constexpr MessageId kId = 910416;

    enum class State : int32_t { Betting = 0, Battles = 1, Closed = 2 };

    // Closed is the default, so a notice that has not been filled doesn't open the betting.
    State state = State::Closed;

    void fields(auto& io) { io(state); }
};

struct EnterChallengeRequest {
    static constexpr MessageId kId = 910402;
};

/// One reply per stage, and one for the player's notes.
struct EnterChallengeReply {
    static constexpr MessageId kId = 910403;
    // Has to lie outside the stage numbers, which end at kTopCrossStage, 17, because fields tells
    // the two forms apart by it.
    static constexpr int32_t kNotes = 10000; ///< In the place of a stage.

    enum class Mode : int32_t { First = 0, Update = 1 };

    int32_t result = 0;
    int32_t stage = 0;
    Mode mode = Mode::First;
    std::array<SCrossBattleLog, 4> notes;
    SCrossServerInfo champion;
    float secondsLeft = 0; ///< Of the current phase.

    void fields(auto& io) {
        io(result);
        if (result != kSuccess)
            return;
        io(stage, mode);
        // mode comes before this branch because both forms carry it. The notes then end the
        // message: the champion and the seconds are left alone, so look at stage before reading
        // either.
        if (stage == kNotes)
            return io(notes);
        // The champion's members are listed singly because secondsLeft stands between them and the
        // name, which comes last.
        io(champion.serverId, champion.vipLevel, champion.occupation, champion.sex, champion.keepCount, champion.level);
        io(secondsLeft);
        io.name(champion.name);
    }
};

struct EnterGuessRequest {
    static constexpr MessageId kId = 910404;
    // The same number marks the notes in EnterChallengeReply, but here it asks for every stage.
    static constexpr int32_t kAllStages = 10000;

    int32_t stage = kAllStages;

    void fields(auto& io) { io(stage); }
};

struct EnterGuessReply {
    static constexpr MessageId kId = 910405;

    // Counts from 1, while the Mode of EnterChallengeReply counts from 0. The number 1 is First
    // here and Update there, so the two must not be cast into each other.
    enum class Mode : int32_t { First = 1, Update = 2 };

    int32_t result = 0;
    int32_t stage = 0;
    Mode mode = Mode::First; ///< Any other value updates.
    SCrossGuessInfo guess;

    void fields(auto& io) {
        io(result);
        // Here 0 is the refusal and any other result brings the guess, so the test is written
        // against 0 and not kSuccess.
        if (result != 0)
            io(stage, mode, guess);
    }
};

enum class BetCurrency : int32_t { Money = 0, Gold = 1 };

struct GuessBetRequest {
    static constexpr MessageId kId = 910406;

    int32_t stage = 0;
    BetSide side = BetSide::ChampionKeeps;
    BetCurrency currency = BetCurrency::Money;
    uint32_t amount = 0;

    void fields(auto& io) { io(stage, side, currency, amount); }
};

struct GuessBetReply {
    static constexpr MessageId kId = 910407;

    int32_t result = 0;
    int32_t stage = 0;
    BetSide side = BetSide::None;
    uint32_t amount = 0;
    float winOdds = 1;
    float loseOdds = 1;

    void fields(auto& io) {
        io(result);
        // A refused bet ends after the result. The side then stays None and the odds stay 1, which
        // are defaults and not the server's figures.
        if (result != kSuccess)
            return;
        io(stage, side, amount);
        // These four bytes between the amount and the odds are not kept, but the odds would be
        // misread without the skip.
        io.skip(4);
        io(winOdds, loseOdds);
    }
};

struct GuessResultNotice {
    static constexpr MessageId kId = 910415;

    uint32_t winnings = 0;

    void fields(auto& io) {
        io.skip(4);
        io(winnings);
    }
};

struct CrossBattleRequest {
    static constexpr MessageId kId = 910408;

    int32_t stage = 0;

    void fields(auto& io) { io(stage); }
};

struct CrossBattleReply {
    static constexpr MessageId kId = 910409;

    enum class Form : int32_t { None = 0, Refused = 1, Fought = 2 };

    Form form = Form::None;
    int32_t refusal = 0;
    DuelResult battle;

    void fields(auto& io) {
        io(form);
        // Each form has its own tail: a refusal is a code and four skipped bytes, a fight is the
        // whole battle. None, or a number without an enumerator, ends the message after form, so
        // only the member that belongs to the form may be used.
        if (form == Form::Refused) {
            io(refusal);
            io.skip(4);
        } else if (form == Form::Fought) {
            io(battle);
        }
    }
};

struct HofInfoRequest {
    static constexpr MessageId kId = 910411;

    int32_t stage = 0;

    void fields(auto& io) { io(stage); }
};

/// A series of these ends with an empty one.
struct HofInfoReply {
    static constexpr MessageId kId = 910412;

    std::vector<SCrossHofInfo> entries;

    void fields(auto& io) {
        io.skip(4);
        // No limit is given here, unlike the logs of ArenaEnterReply. An empty list is a valid
        // message that closes the series, so the receiver must act on it and not drop it.
        io.countedList(entries);
    }
};

struct ChampionInfoRequest {
    static constexpr MessageId kId = 910413;

    int32_t stage = 0;

    void fields(auto& io) { io(stage); }
};

struct ChampionInfoReply {
    static constexpr MessageId kId = 910414;

    int32_t stage = 0;
    uint32_t championLevel = 0;
    uint32_t stakeTotal = 0;

    // There is no result in this reply; stage tells which request it answers.
    void fields(auto& io) { io(stage, championLevel, stakeTotal); }
};

} // namespace protocol
