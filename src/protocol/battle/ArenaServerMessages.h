// The arena server, which lists opponents and rankings. The arena's battles are the community server's.
#pragma once

#include "protocol/Codec.h"

namespace protocol {

struct ArenaOpponent {
    int32_t id = 0; ///< What a challenge names.
    uint32_t level = 0;
    int32_t occupation = 0;
    int32_t sex = 0;
    uint32_t rank = 0;
    std::string name;

    void fields(auto& io) {
        io(id, level, occupation, sex, rank);
        io.name(name);
    }
    bool operator==(const ArenaOpponent&) const = default;
};

struct SArenaRankInfo {
    int32_t playerId = 0;
    uint32_t level = 0;
    uint32_t rank = 0;
    uint32_t previousRank = 0; ///< 0 for none.
    std::string name;
    std::string gangName;

    void fields(auto& io) {
        io(playerId, level, rank, previousRank);
        io.name(name);
        io.name(gangName);
    }
    bool operator==(const SArenaRankInfo&) const = default;
};

struct StarChallengeRankInfo {
    static constexpr int32_t kUnranked = -1;

    int32_t playerId = 0;
    int32_t rank = 0;
    uint32_t highestPoints = 0;
    uint32_t highestFloor = 0;
    uint32_t level = 0;
    std::string name;

    void fields(auto& io) {
        io(playerId, rank, highestPoints, highestFloor, level);
        io.name(name);
    }
    bool operator==(const StarChallengeRankInfo&) const = default;
};

enum class RankKind : int32_t { Arena = 1, StarChallenge = 2 };

/// Asks for the opponents on a connection that was built just now.
struct ArenaFirstOpponentsRequest {
    static constexpr MessageId kId = 82002;

    int32_t playerId = 0;
    std::string nickname;

    void fields(auto& io) {
        io(playerId);
        io.skip(4);
        io.name(nickname);
    }
};

struct ArenaOpponentsRequest {
    static constexpr MessageId kId = 82023;

    int32_t playerId = 0;

    void fields(auto& io) {
        io(playerId);
        io.skip(4);
    }
};

/// One for each opponent.
struct ArenaOpponentReply {
    static constexpr MessageId kId = 82024;
    static constexpr uint32_t kOpponentCount = 5;

    int32_t result = 0;
    uint32_t ownRank = 0;
    uint32_t index = 0; ///< Unchecked.
    ArenaOpponent opponent;

    void fields(auto& io) {
        io(result, ownRank);
        if (result == kSuccess)
            io(index, opponent);
    }
};

struct RankRequest {
    static constexpr MessageId kId = 82025;

    int32_t playerId = 0;
    RankKind kind = RankKind::Arena;

    void fields(auto& io) { io(playerId, kind); }
};

/// One entry of the arena's ranking, or one group of the star challenge's.
struct RankReply {
    static constexpr MessageId kId = 82026;
    static constexpr uint32_t kArenaEntryCount = 12, kLastShownArenaEntry = 10;
    static constexpr uint32_t kGroupCount = 3, kGroupSize = 4;

    RankKind kind = RankKind::Arena;
    uint32_t index = 0; ///< Of the entry or the group; unchecked.
    SArenaRankInfo entry;
    std::array<StarChallengeRankInfo, kGroupSize> group;

    void fields(auto& io) {
        io(kind);
        if (kind == RankKind::Arena)
            io(index, entry);
        else if (kind == RankKind::StarChallenge)
            io(index, group);
    }
};

struct ArenaPingRequest {
    static constexpr MessageId kId = 82004;

    void fields(auto& io) { io.constant(0); }
};

} // namespace protocol
