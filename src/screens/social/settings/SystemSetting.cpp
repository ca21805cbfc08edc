/*
 * Shows the stored settings as two switches and a slider, and writes each change back as it is
 * made. Touches outside the menus come to the screen itself: a press can flip a switch, while
 * moving and releasing drive the slider, whose value is stored on release. The screen keeps no
 * unsaved state, so it can be replaced by the feedback form and built anew afterwards. The help
 * pages are laid over it instead. On leaving it posts kMaxShowCountOfPlayerChanged, by which time
 * the amount has been stored.
 */
#include "screens/social/settings/SystemSetting.h"

#include "app/Notify.h"
#include "app/config/GlobalOnlineData.h"
#include "app/sdk/ChannelSdk.h"
#include "app/settings/GlobalSettings.h"
#include "app/settings/SafeAccountInfor.h"
#include "app/util/Sound.h"
#include "engine/scene/Director.h"
#include "features/login/GameNetCommController.h"
#include "net/HttpHub.h"
#include "screens/social/settings/Advice.h"
#include "screens/social/settings/GameHelp.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

constexpr float kPanelHeight = kDesignSize.height - 80;
constexpr float kLeftWidth = 353, kRightWidth = 400;
constexpr Vec2 kLeftCentre{kLeftWidth / 2 + 22, kPanelHeight / 2 + 20};
constexpr Vec2 kRightCentre = kLeftCentre + Vec2(kLeftWidth + 33, 0);
/// The account, logout and exit buttons stand around it, and those that follow them below.
constexpr Vec2 kButtonBase{580, 180};
constexpr float kButtonColumn = 100;
constexpr Color kGroupGrey = ui::kPressed;
// A help page lies above the close button's menu too, so the page's own close button is the one in
// reach.
constexpr int kHelpZ = 10000, kButtonsZ = 100;
constexpr float kCaptionGap = 8;
/// Narrower than the panel, whose edges it would touch.
constexpr int kGroupWidth = 360;

/// A nine-slice with its picture on it; both a little apart, as the frame's shadow wants.
void addPanel(Node& screen, Vec2 centre, std::string_view picture, float width) {
    screen.place(ui::background(11, {width, kPanelHeight}), centre - Vec2(3, 0));
    screen.place(ui::sprite(picture), centre + Vec2(0.5f, 0));
}

Ptr<MenuItem> optionButton(std::string_view words, MenuItem::Callback callback) {
    auto item = ui::button("SystemSetting/ui_option_button_1.png", std::move(callback));
    ui::addCaption(*item, words, 24);
    return item;
}

} // namespace

void takePlaceOf(Node& shown, Ptr<Node> next) {
    // The parent must be read before the removal, which clears it. A node without a parent is left
    // alone and `next` is dropped, so a second call for the same node does no harm.
    Node* parent = shown.parent();
    if (!parent)
        return;
    // This may destroy `shown`, often the caller itself, so neither may be used afterwards. The
    // new node gets the default depth, not that of the old one.
    shown.removeFromParent();
    parent->addChild(std::move(next));
}

void leaveSettings() {
    post(notify::kFindWayHigh);
    Director::instance().SafePopScene();
}

void SystemSetting::Switch::show(bool isOn) const {
    off->setVisible(!isOn);
    on->setVisible(isOn);
}

SystemSetting::SystemSetting()
    : Panel(TouchPriority::kSettings, TouchPriority::kSettingsButtons), m_musicOn(GlobalSettings::isBGMOn()),
      m_soundOn(GlobalSettings::isSoundEffectOn()),
      m_shownPlayers(std::clamp(SafeAccountInfor::getCurrenPalyersAmount(), 0, ShownPlayers::kMost)) {
    // The order matters: refreshPalyersAmount needs the track, knob and count made by
    // initLeftContent, and the listener writes to the label made by initQQGroupInfor.
    initBackGround();
    initLeftContent(kLeftCentre + Vec2(0.5f, 0));
    initRightContent();
    initQQGroupInfor();
    refreshPalyersAmount();
    listenOnStage(notify::kQqGroupInfor, [this](const HttpResponseObject& reply) {
        // A failed or empty reply leaves the present text standing.
        if (reply.succeeded && !reply.body.empty())
            m_group->ChangeText(reply.body);
    });
}

void SystemSetting::initBackGround() {
    addChild(ImageResource::createDefaultBGNode());
    const auto closing = ui::anchored(ui::closeButton([this] { close(); }), anchor::kTopRight);
    closing->setPosition(kDesignSize.at(anchor::kTopRight));
    // The close button has a menu of its own, with a touch priority apart from that of the other
    // buttons.
    addChild(ui::menuOf(closing, TouchPriority::kSettingsClose), kButtonsZ);
    ui::addCaption(*place(ui::sprite("main_button_5_selected.png"), {90, 450}),
                   text("Systemsetting_Title"_key, "Settings"), 25);

    addPanel(*this, kLeftCentre, "SystemSetting/ui_option_frame_1.png", kLeftWidth);
    addPanel(*this, kRightCentre, "SystemSetting/ui_option_frame_2.png", kRightWidth);
}

void SystemSetting::initLeftContent(Vec2 centre) {
    m_music = addSwitch("music"_key, centre + Vec2(-40, 160), m_musicOn);
    m_sound = addSwitch("sound"_key, centre + Vec2(110, 160), m_soundOn);
    place(ui::caption(text("playerAmount"_key), 18, ui::kCream), centre + Vec2(-80, 105));
    m_track = place(ui::sprite("SystemSetting/ui_option_renshu.png"), centre);
    m_knob = place(ui::sprite("SystemSetting/ui_option_button_2.png"), centre);
    // A child of the knob, so the number travels with it. It stays blank until
    // refreshPalyersAmount fills it.
    m_count = m_knob->place(ui::label("", 20, kYellow), m_knob->contentSize().centre());
}

SystemSetting::Switch SystemSetting::addSwitch(TextKey caption, Vec2 box, bool isOn) {
    const Switch boxes{place(ui::checkMark(false), box), place(ui::checkMark(true), box)};
    // It ends where the box begins, however long the word.
    place(ui::anchored(ui::caption(text(caption), 25, ui::kCream), anchor::kRight),
          box - Vec2(boxes.on->contentSize().width / 2 + kCaptionGap, 0));
    boxes.show(isOn);
    return boxes;
}

void SystemSetting::initRightContent() {
    const float row = ui::sprite("SystemSetting/ui_option_button_1.png")->contentSize().height;
    // Columns -1 and 1 give x = 480 and 680. Rows are counted in button heights, so with a height
    // of 60 the rows 1.5, 0.5 and -0.5 stand at y = 270, 210 and 150, edge to edge.
    const auto at = [row](float column, float rows) { return kButtonBase + Vec2(column * kButtonColumn, rows * row); };
    addButton(optionButton(text("accountManage"_key, "Account"), [this] { accountManagement(); }), at(-1, 1.5f));
    addButton(optionButton(text("logout"_key, "logout"), ChannelSdk::logout), at(-1, 0.5f));
    addButton(optionButton(text("exitGame"_key, "exit game"), [] { ChannelSdk::getInstance().callExit(); }),
              at(1, 1.5f));
    addButton(optionButton(text("SystemSetting_Feedback"_key), [this] { contactService(); }), at(1, 0.5f));
    addButton(optionButton(text("gameHelp"_key), [this] { openPage(true); }), at(-1, -0.5f));
    addButton(optionButton(text("gameAbout"_key), [this] { openPage(false); }), at(1, -0.5f));
}

void SystemSetting::initQQGroupInfor() {
    const TextStyle style{.fontSize = 22,
                          .color = kGroupGrey,
                          .stroke = ui::kCaptionStroke,
                          .wrapWidth = kGroupWidth,
                          .maxRows = 3,
                          .lineGap = 1};
    m_group =
        place(TextViewFT::create(GlobalOnlineData::GetInstance().qqGroupInfor, style), kDesignSize.at({0.72f, 0.765f}));
}

void SystemSetting::onEnter() {
    Panel::onEnter();
    // Asked on entering while no text is stored; the answer arrives through the listener set up in
    // the constructor.
    if (GlobalOnlineData::GetInstance().IsQQGroupInforEmpty())
        HttpHub::QQGroup_Request();
}

void SystemSetting::onExit() {
    Panel::onExit();
    // Posted on every exit, whether or not the amount changed, and also when the feedback form
    // takes over.
    post(notify::kMaxShowCountOfPlayerChanged);
}

// The switches and the slider.

bool SystemSetting::onTouchBegan(const Touch& touch) {
    if (!isShown())
        return false;
    post(kPlayerInput);
    if (m_sound.contains(touch.location))
        switchBgSound();
    else if (m_music.contains(touch.location))
        switchBgMusic();
    // Claimed even when no switch was hit, since the slider needs the moves and the release that
    // follow. A press alone does not move the knob.
    return true;
}

void SystemSetting::onTouchMoved(const Touch& touch) {
    followFinger(touch);
}

void SystemSetting::onTouchEnded(const Touch& touch) {
    // Must come before the store, so that a simple tap on the track counts too. The amount is
    // stored once per touch rather than at each move, and again unchanged after a touch elsewhere.
    followFinger(touch);
    SafeAccountInfor::setCurrentPlayersAmount(m_shownPlayers);
}

void SystemSetting::switchBgMusic() {
    // The flag, the stored setting, the playback and the visible box have to change together, or
    // the switch would show a state that is not in force.
    m_musicOn = !m_musicOn;
    GlobalSettings::setBGMOn(m_musicOn);
    if (m_musicOn)
        Sound::getInstance().playerMusic();
    else
        Sound::stopMusic();
    m_music.show(m_musicOn);
}

// The game plays no sound effects yet, so the switch is only kept.
void SystemSetting::switchBgSound() {
    m_soundOn = !m_soundOn;
    GlobalSettings::setSoundEffectOn(m_soundOn);
    m_sound.show(m_soundOn);
}

ShownPlayers::Track SystemSetting::track() const {
    const Rect box = m_track->boundingBox();
    // Measured in this screen's coordinates, the same ones in which the knob is moved.
    return {box.x, box.width, m_knob->contentSize().width};
}

void SystemSetting::followFinger(const Touch& touch) {
    // The track is tested in world coordinates, but the knob needs the finger's place within this
    // screen. A finger that slides off the track leaves the knob where it was.
    if (m_track->containsWorldPoint(touch.location))
        movePalyerAmountSlider(toLocal(touch.location).x);
}

void SystemSetting::movePalyerAmountSlider(float x) {
    const auto knob = ShownPlayers::knobFor(track(), x);
    if (!knob)
        return;
    m_knob->setX(*knob);
    // Counted from the knob's place and not from the finger's, so the number agrees with what is
    // shown. refreshPalyersAmount goes the other way, from the number to the place.
    m_shownPlayers = ShownPlayers::countAt(track(), *knob);
    m_count->ChangeText(std::to_string(m_shownPlayers));
}

void SystemSetting::refreshPalyersAmount() {
    m_knob->setX(ShownPlayers::knobAt(track(), m_shownPlayers));
    m_count->ChangeText(std::to_string(m_shownPlayers));
}

// The buttons.

void SystemSetting::accountManagement() {
    accountFlow().leaveToFirstScene();
}

void SystemSetting::contactService() {
    // Replaces this screen, which may be destroyed by the call; the form builds a new one when the
    // player goes back.
    takePlaceOf(*this, make<Advice>());
}

void SystemSetting::openPage(bool help) {
    addChild(make<GameHelp>(help), kHelpZ);
}

void SystemSetting::close() {
    leaveSettings();
}

} // namespace game
