// The contests between players: the arena's log and the cross-server contest.
#pragma once

#include <cstdint>
#include <string>

namespace protocol {

struct ArenaBattleLog {
    std::string name;     ///< Of the other player.
    int32_t id = 0;       ///< Above 0 in a filled entry.
    uint32_t side = 0;    ///< 0 when the player was challenged, 1 when the player challenged.
    uint32_t outcome = 0; ///< 0 lost, 1 won.
    uint32_t rank = 0;    ///< The rank it led to, or 0.

    void fields(auto& io) {
        io.name(name);
        io(id, side, outcome, rank);
    }
    bool operator==(const ArenaBattleLog&) const = default;
};

/// The champion of one stage of the cross-server contest.
struct SCrossServerInfo {
    int32_t serverId = -1; ///< -1 when the stage has none.
    uint32_t vipLevel = 0;
    int32_t occupation = 0;
    int32_t sex = 0;
    uint32_t keepCount = 0;
    uint32_t level = 0;
    std::string name;

    bool operator==(const SCrossServerInfo&) const = default;
};

struct SCrossBattleLog {
    enum class Type : int32_t { Challenged = 0, WasChallenged = 1, GoodLuck = 2, HallOfFame = 3 };

    Type type = Type::Challenged;
    int32_t serverId = -1; ///< The other player's, or -1.
    int32_t stage = 0;
    int32_t result = 0; ///< 0 shows as a win, 1 as a loss.
    std::string name;

    void fields(auto& io) {
        io(type, serverId, stage, result);
        io.name(name);
    }
    bool operator==(const SCrossBattleLog&) const = default;
};

enum class BetSide : int32_t { None = -1, ChampionKeeps = 0, ChampionLoses = 1 };

struct SCrossGuessInfo {
    uint32_t championLevel = 0; ///< 0 when the stage has no champion.
    BetSide betSide = BetSide::None;
    uint32_t betAmount = 0; ///< Gold, or units of 100000 money.
    float winOdds = 1;
    float loseOdds = 1;
    std::string name;

    void fields(auto& io) {
        io(championLevel, winOdds, loseOdds, betSide, betAmount);
        io.name(name);
    }
    bool operator==(const SCrossGuessInfo&) const = default;
};

struct SCrossHofInfo {
    int32_t occupation = 0;
    int32_t sex = 0;
    int32_t serverId = 0;
    int32_t level = 0;
    int32_t keepCount = 0;
    std::string name;

    void fields(auto& io) {
        io(occupation, sex, serverId, level, keepCount);
        io.skip(8);
        io.name(name);
    }
    bool operator==(const SCrossHofInfo&) const = default;
};

} // namespace protocol
