/*
 * Fills the callback slots of lower layers with lambdas that reach into later ones, which keeps
 * those layers from depending on what they call. wireLayers() is the single entry point and runs
 * the helpers of the unnamed namespace. The lambdas look up their singletons when they fire, not
 * when they are stored.
 */
#include "launch/Wiring.h"

#include "app/GlobalTick.h"
#include "app/sdk/ChannelSdk.h"
#include "app/sdk/ThirdPartySdk.h"
#include "data/player/GamePlayNetController.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "features/battle/BattleController.h"
#include "features/character/RecruitController.h"
#include "launch/GameScreens.h"
#include "net/NetWorkGloble.h"
#include "replies/Replies.h"
#include "screens/login/HomeLayer.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

void wireGlobalTick() {
    auto& wiring = GlobalTick::sharedGlobalTick().wiring;
    wiring.makeHomeScene = [] { return HomeLayer::scene(HomeLayer::Mode::BackHome); };
    wiring.resetAfterLogout = [] { CNetWorkGloble::sharedNetWork().clearAll(); };
    wiring.tickMoneyTree = [](float dt) {
        auto& cooldown = GamePlayNetController::shareGamePlayNetController().moneyTreeCooldown;
        GlobalTick::sharedGlobalTick().countDownMoneyTree(cooldown.minutes, cooldown.seconds, dt);
    };
}

void wireSdks() {
    // The callback may come on any thread, which is why accountError is atomic.
    // CNetWorkGloble::clearAll() lowers it again.
    ThirdPartySdk::getInstance().setAccountError = [](bool refused) {
        CNetWorkGloble::sharedNetWork().accountError = refused;
    };
}

void wireGlobalUi() {
    globalUi().logOut = [] {
        GlobalTick::sharedGlobalTick().backToHome();
        CNetWorkGloble::sharedNetWork().clearAll();
    };
    ChannelSdk::getInstance().showQuitDialog = [] { globalUi().showQuitDialog(); };
}

void wireInput() {
    // Being static, the subscriptions last beyond this call, and a second call registers no second
    // observer.
    static const Subscription onInput = observe(kPlayerInput, [] { playerState().idle.noteInput(); });
    static const Subscription onBackKey = observe(kBackKey, [] { GlobalUIController::keyBackClicked(); });
}

} // namespace

void wireLayers() {
    // Screens::install() receives a pointer, so the object has to outlive this function.
    static GameScreens gameScreens;
    Screens::install(&gameScreens);
    installReplies();
    playerState().queries.currentCity = [] { return battleController().currentSceneId; };
    playerState().queries.isPetInvited = [](int libId) { return RecruitController::getInstance().findInvited(libId); };
    wireGlobalTick();
    wireSdks();
    wireGlobalUi();
    wireInput();
}

} // namespace game
