#include "app/GlobalTick.h"
#include "data/player/GamePlayNetController.h"
#include "protocol/community/PlayerMessages.h"
#include "replies/ReplyTable.h"

namespace game {
namespace {

using namespace protocol;

void Msg_STOC_SO_Garden_Info(const GardenInfoNotice& notice) {
    auto& player = playerState();
    player.baseInfo.worshipUsesToday = notice.worshipUsesToday;
    player.baseInfo.moneyTreeShakesLeft = notice.moneyTreeShakesLeft;
    player.baseInfo.moneyTreeCooldown = notice.moneyTreeCooldown;
    player.updateLocalMoneyTreeNomalCDTime();
    GlobalTick::sharedGlobalTick().moneyTreeRunning = true;
}

} // namespace

void addPlayerReplies(ReplyTables& tables) {
    tables.community.add(Msg_STOC_SO_Garden_Info);
}

} // namespace game
