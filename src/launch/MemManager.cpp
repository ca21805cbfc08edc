/*
 * Takes down the shared objects in one pass, after which the game is not meant to go on. The first
 * group is destroyed outright, while the rest are reached through their accessors and told to let
 * go of what they hold.
 */
#include "launch/MemManager.h"

#include "app/config/BattleResource.h"
#include "app/config/IconResource.h"
#include "app/config/NetConfig.h"
#include "app/files/FileHelper.h"
#include "app/host/AndroidDeviceInfor.h"
#include "app/text/TextResource.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/login/GameNetCommController.h"
#include "features/social/AnnouncementController.h"
#include "net/NetWorkGloble.h"
#include "ui/text/Font.h"

namespace game::MemManager {

void purge_all_global_instance() {
    FileHelper::destroyInstance();
    AndroidDeviceInfor::destroyInstance();
    NetConfig::destroyInstance();
    TextResource::destroyInstance();
    IconResource::destroyInstance();
    BattleResource::destroyInstance();
    FTH::FTH_Helper::DestroyAllInstance();
    // From here on the objects are cleared, not destroyed.
    AnnouncementController::sharedAnnoucementController().clearAnouncement();
    GuideFunctionController::getInstance().clear();
    CNetWorkGloble::sharedNetWork().releaseAll();
    accountFlow().clear();
}

} // namespace game::MemManager
