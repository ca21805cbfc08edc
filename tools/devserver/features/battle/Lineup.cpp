// The line-up: opening its seats, arranging its fighters, and resetting it.
#include "data/rules/NewPlayerMissions.h"
#include "data/rules/PlayerRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "devserver/features/battle/Troops.h"
#include "protocol/community/CharacterMessages.h"

#include <set>

namespace devserver {
namespace {

using game::PlayerRules::kMaxFighters;

// A seat holds this while locked, kOpenSeat while open and empty, and otherwise the id of its
// fighter, which is above kOpenSeat.
constexpr int32_t kLockedSeat = 0;
constexpr uint16_t kCannotOpen = 2, kNotEnoughGold = 5, kNothingToReset = 8;
constexpr uint32_t kResetPrice = 20;

int openSeats(const Lineup& lineup) {
    return static_cast<int>(lineup.size() - std::ranges::count(lineup, kLockedSeat));
}

int fighterCount(const Lineup& lineup) {
    return static_cast<int>(std::ranges::count_if(lineup, [](int32_t value) { return value > kOpenSeat; }));
}

/// The same seats are open, and they hold the hero and some of the player's pets, each once.
bool isRearrangement(const Player& player, const Lineup& lineup) {
    std::set<int32_t> seated;
    for (size_t seat = 0; seat < lineup.size(); ++seat) {
        const int32_t value = lineup[seat];
        // The locked seats must be the same ones as in the stored line-up, so moving fighters
        // cannot open a seat.
        if ((value == kLockedSeat) != (player.lineup[seat] == kLockedSeat))
            return false;
        if (value == kLockedSeat || value == kOpenSeat)
            continue;
        // Any other value must be the hero's id or one that petInSeat finds. insert() reports a
        // repeat, so the same pet in two seats is refused.
        if ((value != player.dbId && !petInSeat(player, value)) || !seated.insert(value).second)
            return false;
    }
    return seated.contains(player.dbId);
}

void answer(Session& session, LineupReply::Kind kind) {
    // Sends the stored line-up, not the requested one, so a refused client receives the
    // arrangement that still holds. For the same reason arrange stores the new line-up before it
    // answers with Changed.
    const Player& player = session.player();
    session.send(LineupReply{kind, static_cast<int32_t>(fightPowerOf(session.realm.world, player)), player.lineup});
}

void refuseArrangement(Session& session, const BattleLineupRequest&, int32_t result) {
    answer(session, static_cast<LineupReply::Kind>(result));
}

void arrange(Session& session, const BattleLineupRequest& request) {
    if (!isRearrangement(session.player(), request.lineup))
        return answer(session, LineupReply::Kind::Restored);
    if (fighterCount(request.lineup) > kMaxFighters)
        return answer(session, LineupReply::Kind::Full);
    session.player().lineup = request.lineup;
    answer(session, LineupReply::Kind::Changed);
    // More than one fighter means the hero and at least one pet, since isRearrangement insists on
    // the hero.
    if (fighterCount(request.lineup) > 1)
        finishGuidedMission(session, game::kFormationMission);
}

void openSeat(Session& session, size_t seat) {
    Player& player = session.player();
    // The range check comes first because the next one indexes the line-up. If the level allows
    // four seats and four are open, filled or empty, a fifth is refused.
    if (seat >= player.lineup.size() || player.lineup[seat] != kLockedSeat ||
        openSeats(player.lineup) >= game::PlayerRules::seatsAllowed(player.level))
        return session.send(OperateLineupReply{kCannotOpen});
    player.lineup[seat] = kOpenSeat;
    session.send(OperateLineupReply{kSuccess, player.lineup});
}

void reset(Session& session) {
    Player& player = session.player();
    if (openSeats(player.lineup) <= 1)
        return session.send(OperateLineupReply{kNothingToReset});
    // From kFreeLineupResetVipLevel on the reset is free, and a price of 0 passes the gold check
    // below with any balance.
    const uint32_t price =
        vipLevelAt(player, toWire(session.realm.now())) >= game::PlayerRules::kFreeLineupResetVipLevel ? 0
                                                                                                       : kResetPrice;
    if (player.gold < price)
        return session.send(OperateLineupReply{kNotEnoughGold});
    player.gold -= price;
    // Gold and line-up both change before the messages below, so these report the new state.
    resetLineup(player);
    sendTotals(session);
    sendAttackValue(session);
    session.send(OperateLineupReply{kSuccess, player.lineup});
}

void operate(Session& session, const OperateLineupRequest& request) {
    if (request.op == LineupOp::Reset)
        reset(session);
    else
        openSeat(session, request.seat);
}

const Feature kFeature("line-up", [](Realm& realm) {
    realm.on(Service::Community, arrange, refuseArrangement);
    realm.on(Service::Community, operate, refuseWith<OperateLineupReply>);
});

} // namespace
} // namespace devserver
