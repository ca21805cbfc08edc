/*
 * Lets the player shake the money tree and pay gold to end its cool-down. Presses only send
 * requests through NetHub; what the window shows is read from the shared player state. The
 * remaining count is refreshed on entering and on kMoneyTree, while the cool-down is polled ten
 * times a second. That poll also enables or greys the tree, which is why menu_money_tree sends its
 * request without looking at the cool-down.
 */
#include "screens/shop/fortune/MoneyTreeLayer.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/PlayerRules.h"
#include "features/hub/NetHub.h"
#include "protocol/community/RewardMessages.h"
#include "ui/dialogs/DialogUtil.h"

namespace game {
namespace {

constexpr Size kWindowSize{414, 443};
constexpr float kPatternWidth = 365;
constexpr int kFontSize = 18, kDialogFontSize = 22;
constexpr int kClearDialog = -20000;
constexpr Size kDialogSize{400, 200};
constexpr Size kClearInsets{15, 14}, kClearSize{126, 30};
constexpr float kTreeRise = 20, kClearGap = 5, kAccelerateInset = 3;
/// From the window's foot, and the cool-down's row above that.
constexpr float kRemainRow = 25, kCoolDownRowGap = 25;
constexpr float kCoolDownCaptionEnd = 3, kCoolDownStart = 18;
/// The shakes that the window counts against: those of no VIP level, whatever the player's.
constexpr int kShownShakesVipLevel = -1;
constexpr int kRestlessAboveVip = 3;

GamePlayNetController& player() {
    return playerState();
}

void noteInput() {
    player().idle.noteInput();
}

// Joins words, price and words into one line centred on the note's origin. Widths of 100, 40 and
// 60 make 200, so the row begins at -100. The price is read when the note is built and doesn't
// follow later changes.
Ptr<Node> clearCostNote() {
    auto note = make<Node>();
    const auto lead = ui::anchored(ui::label(text("Cmn_WillCost"_key), kDialogFontSize, ui::kInk), anchor::kLeft);
    const auto cost = ui::anchored(
        ui::caption(format("%lu", player().getClearMoneyTreeNormalCDCostGold()), kDialogFontSize, ui::kGold),
        anchor::kLeft);
    const auto end =
        ui::anchored(ui::label(text("MoneyTree_CostGoldClearCDEnd"_key), kDialogFontSize, ui::kInk), anchor::kLeft);
    const float width = lead->contentSize().width + cost->contentSize().width + end->contentSize().width;
    note->setContentSize({width, lead->contentSize().height});
    ui::placeInRow(*note, {-width / 2, 0}, 0, {lead, cost, end});
    return note;
}

} // namespace

MoneyTreeLayer::MoneyTreeLayer() : FortuneWindow(kWindowSize, kPatternWidth) {
    const Vec2 centre = window().centre();
    const char* kTree = "texture/other/money_tree.png";
    auto pressed = ui::sprite(kTree);
    pressed->setColor(ui::kPressed);
    // The tree has to be added before the clear button, which takes its height from the tree's
    // position and size.
    m_tree = addButton(make<MenuItem>(ui::sprite(kTree), pressed, [this] { menu_money_tree(); }),
                       centre + Vec2(0, kTreeRise));

    auto clearPressed = ui::nineSlice("main_background_small_0.png", kClearInsets, kClearSize);
    clearPressed->setColor(ui::kPressed);
    const auto clear = make<MenuItem>(ui::nineSlice("main_background_small_0.png", kClearInsets, kClearSize),
                                      clearPressed, [this] { menu_clear_cd(); });
    clear->place(ui::anchored(ui::sprite("main_accelerate.png"), anchor::kRight),
                 {kClearSize.width - kAccelerateInset, kClearSize.height / 2});
    clear->setAnchorPoint(anchor::kLeft);
    addButton(clear, {centre.x + 3, m_tree->position().y - m_tree->contentSize().height / 2 - kClearGap});

    const float remainY = window().y + kRemainRow;
    // The three parts of the count all start at the window's left edge, and only their height is
    // final; updateRemainCount spreads them into a row.
    m_remainCaption =
        place(ui::anchored(ui::label(text("MoneyTree_RemainCount"_key), kFontSize, ui::kInk), anchor::kLeft),
              {window().x, remainY});
    m_remainValue = place(ui::anchored(ui::caption("", kFontSize, ui::kGold), anchor::kLeft), {window().x, remainY});
    m_remainUnit = place(ui::anchored(ui::label(text("Cmn_Count"_key), kFontSize, ui::kInk), anchor::kLeft),
                         {window().x, remainY});

    const float coolDownY = remainY + kCoolDownRowGap;
    place(ui::anchored(ui::label(text("Cmn_CountDownTime"_key), kFontSize, kBlack), anchor::kRight),
          {centre.x - kCoolDownCaptionEnd, coolDownY});
    m_coolDown =
        place(ui::anchored(ui::label("", kFontSize, kGreen), anchor::kLeft), {centre.x + kCoolDownStart, coolDownY});
    schedule("coolDown", 0.1f, [this](float) { updateCoolDown(); });
}

// The count and the cool-down are created with empty texts, so both are filled here and don't wait
// for a notice or the first tick.
void MoneyTreeLayer::onEnter() {
    FortuneWindow::onEnter();
    updateRemainCount();
    updateCoolDown();
    listenOnStage(notify::kMoneyTree, [this] { updateRemainCount(); });
}

// A short rest doesn't block: the tree can be shaken while the cool-down still runs, as long as
// its minutes are below the limit.
bool MoneyTreeLayer::isCoolDownOK() {
    return player().moneyTreeCooldown.minutes < PlayerRules::kMoneyTreeBlockingMinutes;
}

// One second less than the stored value is shown: 4 minutes and 60 seconds read 04:59, and 4
// minutes and 1 second read 04:00. A stored 0 stays 00.
std::string MoneyTreeLayer::coolDownText() {
    const MoneyTreeCooldown rest = player().moneyTreeCooldown;
    // The count-down keeps the seconds in 1 to 60 while minutes remain.
    const int seconds = rest.seconds > 0 ? rest.seconds - 1 : 0;
    return format("%02d", rest.minutes) + ":" + format("%02d", seconds);
}

void MoneyTreeLayer::updateRemainCount() {
    m_remainValue->ChangeText(format("%lu/%lu", player().getRemainMoneyTreeNormalCount(),
                                     PlayerRules::getMoneyTreeNormalCount(kShownShakesVipLevel)));
    // The value's width changes with its digits, so the row is measured and centred anew each
    // time. A total of 120 starts 60 left of the screen's centre, and each label begins where the
    // last one ends.
    const float total =
        m_remainCaption->contentSize().width + m_remainValue->contentSize().width + m_remainUnit->contentSize().width;
    float x = kDesignSize.width / 2 - total / 2;
    for (TextViewFT* label : {m_remainCaption.get(), m_remainValue.get(), m_remainUnit.get()}) {
        label->setPosition({x, label->position().y});
        x += label->contentSize().width;
    }
}

void MoneyTreeLayer::updateCoolDown() {
    // From VIP level 4 on, while the VIP time runs, the cool-down is cleared in the shared player
    // state itself, not just in this window, so it must happen before the state is read below.
    if (player().vip.level > kRestlessAboveVip && !player().isVipOutOfTime())
        player().moneyTreeCooldown = {};
    const bool ok = isCoolDownOK();
    m_coolDown->ChangeText(coolDownText());
    m_coolDown->ChangeTextColor(ok ? kGreen : kRed);
    m_tree->setEnabled(ok);
    m_tree->setColor(ok ? kWhite : ui::kPressed);
    // Set after the tree's own colour, so the held picture stays dark whichever colour the tree
    // has just been given.
    m_tree->selectedPicture()->setColor(ui::kPressed);
}

void MoneyTreeLayer::menu_money_tree() {
    noteInput();
    NetHub::MoneyTree_OnRequest(protocol::MoneyTreeOp::Shake);
}

void MoneyTreeLayer::menu_clear_cd() {
    noteInput();
    const MoneyTreeCooldown rest = player().moneyTreeCooldown;
    // With nothing left to clear, no dialog opens and no gold is asked for.
    if (rest.minutes == 0 && rest.seconds == 0)
        return;
    // The note needs both phrases around the price; if either text is empty, the dialog isn't
    // shown.
    if (text("Cmn_WillCost"_key).empty() || text("MoneyTree_CostGoldClearCDEnd"_key).empty())
        return;
    // The request goes out only on OK, so closing the dialog otherwise leaves the cool-down as it
    // was.
    DialogUtil::ShowDialogOKCancel(kClearDialog, clearCostNote(), *this,
                                   onOk([] { NetHub::MoneyTree_OnRequest(protocol::MoneyTreeOp::ClearCooldown); }),
                                   kDialogSize);
}

} // namespace game
