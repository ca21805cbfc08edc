// The award for clearing a map, taken once.
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "devserver/features/battle/Campaign.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/StageMessages.h"

namespace devserver {
namespace {

constexpr uint16_t kNotPassed = 2, kAlreadyTaken = 3, kBagFull = 4;
// What the chapter map promises.
constexpr ItemStack kItems{676, 1};
constexpr uint32_t kGold = 2;

void claim(Session& session, const PassedAwardRequest& request) {
    Player& player = session.player();
    StageProgress* progress = findProgress(player, request.scene, request.map);
    // A map is passed once stageReached has come up to stageCount: 9 of 10 is refused, 10 of 10 is
    // accepted.
    if (!progress || progress->stageReached < progress->stageCount)
        return session.send(PassedAwardReply{kNotPassed});
    if (progress->awardState == StageProgress::kAwardTaken)
        return session.send(PassedAwardReply{kAlreadyTaken});
    // The item goes into a copy, so a bag without room leaves the player's own bag, gold and award
    // state as they were.
    std::vector<Grid> bag = player.bag;
    if (!addItems(session.realm.world, bag, kItems))
        return session.send(PassedAwardReply{kBagFull});

    // From here on nothing refuses any more. The mark sits on the progress entry of this one map,
    // so a second claim for it ends at kAlreadyTaken.
    progress->awardState = StageProgress::kAwardTaken;
    player.gold += kGold;
    changeBag(session, std::move(bag));
    sendTotals(session);
    HortationCueNotice cue{{.gold = kGold}};
    cue.reward.itemIds[0] = kItems.itemId;
    cue.reward.itemCounts[0] = kItems.count;
    session.send(cue);
    session.send(PassedAwardReply{kSuccess, request.scene, request.map});
}

const Feature kFeature("pass awards",
                       [](Realm& realm) { realm.on(Service::Community, claim, refuseWith<PassedAwardReply>); });

} // namespace
} // namespace devserver
