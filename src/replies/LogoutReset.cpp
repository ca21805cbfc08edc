/*
 * Empties, in one pass, the state that the shared controllers of battles, city, characters,
 * friends and shops hold, then the player's state, the account flow and the interface's root node.
 * The controllers are shared objects that stay in use after a logout, so whatever is left in them
 * would be seen by the next account to log on. installReplies() hands this function to the network
 * layer, which decides when it runs. A new controller that holds an account's data needs its own
 * call here, because no list is kept from which it could be cleared automatically.
 */
#include "replies/LogoutReset.h"

#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/character/FighttingVimController.h"
#include "features/character/RecruitController.h"
#include "features/city/WorldMapController.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/city/guide/GuideMissionController.h"
#include "features/city/missions/MissionController.h"
#include "features/login/GameNetCommController.h"
#include "features/shop/ActivityController.h"
#include "features/shop/BlackMarketController.h"
#include "features/shop/DailyActivityController.h"
#include "features/shop/PeachController.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "features/social/AnnouncementController.h"
#include "features/social/FriendController.h"
#include "ui/GlobalUIController.h"

namespace game {

void resetAfterLogout() {
    // Battles.
    battleController().clear();

    // The city.
    missionController().clear();
    WorldMapController::getInstance().clear();
    GuideFunctionController::getInstance().clear();
    GuideMissionController::sharedGuideMissionController().ResetGuideMissionIndex();

    // Characters.
    fightPowerController().clear();
    RecruitController::getInstance().clear();

    // Friends, shops and events.
    FriendController::sharedFriendController().clearUp();
    AnnouncementController::sharedAnnoucementController().clearAnouncement();
    ActivityController::sharedActivityController().clearActivity();
    BlackMarketController::sharedBlackMarketController().clearSelf();
    DailyActivityController::sharedDailyActivityController().clear();
    PeachController::getInstance().clear();
    VIPController::sharedVIPController().clear();
    VIPTips::sharedVIPTips().clear();

    // The player and the account.
    playerState().clear();
    accountFlow().clear();
    globalUi().cleanGlobalRootNode();
}

} // namespace game
