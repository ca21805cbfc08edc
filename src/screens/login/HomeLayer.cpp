/*
 * Runs the first scene from start-up to login. On a cold start it steps the start-up and shows its
 * progress until the data is ready; on the way back it goes to the start menu without those steps.
 * Meanwhile a poll picks up logins that the SDKs report and drives the account login, whose
 * waiting state shows the spinner and locks the menu. The menu is built hidden at the beginning,
 * so the account label can be written before the start-up is done.
 */
#include "screens/login/HomeLayer.h"

#include "app/GlobalTick.h"
#include "app/Notify.h"
#include "app/config/GlobalOnlineData.h"
#include "app/config/NetConfig.h"
#include "app/host/HostHelpers.h"
#include "app/sdk/ThirdPartySdk.h"
#include "app/settings/GlobalSettings.h"
#include "app/settings/SafeAccountInfor.h"
#include "app/text/Encoding.h"
#include "app/text/TextResource.h"
#include "data/DataTools.h"
#include "engine/input/Keyboard.h"
#include "features/login/AccountLogin.h"
#include "net/HttpHub.h"
#include "screens/login/ServerSelectLayer.h"
#include "screens/login/StartUpView.h"
#include "ui/GlobalUIController.h"
#include "ui/Panel.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

enum ZOrder { kServerListZ = 11, kDialogsZ = 13, kWaitZ = 14 };

constexpr Vec2 kCentre = kDesignSize.centre();
constexpr Size kTextItemSize{200, 40};
constexpr size_t kMaxAccountLabelBytes = 14;
constexpr int kSoundDialogId = -19999;
constexpr int kSpinnerFrames = 8;

// The account name as the menu shows it. An empty name, or one that has the form of a generated
// id, reads as a visitor; a name of 20 bytes is cut to at most 14 and gets two dots.
std::string accountLabel() {
    const std::string name = SafeAccountInfor::getAccountName();
    if (name.empty() || DataTools::isMd5UUID(name))
        return text("BTxt_AccountVisitor"_key, "Visitor");
    return name.size() > kMaxAccountLabelBytes ? std::string(Encoding::cut(name, kMaxAccountLabelBytes)) + ".." : name;
}

Ptr<MenuItem> dialogButton(std::string_view words) {
    auto button = ImageResource::createDefaultMenuItemInBaseTexture();
    ui::addCaption(*button, words, 18);
    return button;
}

} // namespace

Ptr<Scene> HomeLayer::scene(Mode mode, int touchPriority) {
    return ui::sceneOf(make<HomeLayer>(mode, touchPriority), kFirstSceneTag);
}

HomeLayer::HomeLayer(Mode mode, int touchPriority) : m_login(make<AccountLogin>()) {
    // Counted before the texts are loaded. When a new first scene is built while the old one still
    // exists, the count goes from 1 to 2 and back to 1, so the old scene's destructor leaves the
    // texts alone.
    ++s_instances;
    // The builders below look up base texts, so these come first.
    TextResource::getInstance().loadBaseText();
    NetConfig::getInstance().loadUrlConfig();
    NetConfig::getInstance().loadVersionCheckConfig();

    takeTouches(touchPriority, Claims::Every);
    buildBackdrop();
    buildMenu();
    m_startUpView = addChild(make<StartUpView>());
    m_dialogs = addChild(make<Node>(), kDialogsZ);
    buildLoginWait();
    // Writes to the label that buildMenu() made, so it cannot move above it.
    SetAccount();

    listen(notify::kUpdateAccountName, [this] { SetAccount(); });
    listenOnStage(kBackKey, [this] { pressBack(); });
    if (mode == Mode::ColdStart)
        scheduleStep();
    else
        scheduleOnce("ready", 0, [this](float) { ReadyToStartGame(); });
    schedule("logins", 0, [this](float) { pollLogins(); });
    if (!GlobalTick::sharedGlobalTick().loggedIn)
        ChannelSdk::login();
}

HomeLayer::~HomeLayer() {
    if (--s_instances == 0)
        TextResource::getInstance().clearBaseTextDic();
}

void HomeLayer::buildBackdrop() {
    place(ui::sprite("base/texture/base_home_bg.jpg"), kCentre);
    place(ui::sprite("base/texture/base_logo_character.png"), kCentre);

    const auto addNotice = [this](const std::string& words, float y) {
        place(ui::caption(words, 11, ui::kCream), {kCentre.x, y});
    };
    addNotice(text("BTxt_InfoNoticDesc"_key, "HealthyNoticDesc: "), 15);
    addNotice(text("BTxt_InfoAuthtorDesc"_key, "AuthtorDesc: "), 80);
    addNotice(text("BTxt_InfoEditionDesc"_key, "EditionDesc: "), 60);
}

void HomeLayer::buildMenu() {
    m_startPanel = addChild(make<Node>());
    // Stays hidden until ReadyToStartGame(), which keeps the start button out of reach while data
    // is still missing.
    m_startPanel->setVisible(false);
    m_startPanel->place(ui::sprite("base_bg_small_3.png"), {kCentre.x, 120});
    m_menu = m_startPanel->addChild(make<Menu>(touchPriority() - 1));
    m_menu->place(
        ui::button("base_button_start_game_normal.png", "base_button_start_game_selected.png", [this] { start(); }),
        {kCentre.x, 125});
    // Without a callback this item does nothing when touched; it just displays the account.
    m_account = addTextItem("Account", {kCentre.x - 180, 120}, nullptr);
    m_server = addTextItem("Server", {kCentre.x + 180, 120}, [this] { openServerList(); });
}

// The menu item is an empty area of 200 by 40, so the place to touch does not depend on the length
// of the words. The label inside is returned for later changes of text. m_menu must exist by now.
Ptr<TextViewFT> HomeLayer::addTextItem(std::string_view words, Vec2 position, MenuItem::Callback callback) {
    auto area = make<Node>();
    area->setContentSize(kTextItemSize);
    m_menu->place(MenuItem::withLabel(area, std::move(callback)), position);
    return area->place(ui::label(words, 22, ui::kCream), kTextItemSize.centre());
}

void HomeLayer::buildLoginWait() {
    // Eight pictures of 0.05 s each make one turn of the spinner last 0.4 s.
    std::vector<SpriteFrame> frames;
    for (int number = 1; number <= kSpinnerFrames; ++number)
        frames.push_back(ui::picture(format("base/texture/qk_game_load0%d.png", number)));
    m_wait = addChild(make<Node>(), kWaitZ);
    m_wait->setVisible(false);
    m_wait->place(make<Sprite>(frames.front()), kCentre)
        ->runAction(action::repeatForever(action::animate(frames, 0.05f)));
    // Left empty here, since its words are looked up when the start-up is done.
    m_waitText = m_wait->place(ui::caption("", 18, kStartUpYellow), {kCentre.x, 75});
}

// The interval is asked for again before each step, so the start-up can change its own pace.
void HomeLayer::scheduleStep() {
    schedule("step", m_startUp.interval(), [this](float) { Step(); });
}

void HomeLayer::Step() {
    m_startUp.Step();
    // Shown before the checks below, so the status of a failed step stays on the screen after the
    // stepping has stopped.
    m_startUpView->show(m_startUp.status());
    if (!m_startUp.isReady() && !m_startUp.error())
        return scheduleStep();
    // Reached when the start-up is ready or has failed. It has to stop here in both cases:
    // ReadyToStartGame() gives up the view that a further step would write to.
    unschedule("step");
    if (m_startUp.isReady())
        ReadyToStartGame();
}

// Turns the scene into the start menu. It may run once per scene, as it takes the start-up view
// away and leaves the pointer null.
void HomeLayer::ReadyToStartGame() {
    m_ready = true;
    std::exchange(m_startUpView, nullptr)->removeFromParent();
    m_startPanel->setVisible(true);
    m_waitText->ChangeText(text("registerLoading"_key));
    SetServerNameByServerConfigID(SafeAccountInfor::getServerId());
    if (!GlobalSettings::isSoundEffectShowedForFirstStart())
        askAboutSound();
    if (!GlobalOnlineData::GetInstance().dailyAnnouncement.IsDataReady())
        HttpHub::DailyAnnouncement_Request();
}

void HomeLayer::askAboutSound() {
    // Noted before the answer comes, so a player who leaves the question open is not asked again.
    GlobalSettings::setSoundEffectShowedForFirstStart(true);
    auto question = make<Node>();
    question->place(ui::label(text("BTxt_SoundEnableOrNot"_key, "Enable Sound?"), 22, ui::kInk), {0, 10});
    const std::string hint = text("BTxt_SoundEnableOrNotHint"_key, "( You can also change settings in game )");
    question->place(ui::label(hint, 22, ui::kInk), {0, -10});
    // One answer sets both music and effects: OK turns them on, any other button turns them off.
    const auto answer = [](DialogLayer&, DialogButton button) {
        GlobalSettings::setBGMOn(button == DialogButton::Ok);
        GlobalSettings::setSoundEffectOn(button == DialogButton::Ok);
        return DialogReply::Close;
    };
    DialogLayer::Show({kSoundDialogId, answer, DialogUtil::CreateDefaultBG(), question,
                       dialogButton(text("BTxt_YES"_key, "Yes")), dialogButton(text("BTxt_NO"_key, "No"))},
                      *m_dialogs);
}

void HomeLayer::pressBack() const {
    // The quit dialog needs texts and pictures that only the start-up loads.
    if (m_ready)
        ChannelSdk::getInstance().callExit();
    else
        HostView::quit();
}

void HomeLayer::SetAccount() {
    m_account->ChangeText(accountLabel());
}

void HomeLayer::SetServerNameByServerConfigID(int id) {
    // An id that the configuration does not know gives null, and the label then holds no name,
    // just the invitation to select a server.
    const ServerConfig* server = NetConfig::getInstance().getServerConfig(id);
    m_server->ChangeText((server ? server->name : "") + " " + text("BTxt_ServerSelect"_key, " [SelectServer]"));
}

void HomeLayer::openServerList() {
    // The list has stored the choice by the time it calls back, so the callback merely renews the
    // label.
    addChild(make<ServerSelectLayer>(TouchPriority::kServerList, [this](int id) { SetServerNameByServerConfigID(id); }),
             kServerListZ);
}

void HomeLayer::start() {
    const std::string account = SafeAccountInfor::getAccount(), password = SafeAccountInfor::getPassword();
    // Without stored credentials the channel's login is opened instead. Its arrival refreshes the
    // account label in pollLogins() but does not log in from there, so the player presses start
    // again.
    if (account.empty() || password.empty())
        return ChannelSdk::login();
    m_login->httpLogin(account, password);
    // Locks the menu at once rather than at the next poll, so that a second press does not start a
    // second login.
    showWait();
}

void HomeLayer::pollLogins() {
    auto& secondSdk = ThirdPartySdk::getInstance();
    // Taking a report uses it up. When the first one is true, the second is not asked and stays
    // for the next poll.
    if (ChannelSdk::getInstance().takeLoginArrived() || secondSdk.takeAccountChanged())
        SetAccount();
    // One that arrives during the start-up waits for the server list and the data.
    if (m_ready && secondSdk.takeLoginArrived())
        m_login->httpLogin(SafeAccountInfor::getAccount(), SafeAccountInfor::getPassword());
    // Runs after a new login may have been started above, so showWait() sees the state that
    // results from both.
    m_login->update();
    showWait();
}

// The spinner and the menu are kept opposite: while a login is waiting, the menu takes no touches.
void HomeLayer::showWait() {
    m_wait->setVisible(m_login->isWaiting());
    m_menu->setEnabled(!m_login->isWaiting());
}

} // namespace game
