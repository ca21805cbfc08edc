// Accepting, abandoning and handing in missions.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/MissionRecords.h"

namespace protocol {

// Carries a mission from its acceptance through its progress to its reward. MissionOp goes out in
// a request and comes back in the reply, where it decides with the result how much follows.
// Replies that report a failure end after the result, so their other members hold nothing from the
// server. MissionReward has a fixed size, which lets the replies step over rewards they do not
// keep.
enum class MissionOp : int32_t { Accept = 1, Abandon = 2 };

struct MissionReward {
    // Five items of 16 bytes, 8 for the stack and 8 skipped, and two counters of 4 bytes: 5 * 16 +
    // 8 = 88. It must change together with fields, because the replies skip by this number.
    static constexpr size_t kWireSize = 88;

    std::array<ItemStack, 5> items;
    uint32_t money = 0;
    uint32_t experience = 0;

    void fields(auto& io) {
        for (ItemStack& item : items) {
            io.block(item);
            io.skip(8);
        }
        io(money, experience);
    }
    bool operator==(const MissionReward&) const = default;
};

struct MissionAcceptRequest {
    static constexpr MessageId kId = 910074;

    MissionOp op = MissionOp::Accept;
    int32_t missionId = 0;

    void fields(auto& io) { io(op, missionId); }
};

struct MissionAcceptReply {
    static constexpr MessageId kId = 910075;
    static constexpr int16_t kOpensEliteMissions = 555; ///< A mark.

    int32_t result = 0;
    MissionOp op = MissionOp::Accept;
    int32_t missionId = 0;
    int16_t mark = 0;

    void fields(auto& io) {
        io(result);
        if (result != kSuccess)
            return;
        io(op, missionId);
        // The reply to an abandoned mission stops at its id, so the mark is meaningful only after
        // an Accept.
        if (op != MissionOp::Accept)
            return;
        io(mark);
        // Passes over two whole rewards, 176 bytes.
        io.skip(2 * MissionReward::kWireSize);
    }
};

struct MissionCompleteRequest {
    static constexpr MessageId kId = 910076;

    int32_t missionId = 0;

    void fields(auto& io) { io(missionId); }
};

struct MissionCompleteReply {
    static constexpr MessageId kId = 910077;

    int32_t result = 0;
    int32_t missionId = 0;
    MissionReward reward;

    void fields(auto& io) {
        io(result);
        if (result != kSuccess)
            return;
        io(missionId);
        // Two rewards follow each other and the second is the one kept; without this skip, reward
        // would be filled from the first.
        io.skip(MissionReward::kWireSize);
        io(reward);
        io.skip(4);
    }
};

struct MissionUpdateNotice {
    static constexpr MessageId kId = 910083;

    enum class Prompt : int32_t { AfterBattle = 0, Now = 1 };

    Prompt prompt = Prompt::AfterBattle;
    SPlayerMissionData progress;

    void fields(auto& io) { io(prompt, progress); }
};

struct MissionsCompletedNotice {
    static constexpr MessageId kId = 910084;

    std::vector<int32_t> missionIds;

    void fields(auto& io) { io.countedList(missionIds); }
};

} // namespace protocol
