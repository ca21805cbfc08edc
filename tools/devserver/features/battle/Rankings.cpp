// The arena server's rankings: the arena's own, and the star challenge's.
#include "devserver/features/star/StarRanking.h"
#include "protocol/battle/ArenaServerMessages.h"

namespace devserver {
namespace {

void sendRanking(Session& arena, const RankRequest& request) {
    if (request.kind == RankKind::StarChallenge)
        sendStarChallengeRanking(arena, request.playerId);
}

const Feature kFeature("rankings",
                       [](Realm& realm) { realm.on(Service::Arena, sendRanking, nullptr, Sender::Anyone); });

} // namespace
} // namespace devserver
