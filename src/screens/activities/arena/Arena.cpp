/*
 * Draws the arena and turns taps into requests of the battle controller's arena state, which
 * answers through the view's methods and through notifications. All that changes hangs under one
 * content node, which is emptied whenever the main view is rebuilt or a replay starts; pointers
 * into it are weak and are locked before use. A tap locks the menus, and each path from there
 * gives them back, opens a dialog that does, or holds them for a reply. A challenge runs from card
 * to request, replay, result panel and the result's OK, which asks for the arena anew.
 */
#include "screens/activities/arena/Arena.h"

#include "app/Notify.h"
#include "app/text/Words.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/battle/ArenaRules.h"
#include "features/battle/BattleController.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/hub/NotifyObjects.h"
#include "screens/battle/replay/Battle.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/ReplyWait.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/Icons.h"
#include "ui/toasts/Toast.h"
#include "ui/widgets/GuideMaker.h"

#include <cmath>

namespace game {

using namespace ArenaRules;

namespace {

constexpr float W = kDesignSize.width, H = kDesignSize.height;
constexpr int kGuideZ = 37, kContentZ = 1, kCloseZ = 2;
constexpr Color kNameBlue{106, 106, 255};

// The dialogs, told apart by their ids.
constexpr int kRefusal = 30, kWaitForCooldown = 31, kNoChallengesLeft = 32, kCooldownTooShort = 33;
constexpr int kConfirmChallenge = 34, kConfirmClear = 35;
constexpr Size kDialogSize{400, 200}, kChallengeDialogSize{380, 200};

// The tutorial's two steps: the first card, then the result's OK.
constexpr int kPointAtCard = 0, kPointAtResultOk = 1;

ArenaState& arena() {
    return battleController().arena;
}

/// The menus stay locked until the reply rebuilds the screen or gives them back.
void holdForReply(Arena& screen) {
    ui::awaitReply(screen, [&screen] { screen.unlockAll(); });
}

bool arenaGuideDone() {
    return GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::Arena);
}

/// Labels one after another from `start`, on their middle line. Gives where the last ends.
Vec2 addRun(Node& holder, Vec2 start, std::initializer_list<Ptr<TextViewFT>> labels) {
    // Each label is put with its left edge where the one before ended: from x 60, labels 40 and 30
    // wide stand at 60 and 100, and 130 is returned. Callers add their own gap to that before the
    // next run.
    for (const auto& label : labels) {
        holder.place(ui::anchored(label, anchor::kLeft), start);
        start.x += label->contentSize().width;
    }
    return start;
}

// Rank 0 stands for no rank and is shown as a dash.
std::string rankText(uint32_t rank) {
    return rank == 0 ? std::string("-") : std::to_string(rank);
}

// Exactly -1 means that the time is not known yet and shows as "--".
std::string awardTimeText(float seconds) {
    return text("battleArenaNextTime"_key) + (seconds == -1 ? std::string("--") : countdownText(seconds));
}

/// A row of red digit pictures, from its bottom-left corner.
Ptr<Node> createWord(uint32_t number) {
    // The row's own width serves as the pen: each digit is put at the width so far and then widens
    // it. 120 thus gives the pictures for 1, 2 and 0 side by side, and a content size by which the
    // caller can centre the row.
    auto row = make<Node>();
    for (const char digit : std::to_string(number)) {
        const auto picture = ui::sprite(format("main_num_red_%d.png", digit - '0'));
        const Size soFar = row->contentSize();
        row->place(ui::anchored(picture, anchor::kBottomLeft), {soFar.width, 0});
        row->setContentSize({soFar.width + picture->contentSize().width, picture->contentSize().height});
    }
    return row;
}

// A node that has gone with its view is passed over, so callers need not check which view is up.
void showIf(const auto& weak, bool visible) {
    if (const auto node = weak.lock())
        node->setVisible(visible);
}

} // namespace

// The order counts. The listeners and `m_guides` must be there before `refresh`, which may post
// the first step of the tutorial, and `guide` empties `m_guides` without a null check. The screen
// is attached to the arena state last, once it can take calls.
Arena::Arena() {
    playerState().idle.inBattle = true;
    listen(notify::kUpdateArenaBattleTime, [this] { updateBattleTime(); });
    listen(notify::kUpdateArenaAwardTime, [this] { updateAwardTime(); });
    listen(notify::kArenaRefresh, [this] { refresh(); });
    listen(notify::kArenaUnlockAll, [this] { unlockAll(); });
    listen(notify::kGuideArena, [this](const Payload* payload) { guide(payload); });
    takeTouches(TouchPriority::kArena, Claims::Every);
    m_guides = addChild(make<Node>(), kGuideZ);
    initBackground();
    refresh();
    arena().screen.attach(*this);
}

// Undoes the constructor's mark, then notes input, so the time spent here does not count as
// idling.
Arena::~Arena() {
    IdleState& idle = playerState().idle;
    idle.inBattle = false;
    idle.noteInput();
}

void Arena::initBackground() {
    place(ui::sprite("gamemap/battle/battlemap_boss.jpg"), kDesignSize.centre());
    // The close button has a menu of its own outside the content node, so it outlives each
    // rebuild. It is also left out of `lockAll`, so the player can leave while a reply is awaited.
    m_closeMenu = addChild(make<Menu>(), kCloseZ);
    m_closeMenu->place(
        ui::anchored(ui::button("main_back_0.png", [this] { buttonCallBack(int(Control::Close)); }), anchor::kTopRight),
        {W, H});
}

// Clears the view for the next one. The node is made on the first call and kept after that, only
// its children go. Any wait for a reply ends here, and the clocks are reset so that a tick finds
// nothing to rewrite.
Node& Arena::emptyContent() {
    if (m_content)
        m_content->removeAllChildren();
    else
        m_content = addChild(make<Node>(), kContentZ);
    ui::replyCame(*this);
    m_clocks = {};
    return *m_content;
}

// `initMainFrame` has to come first: it empties the content node, and would take the cards with
// it.
void Arena::refresh() {
    initMainFrame();
    initOpponent();
}

// ---- The main view ----

void Arena::initMainFrame() {
    Node& content = emptyContent();
    const auto menu = content.addChild(make<Menu>(), 1);
    // Set before the strips are added, since both lock `m_mainMenu` to place their buttons and do
    // not check it.
    m_mainMenu = menu;
    const auto frame = content.place(ui::sprite("ui_function_arena_background.png"), {W / 2, 0.55f * H});
    ui::stretchToWidth(*frame, W - 60);
    const float middle = frame->boundingBox().centre().y;
    for (const float x : {30.f, W - 30})
        content.place(ui::sprite("ui_function_arena_talkdecoration.png"), {x, middle});
    addAwardStrip();
    addPersonalStrip(frame->boundingBox().y + 48);
    addLogs();
    menu->place(
        ui::anchored(ui::button("main_rank.png", [this] { buttonCallBack(int(Control::Rank)); }), anchor::kBottomRight),
        {W, 0});
    // Built at 0.5 s left it still shows the count: the next tick shows the cool-down's "0".
    showCooling(std::abs(arena().cooldown) >= 1);
}

// The count-down with its button and the count of free challenges share one place in the strip, so
// one is shown when the other is hidden.
void Arena::showCooling(bool cooling) {
    showIf(m_clocks.cooldownGroup, cooling);
    showIf(m_clocks.clearButton, cooling);
    showIf(m_clocks.countGroup, !cooling);
}

void Arena::addAwardStrip() {
    Node& content = *m_content;
    const ArenaState& state = arena();
    const Vec2 centre{W / 2, H - 50};
    content.place(ui::sprite("ui_function_arena_background_lose.png"), centre)->setScale(Vec2(1, 0.5f));

    const auto rank = ui::caption(text("battleArenaCurrRank"_key) + rankText(state.rank), 18, kYellow);
    const auto title = ui::caption(text("battleArenaCurrAward"_key), 18, kGreen);
    const auto money = ui::caption(spaced({state.moneyAward, text("Cmn_Money"_key)}), 18);
    const auto prestige = ui::caption(spaced({state.prestigeAward, text("battleArenaRrestige"_key)}), 18, kGreen);
    constexpr float kGap = 30, kAwardGap = 10;
    // The whole line is measured first so that it can be centred. With captions 100, 80, 60 and 70
    // wide and gaps of 30, 10 and 10 it is 360 wide, and so starts 180 left of the centre. The
    // gaps here must match those used in the runs below.
    const float width = rank->contentSize().width + kGap + title->contentSize().width + kAwardGap +
                        money->contentSize().width + kAwardGap + prestige->contentSize().width;
    Vec2 end = addRun(content, centre - Vec2(width / 2, 0), {rank});
    end = addRun(content, end + Vec2(kGap, 0), {title});
    end = addRun(content, end + Vec2(kAwardGap, 0), {money});
    addRun(content, end + Vec2(kAwardGap, 0), {prestige});

    const Vec2 below = centre - Vec2(0, 34);
    auto claim = ui::button("main_button_2_normal.png", [this] { buttonCallBack(int(Control::ClaimAward)); });
    ui::addCaption(*claim, text("battleArenaGetAward"_key), 18, ui::kCream);
    m_clocks.claimButton = m_mainMenu.lock()->place(claim, below);
    m_clocks.award = content.place(ui::caption(awardTimeText(state.awardCountdown), 18, kYellow), below);
    // Button and count-down stand on the same spot, and only one shows. An unknown time of -1 is
    // not claimable, so the "--" is what appears.
    const bool claimable = state.awardCountdown == 0;
    claim->setVisible(claimable);
    m_clocks.award.lock()->setVisible(!claimable);
}

void Arena::addPersonalStrip(float y) {
    Node& content = *m_content;
    const ArenaState& state = arena();
    const auto strip = content.place(ui::sprite("ui_function_arena_background_lose.png"), {W / 2, y});
    // The picture is stretched to the same width as the main frame, 30 short of the screen on
    // either side.
    strip->setScale({(W - 60) / strip->contentSize().width, 0.3f});

    const Vec2 start{60, y};
    Vec2 next = addRun(content, start,
                       {ui::caption(text("battleArenaMyRank"_key), 18), ui::caption(rankText(state.rank), 20, kRed)});
    next = addRun(content, next + Vec2(24, 0),
                  {ui::caption(text("battleArenaRrestige"_key) + " ", 20),
                   ui::caption(format("%u", playerState().baseInfo.prestige), 20, kYellow)});
    next += Vec2(24, 0);

    // Both groups start at the same `next`. Each is a node of its own so that `showCooling` can
    // switch all its labels at once.
    const auto count = content.addChild(make<Node>());
    addRun(*count, next,
           {ui::caption(text("battleArenaFightCount"_key), 20, kGreen),
            ui::caption(std::to_string(freeChallenges(state.shownCount)), 20),
            ui::caption(text("battleArenaCi"_key), 20, kGreen)});
    m_clocks.countGroup = count;

    const auto cooldown = content.addChild(make<Node>());
    const auto time = ui::caption(countdownText(state.cooldown), 18, kGreen);
    const Vec2 end = addRun(*cooldown, next, {ui::caption(text("battleArenaFightTime"_key), 18, kGreen), time});
    m_clocks.cooldownGroup = cooldown;
    m_clocks.cooldown = time;
    const auto clear = ui::button("main_accelerate.png", [this] { buttonCallBack(int(Control::ClearCooldown)); });
    // The button hangs in the main menu and not in the cool-down's group, so hiding the group does
    // not hide it; this is why it has a weak pointer of its own.
    m_clocks.clearButton = m_mainMenu.lock()->place(ui::anchored(clear, anchor::kLeft), end + Vec2(8, 0));

    auto formation = ui::button("main_button_0_normal.png", [this] { buttonCallBack(int(Control::Formation)); });
    ui::addCaption(*formation, text("battleArenaEmbattle"_key), 18, ui::kCream);
    m_mainMenu.lock()->place(formation, {W / 2 + 290, y});
}

void Arena::addLogs() {
    const auto panel = m_content->place(
        ui::anchored(ui::sprite("gamemap/battle/ui_function_arena_background_2.png"), anchor::kBottom), {W / 2, 10});
    float y = panel->contentSize().height - 15;
    for (const protocol::ArenaBattleLog& log : arena().logs) {
        const Vec2 start{5, y};
        // The line is used up before the entry is checked, so an entry without a valid id leaves a
        // blank row. In a panel 150 high the rows stand at 135, 110, 85 and so on; if the second
        // is empty, the third still stands at 85.
        y -= 25;
        if (log.id <= 0)
            continue;
        const LogWords words = logWords(log.side, log.outcome, log.rank);
        const auto name = ui::caption(log.name, 18, kNameBlue);
        const auto after = ui::caption(text(words.after) + (words.showsRank ? format("%u!", log.rank) : ""), 18);
        // Some sentences begin with the name itself; then there is no text to look up in front of
        // it.
        if (words.before.empty())
            addRun(*panel, start, {name, after});
        else
            addRun(*panel, start, {ui::caption(text(words.before), 18), name, after});
    }
}

void Arena::initOpponent() {
    const auto cards = m_content->addChild(make<Menu>(), 1);
    m_opponentMenu = cards;
    // This sprite is made only to measure a card and is never added to the screen.
    const float cardWidth = ui::sprite("ui_function_arena_background_3.png")->contentSize().width;
    for (size_t i = 0; i < arena().opponents.size(); ++i)
        addCard(*cards, i, cardWidth);
    // Posted after the cards are in place, because the guide looks its target up among them.
    if (!arenaGuideDone())
        post(notify::kGuideArena, NotifyGuideOperateObject(kPointAtCard));
}

void Arena::addCard(Menu& cards, size_t index, float cardWidth) {
    const protocol::ArenaOpponent& opponent = arena().opponents[index];
    // Cards run from right to left. With a card 150 wide, index 0 stands 320 right of the middle,
    // and each further one 160 to the left: 160, 0, -160 and -320. Five cards are thus centred on
    // the screen.
    const float x = W / 2 + 2 * cardWidth + 20 - float(index) * (cardWidth + 10);
    // The index serves twice: the callback passes it to `buttonCallBack`, and as the tag it lets
    // `guide` find the card.
    const auto card =
        cards.place(ui::button("ui_function_arena_background_3.png", [this, index] { buttonCallBack(int(index)); }),
                    {x, H / 2 + 50}, {}, int(index));
    const Size size = card->contentSize();

    const auto digits =
        card->place(ui::anchored(createWord(opponent.rank), anchor::kCentre), {size.width / 2, size.height - 22});
    digits->setScale(0.8f);
    // Taken after the scaling, so that the two pictures beside the number touch the digits as they
    // are drawn.
    const Rect box = digits->boundingBox();
    card->place(ui::anchored(ui::sprite("ui_function_arena_rank_1.png"), anchor::kRight), {box.x, box.centre().y});
    card->place(ui::anchored(ui::sprite("ui_function_arena_rank_2.png"), anchor::kLeft), {box.right(), box.centre().y});

    const Vec2 face{size.width / 2, size.height / 2 + 5};
    const auto portrait = card->place(
        Icons::portraitOrDefault(GamePlayNetController::getPlyaerIconByOCCAndSex(opponent.occupation, opponent.sex)),
        face);
    static constexpr const char* kMedals[] = {"ui_jingjichang_jinpai.png", "ui_jingjichang_yinpai.png",
                                              "ui_jingjichang_tongpai.png"};
    // Only the first three ranks have a medal, and rank 1 takes entry 0. The lower bound keeps
    // rank 0 from reading in front of the table.
    if (opponent.rank >= 1 && opponent.rank <= 3)
        card->place(ui::sprite(kMedals[opponent.rank - 1]), face + Vec2(-25, 15));
    card->place(ui::anchored(ui::caption(format("LV %d", opponent.level), 15), anchor::kTop),
                {face.x, portrait->boundingBox().y});
    card->place(ui::shrunkToWidth(ui::caption(opponent.name, 18, kBlack), size.width - 8), {size.width / 2, 20});
}

// ---- The count-downs ----

void Arena::updateBattleTime() {
    // Ticks also come while a result or another panel is shown; then the labels are gone and there
    // is nothing to do.
    const auto time = m_clocks.cooldown.lock();
    if (!time || !m_clocks.countGroup.lock() || !m_clocks.cooldownGroup.lock() || !m_clocks.clearButton.lock())
        return;
    const bool cooling = arena().cooldown > 0;
    // At the end the text is left as it was, since the label is hidden by the next step.
    if (cooling)
        time->ChangeText(countdownText(arena().cooldown));
    showCooling(cooling);
}

void Arena::updateAwardTime() {
    const auto label = m_clocks.award.lock();
    const auto claim = m_clocks.claimButton.lock();
    // A negative time is still unknown: the label keeps its "--" until a count of 0 or more
    // arrives. At exactly 0 the claim button takes the label's place.
    const float seconds = arena().awardCountdown;
    if (!label || !claim || seconds < 0)
        return;
    claim->setVisible(seconds == 0);
    label->setVisible(seconds > 0);
    if (seconds > 0)
        label->ChangeText(awardTimeText(seconds));
}

// ---- What the controller asks ----

void Arena::startReplay() {
    // Name and level come from the copy that `challenge` made. If the battle cannot be pushed, the
    // arena stays as it is.
    if (!Battle::push(Battle::createArena(m_opponent.name, int(m_opponent.level))))
        return;
    // The view is emptied and the close button put away, so that nothing of the old list shows
    // before the result. `showResult` brings the button back.
    emptyContent();
    m_closeMenu->setVisible(false);
    m_closeMenu->setEnabled(false);
    unlockAll();
}

void Arena::showResult() {
    m_closeMenu->setVisible(true);
    m_closeMenu->setEnabled(true);
    // An outcome that is neither a loss nor a win would leave the screen empty: it is shown as the loss it is not.
    if (arena().result.header.isWon())
        showWin();
    else
        showLose();
    // Posted once the panel is up, as the guide then points at its OK button through `m_resultOk`.
    if (!arenaGuideDone())
        post(notify::kGuideArena, NotifyGuideOperateObject(kPointAtResultOk));
}

// The "0" must be written here, because `updateBattleTime` changes the text only while time is
// left; it then swaps the count-down for the count of challenges.
void Arena::clearTime() {
    if (const auto time = m_clocks.cooldown.lock())
        time->ChangeText("0");
    updateBattleTime();
}

void Arena::unlockAll() {
    // The wait is ended along with the lock, or its end would come later and unlock menus that a
    // newer tap had locked.
    ui::replyCame(*this);
    for (const auto& menu : {m_mainMenu.lock(), m_opponentMenu.lock()})
        if (menu)
            menu->setEnabled(true);
}

void Arena::lockAll() {
    for (const auto& menu : {m_mainMenu.lock(), m_opponentMenu.lock()})
        if (menu)
            menu->setEnabled(false);
}

void Arena::showWarning(TextKey key) {
    // A plain OK dialog: `dialogReply` has no case for its id, so OK unlocks the menus through the
    // default branch.
    ask(kRefusal, key, false, kDialogSize);
}

void Arena::challenge(size_t index) {
    // Checked again here because the list may have changed while the confirmation was open.
    if (index >= arena().opponents.size())
        return;
    // A copy, not an index, since the list may be replaced before the replay and the toast need
    // the opponent.
    m_opponent = arena().opponents[index];
    // A larger number is a lower place: for a player ranked 50 an opponent ranked 80 gives true,
    // one ranked 20 gives false. It is worked out before the request, as the fight itself may
    // change the player's rank.
    m_opponentAtOrBelow = m_opponent.rank >= arena().rank;
    arena().arenaBattle(m_opponent.id);
    holdForReply(*this);
}

// ---- The buttons and the dialogs ----

void Arena::buttonCallBack(int tag) {
    // One entry for all buttons. The menus are locked first, so a second tap cannot send a second
    // request. Cards and controls share one range of numbers: with five opponents 0 to 4 are
    // cards, and the first control is 7, so the list must not grow beyond seven.
    playerState().idle.noteInput();
    lockAll();
    if (tag >= 0 && size_t(tag) < arena().opponents.size())
        return challengeTapped(size_t(tag));
    onControl(Control(tag));
}

void Arena::challengeTapped(size_t index) {
    // The rules choose from the cool-down and the challenges used. Three of the four steps open a
    // dialog, and the menus stay locked behind it until the answer comes.
    switch (challengeStep(arena().cooldown, arena().challengeCount)) {
    case ChallengeStep::Wait: return ask(kWaitForCooldown, "battleArenaBattleCD"_key, false, kDialogSize);
    case ChallengeStep::Confirm:
        // Kept for the dialog's answer, which brings back only the dialog's id and the button.
        m_pendingChallenge = index;
        return ask(kConfirmChallenge, "battleArenaPrompt"_key, true, kChallengeDialogSize);
    case ChallengeStep::NoneLeft: return ask(kNoChallengesLeft, "battleArenaWarning"_key, false, kDialogSize);
    case ChallengeStep::Challenge: return challenge(index);
    }
}

void Arena::onControl(Control control) {
    // These panels belong to others and no reply is awaited here, so the menus are given back at
    // once.
    const auto openElsewhere = [this](notify::Name name) {
        post(name);
        unlockAll();
    };
    switch (control) {
    case Control::Close: return leave();
    case Control::Rank: arena().sendGetRank(); return holdForReply(*this);
    // The main view is rebuilt from the data at hand, without a request.
    case Control::RankClose: return refresh();
    case Control::ResultOk: return confirmResult();
    case Control::ClearCooldown:
        // A cool-down that is nearly over is not worth clearing: below the limit the player is
        // only told so, and no request can follow.
        if (arena().cooldown < kShortestClearedCooldown)
            return ask(kCooldownTooShort, "battleArenaCDtimeTen"_key, false, kDialogSize);
        return ask(kConfirmClear, "battleArenaClearTime"_key, true, kDialogSize);
    case Control::ClaimAward: arena().arenaSendGetAward(); return holdForReply(*this);
    case Control::Character: return openElsewhere(notify::kOpenCharacter);
    case Control::Equip: return openElsewhere(notify::kOpenEquip);
    case Control::Formation: return openElsewhere(notify::kOpenEmbattle);
    case Control::Horoscope: return openElsewhere(notify::kOpenHoroscope);
    }
}

void Arena::confirmResult() {
    // The 1 says that the step is done: `guide` then saves the arena's tutorial as finished and
    // takes the pointer away.
    if (!arenaGuideDone())
        post(notify::kGuideArena, NotifyGuideOperateObject(kPointAtResultOk, 1));
    arena().arenaSendEnter();
    holdForReply(*this);
    // The toast depends on the outcome and on where the opponent stood before the fight. It goes
    // to a global node, so the rebuild that follows the reply does not remove it.
    const TextKey toast = resultToast(arena().result.header.outcome, m_opponentAtOrBelow);
    MutiToastDisplayController::shareMutiToastDisplayController().addToastByConfig(
        toast, toast == "battleArenaResultLose"_key ? ToastKind::Failure : ToastKind::Success,
        globalUi().getGlobalToastNode());
}

// A refused pop still leaves the arena: the screen goes and the city comes back.
void Arena::leave() {
    Director::instance().SafePopScene();
    arena().arenaRelease();
    // Holds the arena while it takes itself out of its parent, which may drop the last other
    // reference; without this the object could be gone before the notifications below are posted.
    const Ptr<Arena> keep = this;
    removeFromParent();
    post(notify::kFindWayHigh);
    post(notify::kShowMainScene);
    post(notify::kUpdateArenaCount);
}

// Opens a dialog with OK alone or with OK and Cancel. All answers come back to `dialogReply`,
// which tells them apart by the id, so a new dialog that does more than unlock needs an id and a
// case there.
void Arena::ask(int dialogId, TextKey key, bool confirm, Size size) {
    const DialogContent content(key);
    const auto listener = [this](DialogLayer& dialog, DialogButton button) { return dialogReply(dialog, button); };
    if (confirm)
        DialogUtil::ShowDialogOKCancel(dialogId, content, *this, listener, size);
    else
        DialogUtil::ShowDialogOK(dialogId, content, *this, listener, size);
}

DialogReply Arena::dialogReply(DialogLayer& dialog, DialogButton button) {
    // A tick in the check box is no answer yet, so the dialog stays and nothing is unlocked.
    if (button == DialogButton::CheckBox)
        return DialogReply::KeepOpen;
    switch (dialog.GetDialogID()) {
    case kConfirmChallenge:
        // The stored index is taken out as it is used, so one confirmation starts one challenge.
        // If none is stored, the size of the list is passed, an index that `challenge` turns away.
        if (button == DialogButton::Ok)
            challenge(std::exchange(m_pendingChallenge, std::nullopt).value_or(arena().opponents.size()));
        else
            unlockAll();
        break;
    case kConfirmClear:
        if (button == DialogButton::Ok)
            arena().arenaSendClearTime();
        // Given back on OK too: this request does not hold the menus, and its effect arrives
        // through `clearTime`.
        unlockAll();
        break;
    default:
        if (button == DialogButton::Ok)
            unlockAll();
    }
    return DialogReply::Close;
}

void Arena::guide(const Payload* payload) {
    const auto* step = dynamic_cast<const NotifyGuideOperateObject*>(payload);
    if (!step)
        return;
    // The old pointer goes first, whether the step is done or a new one is to be shown, so two
    // never stand side by side.
    m_guides->removeAllChildren();
    if (step->value != 0)
        return GuideFunctionConfig::saveGuideFunctionOperateConfigByID(GuidedOperation::Arena, true);
    Node* target = nullptr;
    if (step->operateId == kPointAtCard) {
        // The card with the highest index is the leftmost one, as the cards are laid out from the
        // right.
        if (const auto cards = m_opponentMenu.lock())
            target = cards->childByTag(int(arena().opponents.size() - 1));
    } else if (step->operateId == kPointAtResultOk) {
        target = m_resultOk.lock().get();
    }
    // If the view with the target is not up, no pointer is made.
    if (target)
        GuideMaker::MakeGuideByTargetNode(*m_guides, *target, step->operateId, {.pointer = GuidePointer::TouchLeft});
}

} // namespace game
