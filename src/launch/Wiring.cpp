#include "launch/Wiring.h"

#include "app/GlobalTick.h"
#include "app/sdk/ThirdPartySdk.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "launch/GameScreens.h"
#include "net/NetWorkGloble.h"
#include "replies/Replies.h"

namespace game {
namespace {

void wireGlobalTick() {
    auto& wiring = GlobalTick::sharedGlobalTick().wiring;
    wiring.resetAfterLogout = [] {
        GamePlayNetController::shareGamePlayNetController().idle.noteInput();
        CNetWorkGloble::sharedNetWork().clearAll();
    };
    wiring.tickMoneyTree = [](float dt) {
        auto& cooldown = GamePlayNetController::shareGamePlayNetController().moneyTreeCooldown;
        GlobalTick::sharedGlobalTick().countDownMoneyTree(cooldown.minutes, cooldown.seconds, dt);
    };
}

void wireSdks() {
    ThirdPartySdk::getInstance().setAccountError = [](bool refused) {
        CNetWorkGloble::sharedNetWork().accountError = refused;
    };
}

} // namespace

void wireLayers() {
    static GameScreens gameScreens;
    Screens::install(&gameScreens);
    installReplies();
    playerState().queries.currentCity = [] { return battleController().currentSceneId; };
    wireGlobalTick();
    wireSdks();
}

} // namespace game
