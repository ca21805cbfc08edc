// Other players on the city map, walking, travel, following pets and the seated rest.
#pragma once

#include "protocol/Codec.h"
#include "protocol/records/PlayerRecords.h"

namespace protocol {

struct PathPoint {
    float x = -1;
    float y = -1;

    bool isEnd() const { return x == -1 || y == -1; }

    void fields(auto& io) { io(x, y); }
    bool operator==(const PathPoint&) const = default;
};

/// Map pixels with y downwards. The points after the end of a walk keep their defaults.
using WalkPath = std::array<PathPoint, 10>;

/// Asks for the other players in the city.
struct PlayerEnterRoomRequest {
    static constexpr MessageId kId = 910301;

    void fields(auto& io) { io.skip(4); }
};

struct CreatePersonNotice {
    static constexpr MessageId kId = 910012;

    PersonInfo person; ///< Its displayY still counts downwards; the receiver turns it over.

    void fields(auto& io) {
        io.skip(4);
        io(person.sex, person.occupation, person.dbId, person.x, person.y, person.displayY);
        io.skip(4);
        io.name(person.nickname);
        io(person.vipLevel);
    }
};

struct PersonDeleteNotice {
    static constexpr MessageId kId = 910013;

    int32_t dbId = 0;

    void fields(auto& io) {
        io.skip(4);
        io(dbId);
    }
};

struct PersonMoveRequest {
    static constexpr MessageId kId = 910302;

    WalkPath path;

    void fields(auto& io) { io(path); }
};

struct PersonMoveReply {
    static constexpr MessageId kId = 910303;

    int32_t result = 0;
    WalkPath path;
    int32_t dbId = 0;

    void fields(auto& io) {
        io(result);
        io.block(path);
        io(dbId);
    }
};

struct ChangeCityRequest {
    static constexpr MessageId kId = 910304;

    int32_t cityId = 0;

    void fields(auto& io) { io(cityId); }
};

struct ChangeCityReply {
    static constexpr MessageId kId = 910305;

    int32_t result = 0;
    int32_t cityId = 0;
    float x = 0, y = 0;
    int32_t travelFlag = 0; ///< 1 makes this the highest city open on the world map.

    void fields(auto& io) { io(result, cityId, x, y, travelFlag); }
};

struct ShowFollowPetRequest {
    static constexpr MessageId kId = 910419;

    int32_t petDbId = 0;
    bool follow = false;

    void fields(auto& io) {
        io(petDbId);
        io.flag(follow);
    }
};

struct ShowFollowPetReply {
    static constexpr MessageId kId = 910420;

    int32_t result = 0;
    int32_t playerDbId = 0;
    int32_t petLibId = 0;
    uint32_t state = 0; ///< 0 stops following, 1 to 3 follow.

    void fields(auto& io) { io(result, playerDbId, petLibId, state); }
};

enum class SitKind : uint16_t { SitDown = 1000, StandUp = 1001 };

struct SitRequest {
    static constexpr MessageId kId = 910048;

    SitKind kind = SitKind::SitDown;

    void fields(auto& io) { io(kind); }
};

struct SitReply {
    static constexpr MessageId kId = 910049;

    int32_t result = 0;
    SitKind kind = SitKind::SitDown;

    void fields(auto& io) { io(result, kind); }
};

/// The last two are only ever pushed by the server.
enum class AskInfoKind : int32_t { SitExperience = 1, PeachProgress = 2, Seated = 100, OfflineExperience = 101 };

/// Shares its id with FriendDetailsRequest, whose first word is above 100000.
struct AskInfoRequest {
    static constexpr MessageId kId = 910122;

    AskInfoKind kind = AskInfoKind::SitExperience;

    void fields(auto& io) {
        io(kind);
        io.skip(4);
    }
};

struct AskInfoReply {
    static constexpr MessageId kId = 910123;
    static constexpr int32_t kRestEnded = 3;

    int32_t result = 0;
    AskInfoKind kind = AskInfoKind::SitExperience;
    uint32_t experienceGained = 0; ///< Since the last poll.
    uint32_t experienceTotal = 0;
    uint32_t peachCount = 0;
    uint32_t peopleCount = 0;

    void fields(auto& io) {
        using enum AskInfoKind;
        io(result, kind);
        if (result != kSuccess)
            return;
        if (kind == PeachProgress)
            io(peachCount, peopleCount);
        else if (kind == SitExperience || kind == Seated || kind == OfflineExperience)
            io(experienceGained, experienceTotal);
    }
};

} // namespace protocol
