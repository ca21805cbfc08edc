/*
 * Stacks the HUD, the tracker and several containers by z order, and fills them in answer to
 * notifications. The constructor builds the containers before it hooks up the listeners, because
 * the handlers use them without a test. Whether the containers have children is the state that the
 * parts share: isPanelOpen reads it, and the guides, the daily notice and the switchboard hold
 * back by its answer. At the end of a load GameWorld posts kMapLoadingFinish, and mapLoaded then
 * sets the HUD and the tracker for an ordinary city or for the boss city.
 */
#include "screens/city/MainLayer.h"

#include "app/Notify.h"
#include "app/config/GlobalOnlineData.h"
#include "app/text/Text.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "features/battle/ActivitySupport.h"
#include "features/battle/BattleController.h"
#include "features/character/FighttingVimController.h"
#include "features/city/WorldMapController.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/BlackMarketController.h"
#include "features/shop/VIPController.h"
#include "features/social/AnnouncementController.h"
#include "screens/activities/SitDialog.h"
#include "screens/activities/boss/BossPanels.h"
#include "screens/battle/campaign/Sandtable.h"
#include "screens/character/FighttingVim.h"
#include "screens/city/GameWorld.h"
#include "screens/city/guide/GuideLayer.h"
#include "screens/city/guide/HudGuides.h"
#include "screens/city/hud/PlayerInfo.h"
#include "screens/city/missions/MissionDialog.h"
#include "screens/city/missions/MissionItem.h"
#include "screens/city/story/Story.h"
#include "screens/social/Announcement.h"
#include "screens/social/Chat.h"
#include "screens/social/DailyAnnouncementLayer.h"
#include "ui/GlobalUIController.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/Effects.h"

namespace game {

namespace {

// The banner belongs to the city's view: every panel and dialog stands above it.
enum ZOrder {
    kHudZ = 0,
    kBannerZ,
    kScreensZ,
    kTrackerZ,
    kPopupsZ,
    kBossPanelsZ,
    kDialogsZ,
    kAnimationsZ,
    kGuideZ = 30000
};
// Tags are looked up within one container, so this 1000 among the animations does not clash with
// the 1000 of the mission dialog among the dialogs.
constexpr int kAcceptFanfareTag = 1000, kFinishFanfareTag = 1001;
// A story at z 1000 covers a mission dialog, which is added to the same container at z 0.
constexpr int kMissionDialogTag = 1000, kStoryZ = 1000;
constexpr int kBannerTag = 14;
constexpr int kBetResultDialog = -19997;

void showMissionPrompt(const MissionPrompt& prompt) {
    globalUi().queueToast(prompt.text, prompt.rare ? ToastKind::Rare : ToastKind::Success);
    battleController().missionPrompt.reset();
}

} // namespace

MainLayer::MainLayer()
    : m_hud(addChild(make<MainUILayer>(static_cast<MainUIListener&>(*this)), kHudZ)), m_updater(*m_hud),
      m_guides(addChild(make<HudGuides>(*m_hud))) {
    initBaseLayer();
    // The HUD must exist by now, since the updater and the guides were built on it; the header
    // declares it before them, and members are built in that order.
    m_updater.initFunction();
    m_tracker->addChild(make<MissionItem>([this] { return isPanelOpen(); }));
    m_hud->chatModule().addChild(make<Chat>());
    m_guides->checkSpecialMission();
    hostGuides();
    listenToCity();
    listenToMissions();
    listenToOpenRequests();
    listenToNews();
}

void MainLayer::initBaseLayer() {
    m_screens = addChild(make<Node>(), kScreensZ);
    m_tracker = addChild(make<Node>(), kTrackerZ);
    m_popups = addChild(make<Node>(), kPopupsZ);
    addChild(make<BossPanels>(), kBossPanelsZ);
    m_dialogs = addChild(make<Node>(), kDialogsZ);
    m_animations = addChild(make<Node>(), kAnimationsZ);
}

void MainLayer::hostGuides() {
    // The controller is shared, so the main layer built last is the one that hosts the guides.
    GuideFunctionController::getInstance().host = {
        .node = this,
        .isReadyForGuide = [this] { return isReadyForGuide(); },
        .createGuideLayer =
            [this](const GuideDefine& guide) { return addChild(GuideLayer::create(guide, *m_hud), kGuideZ); },
    };
}

void MainLayer::onEnter() {
    m_updater.updatePlayerInfor();
    globalUi().setGlobalMainNode(*this);
    AnnouncementController::sharedAnnoucementController().showAnnouncement();
}

// The tracker, the boss panels, the banner and the animations do not count, so a sweep view leaves
// this false. Neither does a screen pushed in a scene of its own.
bool MainLayer::isPanelOpen() const {
    return !m_screens->children().empty() || !m_popups->children().empty() || !m_dialogs->children().empty();
}

bool MainLayer::isReadyForGuide() const {
    const Scene* scene = Director::instance().runningScene();
    // The scene's tag tells whether another screen was pushed over the city, which isPanelOpen
    // cannot see. Having no running scene at all counts as being in the city.
    return (!scene || scene->tag() == GameWorld::kSceneTag) && !isPanelOpen() && !battleController().isInBossCity();
}

void MainLayer::hideChat() {
    post(notify::kHideChat);
}

void MainLayer::MainUI_BaseFunction_Switcher_Selected(bool shown) {
    m_guides->baseBarSwitched(shown);
}

void MainLayer::listenToCity() {
    listen(notify::kMapLoadingFinish, [this](const IntPayload& city) { mapLoaded(city.value); });
    listen(notify::kShowWorldMap, [this](const IntPayload& city) { showWorldMap(city.value); });
    listen(notify::kOpenSandTable, [this] { openSandTable(); });
    listen(notify::kShowMainUi, [this] { showMainUi(true); });
    listen(notify::kHideMainUi, [this] { showMainUi(false); });
    listen(notify::kShowSitDialog, SitDialog::show);
    listen(notify::kHideSitDialog, SitDialog::hide);
    listen(notify::kCrossGuessResult, [this](const IntPayload& winnings) {
        if (winnings.value != 0)
            DialogUtil::ShowDialogOK(kBetResultDialog, formatText("crossGuessResult"_key, winnings.value), *this,
                                     onOk());
    });
}

void MainLayer::listenToMissions() {
    using AnimationUtil::framesOf;
    listen(notify::kAcceptMission, [this] { playFanfare(kAcceptFanfareTag, framesOf("acceptmission_%d.png", 0, 14)); });
    listen(notify::kFinishMission, [this] { playFanfare(kFinishFanfareTag, framesOf("finishmission_%d.png", 0, 24)); });
    listen(notify::kShowMissionPrompt, [](const MissionPrompt& prompt) { showMissionPrompt(prompt); });
    listen(notify::kShowMissionDialog, [this](const IntPayload& npc) { showMissionDialog(npc.value); });
    listen(notify::kShowStory,
           [this](const IntPayload& story) { m_dialogs->addChild(Story::create(story.value), kStoryZ); });
    listen(notify::kFindWayLow, [this] { m_tracker->setVisible(false); });
    // In the boss city the tracker stays hidden, as mapLoaded left it.
    listen(notify::kFindWayHigh, [this] {
        if (!battleController().isInBossCity())
            m_tracker->setVisible(true);
    });
}

void MainLayer::listenToNews() {
    listenOnStage(notify::kOpenAnnouncement, [this] {
        // The tag keeps it to one banner: a request that comes while one is up adds nothing.
        if (!childByTag(kBannerTag))
            addChild(make<Announcement>(), kBannerZ, kBannerTag);
    });
}

void MainLayer::awaitDailyNotice() {
    // Asks again and again until the notice has arrived and the player is free, since either may
    // come first.
    schedule("daily notice", 0, [this] {
        GlobalOnlineData& online = GlobalOnlineData::GetInstance();
        if (online.dailyAnnouncementShown || !online.dailyAnnouncement.IsDataReady() || !isReadyForGuide())
            return;
        // A logout clears the flag while this layer still runs.
        unschedule("daily notice");
        online.dailyAnnouncementShown = true;
        // As a child of the popups the notice counts as an open panel, so guides wait until it is
        // closed.
        m_popups->addChild(make<DailyAnnouncementLayer>(online.dailyAnnouncement));
    });
}

void MainLayer::mapLoaded(int cityId) {
    const bool atBoss = cityId == kWorldBossCity;
    m_hud->showBoss(atBoss);
    m_tracker->setVisible(!atBoss);
    // The counterpart for ordinary cities, kUpdateBossClearCdTime, is posted by GameWorld::loadEnd
    // just before this handler is called.
    if (atBoss)
        post(notify::kUpdateBossShowCdTime);
    m_hud->resetToOriginState();

    FighttingVim::initVimShowBoard();
    fightPowerController().forgetFightVimValue();
    m_updater.updateFunctionNumByFunctionID(FunctionId::VipWheel);
    VIPController::sharedVIPController().ready = true;
    m_hud->playerInfo().updateVIPSymbol();
    BlackMarketController::requestLimitMerchant();
    awaitDailyNotice();
}

void MainLayer::showWorldMap(int cityId) {
    OpenFunctionByID(FunctionId::WorldMap);
    // The server has moved the player already, so the client must follow even when the map could not open.
    if (!WorldMapController::getInstance().playerMove(cityId))
        post(notify::kChangeCity, IntPayload(cityId));
}

void MainLayer::showMissionDialog(int npcId) {
    // One dialog at a time: a request still pending or a dialog already open turns the new one
    // away.
    if (missionController().requestPending || m_dialogs->childByTag(kMissionDialogTag))
        return;
    hideChat();
    // Without a dialog the tracker and the map are left as they are.
    if (!m_dialogs->addChild(MissionDialog::create(npcId), 0, kMissionDialogTag))
        return;
    // These two bring back what kFindWayLow and kHideMainScene had hidden: the tracker, then the
    // map with its players and NPCs.
    post(notify::kFindWayHigh);
    post(notify::kShowMainScene);
}

void MainLayer::showMainUi(bool shown) {
    m_hud->setVisible(shown);
    m_tracker->setVisible(shown);
}

void MainLayer::openSandTable() {
    // In the boss city the same request starts a boss battle, and no map is opened.
    if (battleController().isInBossCity()) {
        logLine("into boss battle");
        return battleController().worldBoss.sendCreateBossBattle();
    }
    // A chapter or stage map that is already open is not opened a second time.
    if (const CampaignState& campaign = battleController().campaign; campaign.chapterMap || campaign.stageMap)
        return;
    // Without a map the city must stay in sight.
    const auto map = Sandtable::create(battleController().currentSceneId);
    if (!map)
        return;
    activity::coverCity();
    hideChat();
    // The chapter map replaces whatever filled the screen, such as the VIP panel, so that closing
    // it does not uncover an older one.
    m_screens->removeAllChildren();
    m_screens->addChild(map);
}

void MainLayer::playFanfare(int tag, std::vector<SpriteFrame> frames) {
    // The sprite below starts from the first frame, and an empty vector has none.
    if (frames.empty())
        return;
    // A fanfare of the same kind starts over instead of piling up. The two kinds have different
    // tags and may play together.
    m_animations->removeChildByTag(tag);
    const auto banner = m_animations->place(make<Sprite>(frames.front()), kDesignSize.at({0.5, 0.75}), 0, tag);
    // Each frame stays for 0.08 seconds, and the banner then removes itself. The frames are moved
    // away here, after the sprite has taken its first one.
    banner->runAction(action::sequence({action::animate(std::move(frames), 0.08f), action::removeSelf()}));
}

} // namespace game
