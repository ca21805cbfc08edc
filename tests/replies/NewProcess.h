// Brings the process-wide state back to what a new process has, so that the tests of a program can share one process.
#pragma once

#include "app/GlobalTick.h"
#include "app/Notify.h"
#include "app/config/NetConfig.h"
#include "data/items/HoroscopeBag.h"
#include "data/items/ItemBags.h"
#include "data/items/TalismanBag.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/CharacterGrowingData.h"
#include "features/character/UserLogonBonusData.h"
#include "features/shop/TreasureDigs.h"
#include "features/shop/VitalityController.h"
#include "net/NetWorkGloble.h"

#include <memory>

namespace game {

/// Builds the shared copy anew where it stands, so that the references that tests keep to it stay good. The
/// containers hand out references to their grids and so cannot be assigned.
template <class Shared>
void renew(Shared& shared) {
    std::destroy_at(&shared);
    std::construct_at(&shared);
}

/// Puts back what a new process starts with: runs the logout reset, and forgets what the game keeps over a logout
/// and for the whole run (the player's figures, the containers, the server list, the login flag).
inline void startLikeANewProcess() {
    CNetWorkGloble::sharedNetWork().clearAll();
    // A logout holds the fight power's announcements back until a city has loaded; a new process holds none.
    post(notify::kMapLoadingFinish);

    renew(playerState());
    renew(PropsBag::sharedPropsBag());
    renew(Warehouse::sharedWarehouse());
    renew(BuyBack::sharedBuyBack());
    renew(HoroscopeBag::sharedHoroscopeBag());
    renew(TalismanBag::GetInstance());
    renew(CharacterGrowingData::sharedCharacterGrowingData());
    renew(UserLogonBonusData::sharedUserLogonBonusData());
    renew(VitalityController::getInstance());
    renew(TreasureDigs::getInstance());
    // The server list is read once a run.
    NetConfig::destroyInstance();

    GlobalTick& tick = GlobalTick::sharedGlobalTick();
    tick.loggedIn = tick.moneyTreeRunning = false;
}

} // namespace game
