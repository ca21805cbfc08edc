// The timed activities of the activity window, and the peach event.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/TimeInfo.h"

namespace protocol {

// Describes the messages of the timed activities and of the peach event as structs whose fields
// function passes the members on in wire order. An activity comes in two halves told apart by
// their form, and both carry the id that joins them. The reward and progress messages then name
// the activity by an id of the same width. Several messages begin with a form, result, flag or
// operation that decides what follows, so it has to be passed on first. Members that a message
// does not carry are left as they were.
enum class PrizeType : int16_t { None = 0, Gold = 1, Money = 2, Item = 4, Pet = 6 };

struct SPrizeUnit {
    PrizeType type = PrizeType::None;
    int32_t id = -1; ///< Of the item or the pet.
    int32_t count = -1;

    void fields(auto& io) { io(type, id, count); }
    bool operator==(const SPrizeUnit&) const = default;
};

inline constexpr size_t kActivityRewards = 8;
inline constexpr size_t kPrizesPerReward = 4;

/// An activity comes as its outline and then its content. All its texts are GBK.
struct ActivityNotice {
    static constexpr MessageId kId = 910363;

    enum class Form : int32_t { Outline = 1, Content = 2 }; ///< Any other value reads as content.

    // For example, 0x05000064 has 5 in its top 8 bits and 100 in the low 24. The marker -1 has all
    // its bits set, so splitting it would give 255 and 0xFFFFFF instead of no reward.
    static constexpr int32_t kSplitTargets = 1; ///< The top 8 bits of each target hold an extra value.

    Form form = Form::Outline;
    uint16_t id = 0;

    std::string name;
    int16_t recommend = 0;
    SCommunityTimeInfo beginTime;
    SCommunityTimeInfo endTime;
    std::array<int32_t, kActivityRewards> targets{-1, -1, -1, -1, -1, -1, -1, -1}; ///< -1 where there is no reward.
    // One flat array of 8 * 4 = 32 entries for all the rewards together.
    std::array<SPrizeUnit, kActivityRewards * kPrizesPerReward> prizes;
    std::string conditionText;
    int32_t targetMode = 0;

    std::string content;
    std::string warmTip;

    void fields(auto& io) {
        io(form);
        // The two forms share nothing after the form itself: the id leads the content but comes
        // near the end of the outline. The return below keeps a content message from running on
        // into the outline's layout.
        if (form != Form::Outline) {
            io(id);
            io.narrowText(content, 256);
            io.narrowText(warmTip, 64);
            return;
        }
        io.narrowText(name, 32);
        io(recommend, beginTime, endTime);
        io.skip(20);
        io(targets, prizes);
        io.narrowText(conditionText, 32);
        io(id);
        io.skip(4);
        // Comes after the targets, so they are stored just as they arrive, and whatever depends on
        // the mode has to wait until the whole message is through.
        io(targetMode);
    }
};

struct ActivityTimeOverNotice {
    static constexpr MessageId kId = 910364;

    uint16_t activityId = 0;

    void fields(auto& io) { io(activityId); }
};

struct ActivityRewardRequest {
    static constexpr MessageId kId = 910375;

    uint16_t activityId = 0;
    int32_t order = 0; ///< The reward's position as the server numbers it.
    int32_t serverId = 0;

    void fields(auto& io) { io(activityId, order, serverId); }
};

struct ActivityRewardReply {
    static constexpr MessageId kId = 910376;

    int32_t result = 0;
    uint16_t activityId = 0;
    // The order has 16 bits here but 32 in ActivityRewardRequest, so the two messages cannot share
    // one layout.
    uint16_t order = 0;

    void fields(auto& io) { io(result, activityId, order); }
};

struct ActivityProgressRequest {
    static constexpr MessageId kId = 910377;

    uint16_t activityId = 0;
    int32_t serverId = 0;

    void fields(auto& io) { io(activityId, serverId); }
};

struct ActivityProgressReply {
    static constexpr MessageId kId = 910378;

    int32_t result = 0;
    uint16_t activityId = 0;
    bool perReward = false;
    int32_t progress = 0;
    std::array<uint32_t, kActivityRewards> rewardProgress{};

    void fields(auto& io) {
        io(result, activityId);
        io.flag(perReward);
        // Either eight values or a single one follows, never both. Look at perReward before using
        // either member, as the other one was not sent.
        if (perReward)
            io(rewardProgress);
        else
            io(progress);
    }
};

enum class PeachOp : uint16_t { Enter = 1, Start = 2, WaveAward = 3, BoxAward = 4, Leave = 5 };

struct PeachMainRequest {
    static constexpr MessageId kId = 910198;

    PeachOp op = PeachOp::Enter;
    // Goes out with every operation, also with those that concern no wave or box.
    uint16_t index = 0; ///< Of the wave or the box.

    void fields(auto& io) { io(op, index); }
};

struct PeachCreateReply {
    static constexpr MessageId kId = 910196;

    int16_t result = 0;
    uint16_t playCount = 0;
    // A value of 5, binary 0101, names boxes 0 and 2.
    uint16_t boxBits = 0; ///< Bit k is box k, 0 to 3.
    int16_t peachCount = 0;
    int32_t peopleCount = 0;

    void fields(auto& io) {
        io(result);
        // A failed reply ends after its result, so a count of 0 then says nothing about the
        // player.
        if (result == kSuccess)
            io(playCount, boxBits, peachCount, peopleCount);
    }
};

struct PeachStartReply {
    static constexpr MessageId kId = 910197;

    int16_t result = 0;
    std::array<int8_t, 60> wavePeaches{};
    uint16_t boxBits = 0;

    void fields(auto& io) {
        io(result);
        if (result == kSuccess)
            io(wavePeaches, boxBits);
    }
};

struct PeachMainReply {
    static constexpr MessageId kId = 910199;

    int16_t result = 0;
    PeachOp op = PeachOp::WaveAward;
    uint16_t boxBits = 0;
    uint16_t peachCount = 0;
    uint32_t peopleCount = 0;

    void fields(auto& io) {
        io(result);
        if (result != kSuccess)
            return;
        io(op);
        // Only BoxAward brings the box bits; every other operation takes the branch with the two
        // counts. After a box award, peachCount and peopleCount are therefore not news from the
        // server.
        if (op == PeachOp::BoxAward)
            io(boxBits);
        else
            io(peachCount, peopleCount);
    }
};

} // namespace protocol
