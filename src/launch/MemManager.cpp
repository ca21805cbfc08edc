#include "launch/MemManager.h"

#include "app/config/BattleResource.h"
#include "app/config/IconResource.h"
#include "app/config/NetConfig.h"
#include "app/files/FileHelper.h"
#include "app/host/AndroidDeviceInfor.h"
#include "app/text/TextResource.h"
#include "net/NetWorkGloble.h"

namespace game::MemManager {

void purge_all_global_instance() {
    FileHelper::destroyInstance();
    AndroidDeviceInfor::destroyInstance();
    NetConfig::destroyInstance();
    TextResource::destroyInstance();
    IconResource::destroyInstance();
    BattleResource::destroyInstance();
    CNetWorkGloble::sharedNetWork().releaseAll();
}

} // namespace game::MemManager
