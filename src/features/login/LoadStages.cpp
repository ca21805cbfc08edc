/*
 * Splits the loading of a cold start into a table of stages, each keyed by a percentage.
 * runLoadStage runs the stage whose percentage is exactly the one it is given, and does nothing
 * for other values, so the caller has to land on each key once.
 */
#include "features/login/LoadStages.h"

#include "app/config/BattleResource.h"
#include "app/config/IconResource.h"
#include "app/config/NetConfig.h"
#include "app/files/SpriteFrameManager.h"
#include "app/settings/SafeAccountInfor.h"
#include "app/text/TextResource.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "features/login/GameNetCommController.h"

namespace game {
namespace {

void loadServerList() {
    auto& config = NetConfig::getInstance();
    config.loadLocalServerConfig();
    if (config.isServerConfigEmpty())
        config.loadDefaultServerConfig();
    // A stored server id that the list no longer knows gives way to the last server's. The test
    // for emptiness guards back(), which is undefined on an empty list.
    if (!config.isServerConfigEmpty() && !config.getServerConfig(SafeAccountInfor::getServerId()))
        SafeAccountInfor::setServerId(config.servers().back().id);
    accountFlow().setNetWorkGlobleClientConfig(SafeAccountInfor::getServerId());
}

void loadDictionaries() {
    auto& texts = TextResource::getInstance();
    texts.loadCommonText();
    texts.loadBufferName();
    texts.loadLoadingHint();
    IconResource::getInstance().loadPropsIconConfig();
}

void loadGameWideSheets() {
    for (const char* sheet : {"base/texture/base_splice_bg.plist", "texture/package/main.plist",
                              "UI/acceptmission.plist", "UI/finishmission.plist", "texture/package/VIPFunction.plist"})
        SpriteFrameManager::addSpriteFramesInResource(sheet);
}

// StartUp calls with 0, 3, 6 and so on up to 99, and not with 100. A key that is no multiple of 3,
// or is above 99, would silently never load.
constexpr std::pair<int, void (*)()> kStages[] = {
    {6, [] { DataTools::getInstance().loadAllData(); }},
    {21, loadServerList},
    {42, loadDictionaries},
    {63, [] { BattleResource::getInstance().loadBattleConfig(); }},
    {75, loadGameWideSheets},
    {99, [] { playerState().clear(); }},
};

} // namespace

void runLoadStage(int percentage) {
    for (const auto& [due, load] : kStages)
        if (due == percentage)
            load();
}

} // namespace game
