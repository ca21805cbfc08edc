/*
 * Ranks the logged-on climbers by their best floor and sends the list to an arena session page by
 * page. The players come from the community sessions, since the arena session only receives the
 * result.
 */
#include "devserver/features/star/StarRanking.h"

#include "protocol/battle/ArenaServerMessages.h"

namespace devserver {

void sendStarChallengeRanking(Session& arena, int32_t) {
    std::vector<const Player*> climbers;
    for (Session* session : arena.realm.sessions(Service::Community))
        if (session->player().hasCharacter())
            climbers.push_back(&session->player());
    // Stable, so climbers with the same best floor keep the order of their sessions.
    std::ranges::stable_sort(climbers, std::greater{},
                             [](const Player* player) { return player->starClimb.bestFloor; });

    // Places without a climber stay blank, and climbers beyond the last place are dropped.
    std::array<StarChallengeRankInfo, RankReply::kGroupCount * RankReply::kGroupSize> entries{};
    for (size_t i = 0; i < std::min(climbers.size(), entries.size()); ++i) {
        const Player& player = *climbers[i];
        entries[i] = {player.dbId,
                      static_cast<int32_t>(i + 1),
                      static_cast<uint32_t>(player.starClimb.stars),
                      player.starClimb.bestFloor,
                      player.level,
                      player.nickname};
    }
    // All pages go out, even the blank ones.
    for (uint32_t page = 0; page < RankReply::kGroupCount; ++page) {
        RankReply reply{.kind = RankKind::StarChallenge, .index = page};
        std::copy_n(entries.begin() + page * RankReply::kGroupSize, RankReply::kGroupSize, reply.group.begin());
        arena.send(reply);
    }
}

} // namespace devserver
