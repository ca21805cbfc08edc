// The community server's side of the arena; opponents and rankings come from the arena server.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/BattleResults.h"
#include "protocol/records/ContestRecords.h"

namespace protocol {

struct ArenaEnterRequest {
    static constexpr MessageId kId = 910332;
};

struct ArenaEnterReply {
    static constexpr MessageId kId = 910333;
    static constexpr int32_t kLevelTooLow = 3;
    static constexpr size_t kMaxLogs = 3;

    int32_t result = 0;
    uint32_t rank = 0; ///< 0 for none.
    uint32_t moneyAward = 0;
    uint32_t prestigeAward = 0;
    int32_t awardSeconds = 0; ///< -1 when the server gives none.
    int32_t challengeCount = 0;
    int32_t cooldown = 0; ///< Seconds.
    /// Counted by the last of the header's values.
    std::vector<ArenaBattleLog> logs;

    // Two values refuse, 0 and 3, and every other value counts as accepted, negative ones too.
    // Don't replace this with a comparison to kSuccess, as the other replies have it.
    bool isAccepted() const { return result != 0 && result != kLevelTooLow; }

    void fields(auto& io) {
        io(result);
        // result must be filled before this test, since isAccepted reads it. A refused reply ends
        // here, and the members below stay as they were.
        if (!isAccepted())
            return;
        io(rank, moneyAward, prestigeAward, awardSeconds, challengeCount, cooldown);
        // The count sits directly behind cooldown, so the list has to follow the header at once.
        // kMaxLogs goes along as its limit.
        io.countedList(logs, kMaxLogs);
    }
};

struct ArenaBattleRequest {
    static constexpr MessageId kId = 910336;

    int32_t opponentId = 0;

    void fields(auto& io) { io(opponentId); }
};

struct ArenaChallengeReply {
    static constexpr MessageId kId = 910337;

    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

struct ArenaBattleResultNotice {
    static constexpr MessageId kId = 910338;

    DuelResult battle;

    void fields(auto& io) {
        // Four bytes stand ahead of the battle and are not kept.
        io.skip(4);
        io(battle);
    }
};

struct ArenaClearTimeRequest {
    static constexpr MessageId kId = 910334;
};

struct ArenaClearTimeReply {
    static constexpr MessageId kId = 910335;

    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

struct ArenaGetAwardRequest {
    static constexpr MessageId kId = 910339;
};

struct ArenaGetAwardReply {
    static constexpr MessageId kId = 910340;

    int32_t result = 0;
    uint32_t exploit = 0;
    uint32_t money = 0;

    void fields(auto& io) {
        io(result);
        // The two amounts are in the message only on success. After a failure they keep their
        // defaults of 0, which should not be taken for an award of nothing.
        if (result == kSuccess)
            io(exploit, money);
    }
};

} // namespace protocol
