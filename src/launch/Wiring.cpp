#include "launch/Wiring.h"

#include "app/GlobalTick.h"
#include "app/sdk/ThirdPartySdk.h"
#include "net/NetWorkGloble.h"

namespace game {
namespace {

void wireGlobalTick() {
    auto& wiring = GlobalTick::sharedGlobalTick().wiring;
    wiring.resetAfterLogout = [] { CNetWorkGloble::sharedNetWork().clearAll(); };
}

void wireSdks() {
    ThirdPartySdk::getInstance().setAccountError = [](bool refused) {
        CNetWorkGloble::sharedNetWork().accountError = refused;
    };
}

} // namespace

void wireLayers() {
    wireGlobalTick();
    wireSdks();
}

} // namespace game
