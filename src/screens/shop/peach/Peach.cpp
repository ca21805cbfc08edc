/*
 * Runs the peach garden on state kept by PeachController: requests leave through its static send
 * calls, and three notifications bring changes back to the basket, the start button or a new game.
 * During a game, a tick on every frame works out the wave from the time since the controller's
 * startTime and shows that wave's peaches until the last wave is over. A second tick watches the
 * event's opening hours and ends the game when they are past. The update methods make their nodes
 * at the first call and change them later, so the constructor runs them before the ticks start.
 */
#include "screens/shop/peach/Peach.h"

#include "app/Notify.h"
#include "app/util/MathUtil.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/PeachRules.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "features/shop/PeachController.h"
#include "net/time/GameClock.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/ReplyWait.h"
#include "ui/dialogs/DialogUtil.h"

namespace game {
namespace {

using namespace PeachRules;
using namespace action;

constexpr float W = kDesignSize.width, H = kDesignSize.height;
constexpr int kFontSize = 18, kCountFontSize = 22, kThresholdFontSize = 16;
constexpr int kLeaveDialog = 129, kTakenMark = 1;
constexpr Size kDialogSize{400, 200};
constexpr int kFirstTalk = 11943, kTalks = 12;
constexpr float kBasketY = 92;
/// Where each of the four spots of the garden grows its peach, and where a picked one lands.
constexpr std::array<Vec2, kSpots> kSpotPositions{{{106, 195}, {203, 245}, {242, 167}, {346, 173}}};
constexpr Vec2 kIntoTheBasket{673, 240};

/// The order in which the spots are used; each wave shuffles it further.
std::array<int, kSpots> showPeach{1, 2, 3, 4};

PeachController& peach() {
    return PeachController::getInstance();
}

void noteInput() {
    playerState().idle.noteInput();
}

Ptr<TextViewFT> outlined(std::string_view words, int fontSize, Color color) {
    return ui::caption(words, fontSize, color);
}

// Measured from the controller's start time, not by adding up frames, so a slow frame does not
// stretch the game.
float secondsSinceStart() {
    return toSeconds(Clock::now() - peach().startTime);
}

} // namespace

Peach::Peach() {
    playerState().idle.inBattle = true;
    // A payload means that a peach was picked, which also brings a line of talk; without one only
    // the figures are redrawn.
    listen(notify::kPeachUpdateBasket, [this](const Payload* payload) { updateRight(payload != nullptr); });
    listen(notify::kPeachStartGame, [this] { startGame(); });
    listen(notify::kPeachCount, [this] { updateStartButton(); });

    initBackground();
    updateBasket();
    updateProgress();
    updateStartButton();
    schedule("eventClock", 0, [this](float) { tickEventClock(); });
    schedule("progress", 5.0f, [](float) { PeachController::sendUpdateProgress(); });
}

Peach::~Peach() {
    // Takes back the flag set by the constructor, so that it does not outlast the screen.
    IdleState& idle = playerState().idle;
    idle.inBattle = false;
    idle.noteInput();
    // Also when the screen goes with its scene, as a lost connection takes it.
    peach().sceneOpen = false;
}

// The first updateProgress makes the boxes, so this must not be called before it.
MenuItem& Peach::box(int index) const {
    return *m_boxes->childByTag<MenuItem>(kFirstBox + index);
}

// Null again once endGame has dropped the menu, not only before the first wave.
MenuItem* Peach::peachAt(int spot) const {
    return m_peaches ? m_peaches->childByTag<MenuItem>(kFirstPeach + spot) : nullptr;
}

MenuItem& Peach::startButton() const {
    return *m_start->childByTag<MenuItem>(kStart);
}

// The tag must belong to a text that is already placed.
TextViewFT& Peach::label(int tag) const {
    return *childByTag<TextViewFT>(tag);
}

void Peach::initBackground() {
    place(ui::sprite("peach/ui_xiantao_bg.jpg"), kDesignSize.centre());
    auto menu = place(make<Menu>(), {}, 1);
    menu->place(ui::anchored(ui::button("main_back_0.png", [this] { pressBack(); }), anchor::kTopRight), {W, H}, {},
                kBack);
    place(outlined("", kFontSize, kRed), {W / 2, H - 30}, {}, kEventTime);
}

void Peach::updateBasket() {
    const uint32_t peaches = peach().peachCount;
    // The picture changes at 10000 and 16000 peaches: 9999 still gives the last of these three
    // frames, 12000 the middle one and 16000 the first.
    const char* frame = peaches >= 16000   ? "ui_xiantao_lanziman.png"
                        : peaches >= 10000 ? "ui_xiantao_lanzibanman.png"
                                           : "ui_xiantao_lanzikong.png";
    auto* basket = childByTag<Sprite>(kBasket);
    if (!basket)
        basket = place(ui::anchored(ui::sprite(frame), anchor::kBottomRight), {W, kBasketY}, {}, kBasket).get();
    else
        basket->setFrame(ui::picture(frame));

    // The middle of the basket, which hangs from the right edge. The texts and the banner take it
    // only when they are first placed.
    const float x = W - basket->contentSize().width / 2;
    if (auto* count = childByTag<TextViewFT>(kPeachCount))
        count->ChangeText(format("%d/%d", peaches, kGoal));
    else
        place(outlined(format("%d/%d", peaches, kGoal), kCountFontSize, kGreen), {x, kBasketY + 80}, {}, kPeachCount);

    // One picture used twice, the second time mirrored; the halves meet at x.
    if (!childByTag(kBanner)) {
        auto banner = place(make<Node>(), {x, kBasketY}, {}, kBanner);
        banner->addChild(ui::anchored(ui::sprite("itemIcon/ui_mainwindows_questhelp_bg.png"), anchor::kRight));
        banner->addChild(ui::anchored(ui::sprite("itemIcon/ui_mainwindows_questhelp_bg.png"), anchor::kLeft))
            ->setFlippedX(true);
    }
    const std::string people = format("%d%s", peach().peopleCount, text("peachPeopleCount"_key));
    if (auto* label = childByTag<TextViewFT>(kPeople))
        label->ChangeText(people);
    else
        place(outlined(people, kFontSize, ui::kCream), {x, kBasketY}, {}, kPeople);
}

void Peach::updateProgress() {
    const uint32_t peaches = peach().peachCount;
    Node* progress = childByTag(kProgress);
    if (!progress) {
        progress = place(make<Node>(), {}, {}, kProgress).get();
        const auto bar = ui::anchored(ui::sprite("ui_xiantao_bar.png"), anchor::kLeft);
        const Vec2 at(W - bar->contentSize().width - 17, 17);
        // The marks are the bar's track, which it fills from the left.
        progress->place(ui::anchored(ui::sprite("ui_xiantao_kedu.png"), anchor::kLeft), at, 0, kMarks);
        progress->place(bar, at, 1, kBar);
        m_boxes = progress->place(make<Menu>(), {}, 2, kBoxMenu);
        for (int k = 0; k < std::ssize(kBoxThresholds); ++k) {
            auto box = ui::button("ui_xiantao_baoxiangkai.png", [k] {
                noteInput();
                PeachController::sendBoxAward(k);
            });
            box->setDisabledPicture(ui::sprite("ui_xiantao_baoxiangguan.png"));
            const Size size = box->contentSize();
            box->place(ui::sprite("ui_xiantao_baoxiangguan1.png"), size.centre(), 1, kTakenMark);
            box->place(outlined(std::to_string(kBoxThresholds[static_cast<size_t>(k)]), kThresholdFontSize, kGreen),
                       size.centre(), 2, kFirstThreshold + k);
            box->setEnabled(false);
            // For k = 0 to 3 the boxes stand at W - 260, W - 185, W - 110 and W - 35.
            m_boxes->place(box, {W - 260 + 75.f * static_cast<float>(k), 50}, {}, kFirstBox + k);
        }
    }
    // The bar is anchored at its left end, so scaling fills it to the right: half of kGoal gives
    // 0.5, and beyond the goal it stays at 1.
    progress->childByTag(kBar)->setScaleX(std::min(static_cast<float>(peaches) / kGoal, 1.f));
    // A box stays open once reached, until its award is taken.
    for (int k = 0; k < std::ssize(kBoxThresholds); ++k) {
        MenuItem& item = box(k);
        // A flag that is still set means the award has not been taken. This is applied after the
        // threshold, so a box that was reached and emptied ends up disabled.
        const bool taken = !peach().boxFlags[static_cast<size_t>(k)];
        if (peaches >= kBoxThresholds[static_cast<size_t>(k)])
            item.setEnabled(true);
        if (taken)
            item.setEnabled(false);
        item.childByTag(kTakenMark)->setVisible(taken);
    }
}

void Peach::updateStartButton() {
    // Called for a new count, at the end of a game and as the callback handed to awaitReply, so it
    // ends the wait and leaves the button usable again.
    ui::replyCame(*this);
    const int played = peach().playCount;
    const std::string words = played < kFreeGames
                                  ? format("%s%d/%d", text("peachFree"_key), kFreeGames - played, kFreeGames)
                                  : format("%d%s", gamePrice(played), text("peachGold"_key));
    if (!m_start) {
        m_start = place(make<Menu>(), {}, {}, kStartMenu);
        auto start = ui::button("main_button_3_normal.png", [this] { pressStart(); });
        m_start->place(start, {W / 2, 50}, {}, kStart);
    } else {
        m_start->setEnabled(true);
        m_start->setVisible(true);
    }
    ui::addCaption(startButton(), words, kFontSize, ui::kCream);
}

void Peach::tickEventClock() {
    const CalendarTime now = CGameClock::sharedGameClock().now();
    // The time left runs to the end of the current hour: at 15 minutes and 30 seconds past, 3600 -
    // 900 - 30 gives 2670 seconds.
    if (isOpenAt(now.hour)) {
        label(kEventTime)
            .ChangeText(text("peachSurplusTime"_key) + MathUtil::getStringTime(3600 - now.minute * 60 - now.second));
        return;
    }
    label(kEventTime).ChangeText(text("peachSurplusTime"_key) + "0");
    // Happens once, because the tick then takes itself off. It also comes when no game is running,
    // which endGame allows for.
    endGame();
    globalUi().showSimpleTextToastByConfigTxt("peachTimeOut"_key, kRed);
    unschedule("eventClock");
}

void Peach::startGame() {
    ui::replyCame(*this);
    m_start->setVisible(false);
    m_gameRunning = true;
    // No wave has this index, so the first tick sees a change and puts up wave 0.
    m_waveIndex = -1;
    schedule("game", 0, [this](float) { tickGame(); });
}

void Peach::tickGame() {
    const float elapsed = secondsSinceStart();
    // Whole seconds are divided by the length of a wave: with waves of three seconds, 7.4 becomes
    // 7 and then wave 2.
    const int wave = static_cast<int>(elapsed) / kWaveSeconds;
    if (wave != m_waveIndex) {
        m_waveIndex = wave;
        updatePeach();
    }
    if (m_waveIndex < kWaves)
        updateSurplusTime(elapsed);
    else
        endGame();
}

void Peach::endGame() {
    // The event clock can call this between games, so the tick is taken off only if one was
    // running.
    if (std::exchange(m_gameRunning, false))
        unschedule("game");
    if (auto* pickTime = childByTag(kPickTime))
        pickTime->setVisible(false);
    updateStartButton();
    // With the member cleared, peachAt returns null and the next game builds its peaches anew.
    if (m_peaches)
        std::exchange(m_peaches, nullptr)->removeFromParent();
    for (const int tag : {kTalkBubble, kTalkText})
        if (Node* talk = childByTag(tag))
            talk->removeFromParent();
    PeachController::sendCreatePeach();
}

void Peach::updatePeach() {
    if (m_waveIndex >= kWaves)
        return;
    // Built once a game with all peaches hidden; each wave then only switches which ones are
    // visible.
    if (!m_peaches) {
        m_peaches = place(make<Menu>(), {}, {}, kPeachMenu);
        // A wave's peaches are to be caught the moment they show, within its few seconds.
        m_peaches->takePressesAtOnce();
        for (int spot = 0; spot < kSpots; ++spot) {
            const int tag = kFirstPeach + spot;
            auto item = ui::button("ui_xiantao_zhaitao.png", [this, tag] { checkPeach(tag); });
            item->setVisible(false);
            m_peaches->place(item, kSpotPositions[static_cast<size_t>(spot)], {}, tag);
        }
    }
    // Held to the number of spots, since it bounds the reading of showPeach below.
    const int shown = std::clamp<int>(peach().wavePeaches[static_cast<size_t>(m_waveIndex)], 0, kSpots);
    // Swapping keeps showPeach a permutation of 1 to 4, so its first entries name different spots.
    // With two to show and the order 3, 1, 4, 2, tags 123 and 121 appear, for kPeachMenu + 1 is
    // kFirstPeach.
    for (int swap = 0; swap < kSpots; ++swap)
        std::swap(showPeach[static_cast<size_t>(Random::between(0, kSpots - 1))], showPeach[0]);
    for (int spot = 0; spot < kSpots; ++spot)
        peachAt(spot)->setVisible(false);
    for (int i = 0; i < shown; ++i)
        m_peaches->childByTag(kPeachMenu + showPeach[static_cast<size_t>(i)])->setVisible(true);
}

void Peach::checkPeach(int tag) {
    noteInput();
    MenuItem& picked = *m_peaches->childByTag<MenuItem>(tag);
    picked.setVisible(false);
    // The flying copy shares the peach's tag but is a child of the layer, not of the menu, so the
    // look-ups do not clash. While one is in flight, no second starts from that spot.
    if (!childByTag(tag)) {
        const auto flying = place(ui::sprite("ui_xiantao_guijitao.png"), picked.position(), {}, tag);
        flying->runAction(sequence({jumpTo(0.5f, kIntoTheBasket, 60, 1), delay(0.1f), removeSelf()}));
    }
    // Only the pick that leaves no peach visible goes on to claim the wave's award.
    for (int spot = 0; spot < kSpots; ++spot)
        if (peachAt(spot)->isVisible())
            return;
    PeachController::sendTouchAward(m_waveIndex);
}

void Peach::updateSurplusTime(float elapsedSeconds) {
    const std::string words = text("peachPickTime"_key) +
                              MathUtil::getStringTime(std::max(0, static_cast<int>(kGameSeconds - elapsedSeconds)));
    if (auto* pickTime = childByTag<TextViewFT>(kPickTime)) {
        pickTime->ChangeText(words);
        pickTime->setVisible(true);
    } else {
        place(outlined(words, kFontSize, kRed), {W / 2, 25}, {}, kPickTime);
    }
}

void Peach::updateRight(bool picked) {
    if (picked)
        updateTalk();
    updateBasket();
    updateProgress();
}

void Peach::updateTalk() {
    // One of twelve texts in a row, 11943 to 11954; an empty one leaves the bubble as it was.
    const std::string& words = DataTools::getInstance().getStringById(kFirstTalk + Random::between(0, kTalks - 1));
    if (words.empty())
        return;
    if (!childByTag(kTalkBubble))
        place(ui::anchored(ui::sprite("ui_xiantao_suijiyuyankuang.png"), anchor::kTopLeft), {15, H - 55}, {},
              kTalkBubble);
    if (auto* talk = childByTag<TextViewFT>(kTalkText))
        talk->ChangeText(words);
    else
        place(ui::anchored(ui::label(words, kFontSize, kBlack), anchor::kLeft), {20, H - 75}, {}, kTalkText);
}

void Peach::pressBack() {
    noteInput();
    if (!m_gameRunning)
        return leave();
    DialogUtil::ShowDialogOKCancel(kLeaveDialog, DialogContent("peachLeaveDesc"_key, ui::kInk), *this,
                                   onOk([this] { leave(); }), kDialogSize);
}

void Peach::pressStart() {
    noteInput();
    if (!peach().eventHour)
        return void(globalUi().showSimpleTextToastByConfigTxt("peachTimeOut"_key, kRed));
    // Disabled before the request goes out, so that a second press cannot send another.
    m_start->setEnabled(false);
    const int played = peach().playCount;
    // Gold matters only once the free games are used up, and the price comes from the same count
    // as the caption.
    if (played < kFreeGames || playerState().getGold() >= gamePrice(played)) {
        PeachController::sendStartGame();
        return ui::awaitReply(*this, [this] { updateStartButton(); });
    }
    globalUi().showSimpleTextToastByConfigTxt("Cmn_NotEnough_Gold"_key, kRed);
    m_start->setEnabled(true);
}

void Peach::leave() {
    // Any result but 0 is taken as a scene that stays, so the controller still counts it as open
    // and no leave is sent.
    if (Director::instance().SafePopScene() != 0)
        return;
    peach().sceneOpen = false;
    PeachController::sendLeave();
}

} // namespace game
