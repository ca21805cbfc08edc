#include "devserver/features/battle/Rankings.h"

namespace devserver {
namespace {

/// A kind that no activity draws up goes unanswered.
void sendRanking(Session& arena, const RankRequest& request) {
    const auto& boards = arena.realm.state<RankBoards>().boards;
    if (const auto board = boards.find(request.kind); board != boards.end())
        board->second(arena, request.playerId);
}

const Feature kFeature("rankings",
                       [](Realm& realm) { realm.on(Service::Arena, sendRanking, nullptr, Sender::Anyone); });

} // namespace
} // namespace devserver
