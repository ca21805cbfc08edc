// Brings the process-wide state back to what a new process has, so that the tests of a program can share one process.
#pragma once

#include "app/GlobalTick.h"
#include "app/Notify.h"
#include "app/config/NetConfig.h"
#include "data/NewPlayer.h"
#include "features/character/CharacterGrowingData.h"
#include "features/character/UserLogonBonusData.h"
#include "features/city/missions/MissionController.h"
#include "features/shop/TreasureDigs.h"
#include "features/shop/VitalityController.h"
#include "net/NetWorkGloble.h"

namespace game {

/// Puts back what a new process starts with: runs the logout reset, and forgets what the game keeps over a logout
/// and for the whole run (the player's figures, the containers, the missions' guides, the server list, the login flag).
inline void startLikeANewProcess() {
    CNetWorkGloble::sharedNetWork().clearAll();
    // A logout holds the fight power's announcements back until a city has loaded; a new process holds none.
    post(notify::kMapLoadingFinish);

    renewThePlayer();
    renew(CharacterGrowingData::sharedCharacterGrowingData());
    renew(UserLogonBonusData::sharedUserLogonBonusData());
    // A logout keeps the touched NPC and the feature screens' guide pointers.
    renew(MissionController::getInstance());
    renew(VitalityController::getInstance());
    renew(TreasureDigs::getInstance());
    // The server list is read once a run.
    NetConfig::destroyInstance();

    GlobalTick& tick = GlobalTick::sharedGlobalTick();
    tick.loggedIn = tick.moneyTreeRunning = false;
}

} // namespace game
