/*
 * Runs the star challenge's screen, which shows one panel at a time in its content layer and turns
 * presses into requests on the shared challenge state. Handlers start with press(), which can lock
 * the panel's menu, and those that stay on the screen end with afterPress(). Once a request is
 * out, holdForReply() keeps the lock until newPanel() builds the next panel or unlockButton()
 * gives the buttons back. From the other side, notifications bring the offers, and the attached
 * view is told to start the replay and show its result. The tutorial's pointers live in a node of
 * their own, which exists only while the tutorial is still to be played.
 */
#include "screens/activities/star/Fulong.h"

#include "app/GlobalTick.h"
#include "app/Notify.h"
#include "app/text/Words.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/StarChallengeRules.h"
#include "engine/scene/Director.h"
#include "features/battle/ActivitySupport.h"
#include "features/battle/BattleController.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "screens/battle/replay/Battle.h"
#include "screens/battle/results/ResultPanels.h"
#include "screens/battle/sweep/BattleOnhook.h"
#include "ui/GlobalUIController.h"
#include "ui/ReplyWait.h"
#include "ui/TouchPriorities.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/images/Effects.h"
#include "ui/images/ImageResource.h"

namespace game {
namespace {

namespace rules = StarChallengeRules;

constexpr float kWidth = kDesignSize.width, kMiddle = kWidth / 2;
constexpr int kLabelSize = 18, kFewFreeGrids = 2, kResetDialog = 30, kSweepTag = 7, kSideMenuZ = 1;
constexpr int kGuideZ = 1000;
constexpr Color kCaption = ui::kCream, kPurple{127, 0, 255};
// Runs parallel to kShownBonuses: icon i belongs to the bonus at kShownBonuses[i], so the last
// icon goes with bonus 5. Change the two arrays together.
constexpr std::array<const char*, 4> kBonusIcons{
    "ui_function_fulongsi_bufficon_3.png", "ui_function_fulongsi_bufficon_2.png", "ui_function_fulongsi_bufficon_1.png",
    "ui_function_fulongsi_bufficon_4.png"};
/// Of the seven bonuses, those that the bonus panel shows: hp, physical attack and defence, divine attack.
constexpr std::array<size_t, 4> kShownBonuses{0, 1, 2, 5};

StarChallengeState& challenge() {
    return battleController().starChallenge;
}

Ptr<TextViewFT> caption(std::string_view words, Color color = kWhite) {
    return ui::caption(words, kLabelSize, color);
}

/// The texts name 20 line-ups; any other index names none.
std::optional<std::string> teamName(int index) {
    // The index counts from 0 and the texts from 1: index 0 gives battleTeamName1 and index 19
    // battleTeamName20.
    constexpr int kTeamNames = 20;
    if (index < 0 || index >= kTeamNames)
        return std::nullopt;
    return text(TextKey(format("battleTeamName%d", index + 1)));
}

void warnOfFullBag() {
    // No free place gives the "full" text, one or two give the "will be full" text, and three or
    // more give no toast.
    const int free = PropsBag::sharedPropsBag().getEmptyCount();
    if (free <= kFewFreeGrids)
        globalUi().showSimpleTextToastByConfigTxt(free <= 0 ? "battleBagFull"_key : "battleBagWillFull"_key, kRed);
}

} // namespace

Fulong::Fulong(StarChallengePanel panel) {
    // Holds for the whole life of the screen; the destructor clears it.
    playerState().idle.inBattle = true;
    challenge().screen.attach(*this);
    // The same three panels that the switch below can open first; later offers reach the open
    // screen through these notifications.
    listen(notify::kFulongChoose, [this] { initChoose(); });
    listen(notify::kFulongProperty, [this] { initProperty(); });
    listen(notify::kFulongRevive, [this] { initRevive(); });
    takeTouches(TouchPriority::kStarChallenge, Claims::Every);
    // Made before the first panel, because initChoose() already asks for step 1. Without this node
    // guideStep() does nothing.
    if (!GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::StarChallenge))
        m_guide = addChild(make<Node>(), kGuideZ);
    initBackground();
    switch (panel) {
    case StarChallengePanel::Difficulty: initChoose(); break;
    case StarChallengePanel::Buff: initProperty(); break;
    case StarChallengePanel::Revive: initRevive(); break;
    }
    warnOfFullBag();
}

// The leave request is sent from here, so it goes out whichever way the screen is closed.
Fulong::~Fulong() {
    IdleState& idle = playerState().idle;
    idle.inBattle = false;
    idle.noteInput();
    challenge().fulongSendLeave();
}

void Fulong::initBackground() {
    place(ui::sprite("gamemap/battle/fulong/ui_function_fulongsi_background_1.jpg"), kDesignSize.centre());
    m_closeMenu = addChild(make<Menu>(), {}, 2);
    const auto close = ui::button("main_back_0.png", [this] { end(); });
    m_closeMenu->place(ui::anchored(close, anchor::kTopRight), {kWidth, kDesignSize.height}, {}, 3);

    m_sideMenu = addChild(make<Menu>(), kSideMenuZ, 4);
    const auto rank =
        m_sideMenu->place(ui::anchored(ui::button("main_rank.png", [this] { showRankBoard(); }), anchor::kBottomRight),
                          {kWidth, 0}, {}, 5);
    // Stands right on top of the rank button, raised by that button's height.
    auto sweepButton = ui::button("ui_function_fulongsi_sweep.png", [this] { sweep(); });
    sweepButton->selectedPicture()->setColor({150, 150, 150});
    m_sideMenu->place(ui::anchored(sweepButton, anchor::kBottomRight), {kWidth, rank->contentSize().height}, {}, 6);
}

Menu& Fulong::newPanel() {
    if (!m_content)
        m_content = addChild(make<Node>());
    // The old panel's buttons go with the content, so the pointers to them are cleared below;
    // otherwise guideStep() could point at a button that is no longer on the screen.
    m_content->removeAllChildren();
    // A new panel counts as the reply, so the wait that holdForReply() began ends here.
    ui::replyCame(*this);
    m_easyBox = m_winOk = m_resetButton = nullptr;
    // Above a result panel, whose paper would hide its buttons.
    m_panelMenu = m_content->addChild(make<Menu>(), 1, 0);
    // A panel that arrives while the sweep dialog is open comes up locked; unlockButton() frees
    // it.
    m_panelMenu->setEnabled(!m_sweepOpen);
    return *m_panelMenu;
}

void Fulong::updateDailyEntries() {
    // Once the term has run out the count keeps its last value, which is 1 on a fresh screen.
    if (!playerState().isVipOutOfTime())
        m_dailyEntries = rules::dailyEntries(static_cast<int>(playerState().vip.level));
}

std::string Fulong::resetLabel() const {
    const int used = challenge().entriesUsed;
    // With 2 of 3 free entries left the label is the reset word and "2/3"; with none left it is
    // the price, the word for gold and the reset word.
    if (const int left = rules::freeEntriesLeft(used, m_dailyEntries); left > 0)
        return format("%s %d/%d", text("battleReset"_key), left, m_dailyEntries);
    return format("%d%s%s", rules::resetGold(used, m_dailyEntries), text("Cmn_Gold"_key), text("battleReset"_key));
}

Ptr<MenuItem> Fulong::addResetButton(Vec2 position) {
    // The label is added to the content layer and not to the button, so the scale of 1.3 does not
    // enlarge it. It shares z 1 with the panel's menu and is added later, which puts it on top of
    // the button.
    m_resetButton = m_panelMenu->place(ui::button("main_button_3_normal.png", [this] { reset(); }), position, {},
                                       static_cast<int>(kReset));
    m_resetButton->setScale(1.3f);
    m_content->place(caption(resetLabel(), kCaption), position, 1);
    return m_resetButton;
}

Ptr<MenuItem> Fulong::addReviveButton(Vec2 position) {
    const auto button = m_panelMenu->place(ui::button("main_button_3_normal.png", [this] { revive(); }), position, {},
                                           static_cast<int>(kRevive));
    button->setScale(1.3f);
    m_content->place(caption(text("battleRevive"_key), kCaption), position, 1);
    return button;
}

void Fulong::addBonuses(const protocol::AttributeBonuses& bonuses, float y) {
    const auto panel = m_content->place(ui::sprite("ui_function_fulongsi_background_4.png"), {kMiddle, y});
    const Size size = panel->contentSize();
    for (size_t i = 0; i < kShownBonuses.size(); ++i) {
        // The centres lie at the odd eighths of the panel: 50, 150, 250 and 350 on one that is 400
        // wide.
        const float x = size.width / 8 * static_cast<float>(2 * i + 1);
        ui::placeInRowAround(*panel, {x, size.height / 2}, 0,
                             {ui::sprite(kBonusIcons[i]), caption(format("   +%d%%", bonuses[kShownBonuses[i]]))});
    }
}

// The difficulty choice.

void Fulong::initChoose() {
    // Comes before addResetButton(), whose label is worked out from the daily entries.
    updateDailyEntries();
    // Tells reset() that the offered floor is the one the player stands at; initLose() takes it
    // back.
    m_choiceShown = true;
    const protocol::SChooseDifficultyResult& offer = challenge().difficultyOffer;
    Menu& menu = newPanel();

    m_content->place(
        ui::anchored(caption(format("%s%d/5", text("battleChooseAllStar"_key), offer.stars), kYellow), anchor::kLeft),
        {16, 445});
    const auto line = m_content->addChild(make<Node>());
    ui::placeInRow(*line, {16, 418}, 0,
                   {caption(text("battleChooseAllStarDesc1"_key)), caption("5", kYellow),
                    caption(text("battleChooseAllStarDesc2"_key)), caption(text("battleChooseAllStarDesc3"_key))});
    m_content->place(ui::sprite("ui_function_fulongsi_logo.png"), {kMiddle, 448});
    m_content->place(caption(formatText("battleChooseTitle"_key, offer.floor, offer.secondFloor)), {kMiddle, 400});
    addBonuses(offer.attributeBonus, 362);
    m_content->place(
        caption(formatText("battleChooseDesc"_key, offer.descriptionValues[0], offer.descriptionValues[1])),
        {kMiddle, 326});

    // The hardest box stands on the right and the easiest on the left. Only the easiest is kept,
    // as the target of the tutorial's first step.
    addBox(2, kMiddle + 200);
    addBox(1, kMiddle);
    m_easyBox = addBox(0, kMiddle - 200);
    addResetButton({kMiddle, 42});
    menu.setEnabled(!m_sweepOpen);
    // Must follow the boxes: newPanel() cleared m_easyBox, and without it step 1 shows no pointer.
    guideStep(1);

    // The result is emptied once the award is shown, or the next choice panel would show it again.
    // This also has to come after the menu was enabled, since the award popup locks it.
    if (const int award = challenge().result.fiveStarGold; award > 0) {
        showFiveStarAward(award);
        challenge().result = {};
    }
}

// The difficulty runs from 0 to 2. It indexes the level pictures and the offer's team names, and
// it is what the press sends.
Ptr<MenuItem> Fulong::addBox(int difficulty, float x) {
    static constexpr std::array kLevels{"ui_function_fulongsi_level_1.png", "ui_function_fulongsi_level_2.png",
                                        "ui_function_fulongsi_level_3.png"};
    const protocol::SChooseDifficultyResult& offer = challenge().difficultyOffer;
    const auto box = m_panelMenu->place(
        ui::button("ui_function_fulongsi_levelbox.png", [this, difficulty] { chooseDifficulty(difficulty); }), {x, 190},
        {}, 16 + difficulty);
    const Size size = box->contentSize();
    const float middle = size.width / 2;
    box->place(ui::sprite(kLevels[static_cast<size_t>(difficulty)]), {middle, size.height - 24});
    const auto stars = box->addChild(make<Node>());
    constexpr float kStarPitch = 26;
    // One star more than the difficulty, centred on the box: difficulty 1 puts two stars at -13
    // and +13 from the middle, difficulty 2 three at -26, 0 and +26.
    for (int i = 0; i <= difficulty; ++i)
        stars->place(
            ui::sprite("ui_function_fulongsi_staricon.png"),
            {middle + kStarPitch * (static_cast<float>(i) - static_cast<float>(difficulty) / 2), size.height - 54});
    // Without a name this line stays blank and the others keep their places, as each is set at its
    // own distance from the top.
    if (const auto name = teamName(offer.teamNameIndex[static_cast<size_t>(difficulty)]))
        box->place(ui::shrunkToWidth(caption(*name, kCaption), size.width - 12), {middle, size.height - 84});
    const auto level = static_cast<rules::Difficulty>(difficulty);
    box->place(caption(labelled(text("Cmn_Exp"_key, "exp"), rules::floorExperience(offer.floor, level)), kGreen),
               {middle, size.height - 112});
    box->place(caption(labelled(text("Cmn_Money"_key, "Money"), rules::floorMoney(level)), kYellow),
               {middle, size.height - 136});
    box->place(caption(text("battleRandomSpar"_key), kPurple), {middle, size.height - 160});
    box->place(ui::sprite("ui_function_fulongsi_levelbutton.png"), {middle, 28});
    return box;
}

// The buttons.

void Fulong::press(bool locks) {
    playerState().idle.noteInput();
    // Takes away the pointer only; the node stays for the steps still to come.
    if (m_guide)
        m_guide->removeAllChildren();
    if (locks)
        lockButton();
}

void Fulong::afterPress() {
    // The node goes only after step 2 or 3 has marked the tutorial finished, so the press on a
    // difficulty box leaves it for the result panel.
    if (m_guide && m_guideFinished) {
        m_guide->removeFromParent();
        m_guide = nullptr;
    }
}

void Fulong::chooseDifficulty(int difficulty) {
    press(true);
    challenge().fulongSendChooseDifficulty(difficulty);
    holdForReply();
    // The battle script gets the name of the chosen line-up; an index that names none leaves the
    // script's name as it is.
    if (auto name = teamName(challenge().difficultyOffer.teamNameIndex[static_cast<size_t>(difficulty)]))
        battleController().script.enemyName = std::move(*name);
    afterPress();
}

// Ends in one of three ways: a toast when the player already stands at the choice for floor 1, a
// toast when the gold is short, or a question whose Ok sends the request. A price of 0 means that
// the reset is free, and the question is worded to match.
void Fulong::reset() {
    press(true);
    const int used = challenge().entriesUsed;
    const uint32_t gold = rules::resetGold(used, m_dailyEntries);
    if (m_choiceShown && challenge().difficultyOffer.floor == 1) {
        globalUi().showSimpleTextToastByConfigTxt("battleNoneedReset"_key, kGreen);
    } else if (gold > playerState().getGold()) {
        unlockButton();
        globalUi().showSimpleTextToastByConfigTxt("Cmn_NotEnough_Gold"_key, kRed);
        return afterPress();
    } else {
        // The button's word cannot end a question, so the question ends in words of its own.
        const std::string words = gold == 0 ? text("battleTrueFalse"_key) + text("battleResetFreeAsk"_key)
                                            : format("%s%d%s%s", text("Cmn_WillCost"_key), gold, text("Cmn_Gold"_key),
                                                     text("battleResetPaidAsk"_key));
        const auto answer = [this](DialogLayer&, DialogButton button) {
            // Ticking the check box must not close the question; any other button but Ok closes it
            // without a request.
            if (button == DialogButton::CheckBox)
                return DialogReply::KeepOpen;
            if (button != DialogButton::Ok)
                return DialogReply::Close;
            // Worked out again instead of using the price from above, because the entries used and
            // the gold may have changed while the question was open.
            if (rules::resetGold(challenge().entriesUsed, m_dailyEntries) <= playerState().getGold())
                challenge().fulongSendReset();
            else
                globalUi().showSimpleTextToastByConfigTxt("Cmn_NotEnough_Gold"_key, kRed);
            return DialogReply::Close;
        };
        DialogUtil::ShowDialogOKCancel(kResetDialog, DialogContent(words, ui::kInk), *this, answer, {400, 200});
    }
    unlockButton();
    afterPress();
}

void Fulong::revive() {
    press(true);
    // Gold equal to the price is enough. A refusal gives the buttons back at once; a request keeps
    // them locked until its reply.
    if (playerState().getGold() < rules::kReviveGold) {
        globalUi().showSimpleTextToastByConfigTxt("Cmn_NotEnough_Gold"_key, kRed);
        unlockButton();
    } else {
        challenge().fulongSendRevive();
        holdForReply();
    }
    afterPress();
}

void Fulong::goOn() {
    press(true);
    // Marks the tutorial finished, so that the afterPress() of this same press removes its node.
    guideStep(3);
    // The exchange empties the field, so the trophy that initWin() noted is announced only once.
    if (const auto toast = std::exchange(m_pendingToast, std::nullopt))
        globalUi().showSimpleTextToast(toast->first, toast->second);
    challenge().fulongSendWinEnter();
    holdForReply();
    afterPress();
}

void Fulong::sweep() {
    press(true);
    // The tag keeps a second dialog from being added over an open one.
    if (!childByTag(kSweepTag))
        if (const auto dialog = BattleOnhook::createFulong(static_cast<int>(challenge().difficultyOffer.secondFloor))) {
            // Read by newPanel(), so that a panel arriving under the dialog is not enabled.
            m_sweepOpen = true;
            addChild(dialog, kGuideZ - 1, kSweepTag);
            lockROButton();
        }
    afterPress();
}

void Fulong::end(std::optional<int> screenId) {
    press(true);
    // From here on only the parameter and globals are used, as the parent may have held the last
    // reference to this layer.
    removeFromParent();
    activity::uncoverCity();
    post(notify::kUpdateFulongCount);
    // With a screen id one scene is popped and that screen opened; without one the scene is just
    // popped.
    if (screenId)
        GlobalTick::sharedGlobalTick().SafeSwitchScene({.scenesToPop = 1, .screenId = *screenId});
    else
        Director::instance().SafePopScene();
}

// The locks, and what the controller asks.

void Fulong::showClose() {
    m_closeMenu->setEnabled(true);
    m_closeMenu->setVisible(true);
}

void Fulong::hideClose() {
    m_closeMenu->setEnabled(false);
    m_closeMenu->setVisible(false);
}

void Fulong::lockButton() {
    // There is no panel menu before the first panel, nor between the start of a replay and its
    // result.
    if (m_panelMenu)
        m_panelMenu->setEnabled(false);
}

void Fulong::lockROButton() {
    if (!m_content)
        return;
    m_sideMenu->setEnabled(false);
    lockButton();
}

void Fulong::holdForReply() {
    // The wait is tied to this layer: replyCame() with the same layer ends it, and the callback
    // unlocks the buttons.
    ui::awaitReply(*this, [this] { unlockButton(); });
}

void Fulong::unlockButton() {
    ui::replyCame(*this);
    // Also counts the sweep dialog as closed, so that the next panel comes up enabled.
    m_sweepOpen = false;
    if (m_panelMenu)
        m_panelMenu->setEnabled(true);
    m_sideMenu->setEnabled(true);
}

void Fulong::startReplay() {
    ui::replyCame(*this);
    auto battle = Battle::createFulong();
    if (!Battle::push(std::move(battle)))
        return;
    // The panel is emptied only once the replay has been pushed over it.
    if (m_content)
        m_content->removeAllChildren();
    // The menu went with the content. The lock methods test for null until the result's newPanel()
    // makes another.
    m_panelMenu = nullptr;
    hideClose();
}

void Fulong::showResult() {
    // Undoes the hideClose() of startReplay().
    showClose();
    if (challenge().result.header.isWon())
        initWin();
    else
        initLose();
}

// The tutorial.

void Fulong::guideStep(int step, bool atOk) {
    if (!m_guide)
        return;
    m_guide->removeAllChildren();
    // Step 1 points at the easiest box, step 2 at the result's button, and step 3 only ends the
    // tutorial.
    if (step == 1 && m_easyBox) {
        pointAt(*m_easyBox, true);
    } else if (step == 2) {
        // Saved as soon as the first result shows, not on the press that follows. A player who
        // leaves before any result gets the tutorial again on the next visit.
        GuideFunctionConfig::saveGuideFunctionOperateConfigByID(GuidedOperation::StarChallenge, true);
        m_guideFinished = true;
        // After a win the pointer goes to OK, after a loss to the reset button.
        if (const MenuItem* target = atOk ? m_winOk.get() : m_resetButton.get())
            pointAt(*target, false);
    } else if (step == 3) {
        m_guideFinished = true;
    }
}

void Fulong::pointAt(const Node& target, bool fromRight) {
    // The bounding box gives the width with the button's scale counted in. For a target 120 wide
    // with its centre at x 400, a pointer from the right starts at 460 and one from the left ends
    // at 340.
    const Rect box = target.boundingBox();
    const Vec2 centre = target.toWorld(target.contentSize().centre());
    const auto kind = fromRight ? GuidePointer::TouchLeft : GuidePointer::TouchRight;
    m_guide->place(ui::anchored(ImageResource::createGuidePointer(kind), fromRight ? anchor::kLeft : anchor::kRight),
                   {fromRight ? centre.x + box.width / 2 : centre.x - box.width / 2, centre.y});
}

} // namespace game
