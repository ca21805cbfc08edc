// Campaign progress, pass awards and the sweeping of cleared stages.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/StageRecords.h"

namespace protocol {

// Sets out the wire layout of campaign progress, pass awards and sweeps. Progress comes as a page
// of 20 entries or as one entry with its index, and ten such pages match the 200 indexes. A
// SweepPlan is the body of the request to begin a sweep and is embedded in the notice of a running
// one. Finished runs arrive singly with a cooldown or together as a list.
struct StageProgressPageNotice {
    static constexpr MessageId kId = 910170;

    int32_t page = 0; ///< 0 to 9.
    std::array<StageProgress, 20> entries;

    void fields(auto& io) { io(page, entries); }
};

struct StageProgressNotice {
    static constexpr MessageId kId = 910350;

    int32_t index = 0; ///< 0 to 199.
    int32_t id = 0;
    uint16_t scene = 0;
    uint16_t map = 0;
    int16_t stageReached = 0;
    uint16_t stageCount = 0;
    uint16_t awardState = 0;

    // Drops the index and fills the StageProgress by position, so this order must follow the order
    // of its members.
    StageProgress entry() const { return {id, scene, map, stageReached, stageCount, awardState}; }

    void fields(auto& io) { io(index, id, scene, map, stageReached, stageCount, awardState); }
};

struct PassedAwardRequest {
    static constexpr MessageId kId = 910373;

    uint16_t scene = 0;
    uint16_t map = 0;

    void fields(auto& io) { io(scene, map); }
};

struct PassedAwardReply {
    static constexpr MessageId kId = 910374;

    uint16_t result = 0;
    uint16_t scene = 0;
    uint16_t map = 0;

    void fields(auto& io) {
        io(result);
        // A refusal ends after the result, and scene and map keep what they held, 0 in a new
        // object.
        if (result == kSuccess)
            io(scene, map);
    }
};

struct SweepPlan {
    uint16_t chapter = 0;
    uint16_t map = 0;
    uint16_t stage = 0;
    uint16_t count = 0;
    uint16_t autoSell = 0;

    void fields(auto& io) { io(chapter, map, stage, count, autoSell); }
    bool operator==(const SweepPlan&) const = default;
};

struct SweepBeginRequest : SweepPlan {
    static constexpr MessageId kId = 910184;
};

struct SweepBeginReply {
    static constexpr MessageId kId = 910185;
    static constexpr int16_t kSpedUp = 8;

    int16_t result = 0;
    int16_t cooldown = 0; ///< Seconds.

    void fields(auto& io) {
        io(result);
        if (result != kSuccess)
            return;
        // Puts the cooldown at byte 4: the result takes bytes 0 and 1, and these two are passed
        // over.
        io.skip(2);
        io(cooldown);
    }
};

struct SweepCancelRequest {
    static constexpr MessageId kId = 910186;
};

/// The bag is full.
struct SweepCancelNotice {
    static constexpr MessageId kId = 910379;
};

/// A sweep that is still running.
struct SweepInfoNotice {
    static constexpr MessageId kId = 910368;

    SweepPlan plan; ///< Its count leaves out the run in progress.
    int16_t cooldown = 0;

    void fields(auto& io) { io(plan, cooldown); }
};

struct SweepResultNotice {
    static constexpr MessageId kId = 910187;

    SSweepResult run;
    int16_t cooldown = 0;

    void fields(auto& io) { io(run, cooldown); }
};

struct SweepQuickNotice {
    static constexpr MessageId kId = 910371;

    std::vector<SSweepResult> runs;

    void fields(auto& io) {
        io.skip(8);
        // Kept in a variable because four more bytes stand between the count and the runs that it
        // measures.
        const size_t count = io.count(runs);
        io.skip(4);
        io.list(runs, count);
    }
};

} // namespace protocol
