// The main layer's switchboard: what each function of the HUD opens, and where.
#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/Screens.h"
#include "features/battle/BattleController.h"
#include "features/city/ActivityEntry.h"
#include "features/city/missions/MissionController.h"
#include "features/hub/NetHub.h"
#include "features/shop/ActivityController.h"
#include "features/shop/BlackMarketController.h"
#include "screens/battle/sweep/BattleOnhook.h"
#include "screens/city/MainLayer.h"
#include "screens/city/guide/HudGuides.h"
#include "screens/city/hud/BuyVimDialog.h"
#include "ui/GlobalUIController.h"
#include "ui/Panel.h"

namespace game {

namespace {

using enum FunctionId;

// Screens and Popups are containers of the main layer, so a panel there makes isPanelOpen true.
// OwnScene is pushed over the city and is noticed by the tag of the running scene instead.
enum class Place { Screens, Popups, OwnScene };

// The scene tag is read for OwnScene alone; the other rows leave it at kNoTag.
struct Opening {
    FunctionId id;
    Place place;
    int sceneTag = kNoTag;
    bool hidesTracker = false;
};

// A function without a row here opens nothing in openScreen, so a new screen needs both a row and
// a case in createFunctionScreen.
constexpr Opening kOpenings[] = {
    {Vip, Place::Screens, kNoTag, true},
    {Wealth, Place::Popups},
    {MoneyTree, Place::Popups},
    {LogonGift, Place::Popups},
    {VipWheel, Place::Popups},
    {SmashEggs, Place::Popups},
    {Character, Place::OwnScene, 10002},
    {Workshop, Place::OwnScene, 10003},
    {Horoscope, Place::OwnScene, 10004},
    {Formation, Place::OwnScene, 10007},
    {WorldMap, Place::OwnScene, 10008},
    {QuestLog, Place::OwnScene, 10012},
    {FunctionId::Friends, Place::OwnScene, 10014},
    {Settings, Place::OwnScene, 10016, true},
    {Activities, Place::OwnScene, 10017},
    {TreasureHunt, Place::OwnScene, 10018, true},
    {Talisman, Place::OwnScene, 10019},
    {Vitality, Place::OwnScene, 10020},
};

constexpr int kRecruitScene = 10006, kBlackMarketScene = 10013;
constexpr int kActivationCodeTag = 1000, kSweepTag = 4, kTopUpZ = 1000;

// A null screen is refused before a scene is built for it, and a result of 0 from SafePushScene
// counts as success.
bool pushScreen(const Ptr<Node>& screen, int sceneTag) {
    return screen &&
           Director::instance().SafePushScene(ui::sceneOf(screen, sceneTag), Transition::progressInOut(0.3f)) == 0;
}

void claimOnlineAward() {
    // While the countdown is above 0 the selection does nothing.
    if (playerState().onlineAwardCountdown <= 0)
        NetHub::OnlineAward_OnRequest();
}

// One of the two is enough: a listed activity, or a limited merchant whose time has not run out.
bool hasActivities() {
    return !ActivityController::sharedActivityController().activities().empty() ||
           !BlackMarketController::sharedBlackMarketController().isLimitMerchantOutOfTime();
}

void openBlackMarket() {
    // The market is marked as open only when its scene was really pushed.
    if (pushScreen(screens().createBlackMarket(), kBlackMarketScene))
        BlackMarketController::sharedBlackMarketController().marketOpen = true;
}

} // namespace

void MainLayer::listenToOpenRequests() {
    // These go straight to openFunction, past the test in OpenFunctionByID, so they work over an
    // open panel and leave the chat alone, unless the function itself sees to it.
    const std::pair<notify::Name, FunctionId> shortcuts[] = {
        {notify::kOpenCharacter, Character}, {notify::kOpenEquip, Workshop},      {notify::kOpenEmbattle, Formation},
        {notify::kOpenHoroscope, Horoscope}, {notify::kOpenBuyVimDialog, BuyVim},
    };
    for (const auto& shortcut : shortcuts)
        listen(shortcut.first, [this, id = shortcut.second] { openFunction(id); });

    listen(notify::kOpenPayFrame, [this] { callShopUI(); });
    listen(notify::kShowBlackMarketLayer, [] { openBlackMarket(); });
    listen(notify::kShowRecruit, [] {
        hideChat();
        pushScreen(screens().createRecruit(), kRecruitScene);
    });
    listen(notify::kShowActivationCode, [this] {
        // The tag allows one such dialog at a time.
        if (!m_popups->childByTag(kActivationCodeTag))
            m_popups->addChild(screens().createActivationCode(), {}, kActivationCodeTag);
    });
    listen(notify::kOpenSweep, [this] {
        if (!m_animations->childByTag(kSweepTag))
            m_animations->addChild(BattleOnhook::createSweep(), {}, kSweepTag);
        // Cleared after the view is made, and also when one was open already, so that greetPlayer
        // does not open the sweep again after the next load.
        battleController().sweep.running.reset();
    });
}

bool MainLayer::OpenFunctionByID(FunctionId id) {
    hideChat();
    // Gold can be bought over any panel.
    if (id != TopUp && isPanelOpen())
        return false;
    openFunction(id);
    // True means that no panel stood in the way, not that something opened: with no activities,
    // for example, a toast appears and the answer is still true.
    return true;
}

void MainLayer::openFunction(FunctionId id) {
    switch (id) {
    // Takes the same way as requests from elsewhere: the listener for kOpenPayFrame calls
    // callShopUI.
    case TopUp: return post(notify::kOpenPayFrame);
    case BuyVim: return openBuyvimDialog(*m_dialogs);
    case OnlineAward: return claimOnlineAward();
    case Arena:
    case StarChallenge:
    case WorldBoss:
    case Peach:
    case CrossServer: return askToEnter(id);
    case Portrait:
    // Portrait has no row in kOpenings, so Character is passed on and not the id that came in.
    case Character: m_guides->characterWindowOpened(); return openScreen(Character);
    case WorldMap: openScreen(id); return m_hud->resetToOriginState();
    case QuestLog:
        // The mission controller knows of a quest log that is open, and a second one is not made.
        if (!missionController().questLog)
            openScreen(id);
        return;
    case Activities:
        if (hasActivities())
            return openScreen(id);
        return MutiToastDisplayController::shareMutiToastDisplayController().addToastByConfig(
            "Activity_None_Tip"_key, ToastKind::Failure, globalUi().getGlobalToastNode());
    default: return openScreen(id);
    }
}

void MainLayer::openScreen(FunctionId id) {
    const auto opening = std::ranges::find(kOpenings, id, &Opening::id);
    // Without a row the factory is not asked at all.
    const auto screen = opening == std::end(kOpenings) ? nullptr : screens().createFunctionScreen(id);
    // A screen kept one at a time comes back while it is open, and moving it would leave its scene empty.
    if (!screen || screen->parent())
        return;
    if (opening->place != Place::OwnScene)
        (opening->place == Place::Screens ? m_screens : m_popups)->addChild(screen);
    else if (!pushScreen(screen, opening->sceneTag))
        return;
    // Reached only when the screen was placed; a failed push returns earlier and leaves the
    // tracker in sight.
    if (opening->hidesTracker)
        post(notify::kFindWayLow);
}

// Over a screen that was pushed over the city too, such as the character window, rather than under it.
void MainLayer::callShopUI() {
    // The popups do not run while another scene lies over the city, and the running scene then
    // takes the shop. With no running scene either, nothing opens.
    Node* holder = m_popups->isRunning() ? m_popups.get() : Director::instance().runningScene();
    if (holder)
        holder->addChild(screens().createFunctionScreen(TopUp), kTopUpZ);
}

// Does not pass through OpenFunctionByID, so an open panel does not stop it and the chat stays as
// it is.
void MainLayer::MainUI_DailyActivity_Selected() {
    globalUi().getGlobalPanelNode().addChild(screens().createDailyActivity());
}

} // namespace game
