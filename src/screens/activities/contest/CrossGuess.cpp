/*
 * Shows the contest's stages with their champions and lets the player bet on whether a champion
 * keeps or loses the stage. Bet data lives in the battle controller's shared contest state.
 * Choosing a stage requests fresh data, and the kCrossUpdateGuess notice then redraws the list
 * and, for the selected stage, the right panel. A bet is built up in members: the side from the
 * side buttons, the currency when the bet frame opens, the amount from its step buttons. Nothing
 * is sent until sendBet, and each of these frame steps first checks that betting is still open.
 */
#include "screens/activities/contest/CrossGuess.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "screens/activities/contest/StageWindow.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"

namespace game {

using protocol::BetCurrency;
using protocol::BetSide;
using protocol::SCrossGuessInfo;
using namespace ContestRules;

namespace {

// The row is 5 shorter than its cell and sits at the cell's bottom, which leaves a gap of 5
// between neighbouring rows.
constexpr Size kCell{270, 70}, kRow{270, 65};
constexpr int kFrameZ = 10;
constexpr Color kYellow{253, 254, 5};

ContestState& contest() {
    return battleController().contest;
}

std::string oddsText(TextKey caption, float odds) {
    return format("%s%.2f", text(caption), odds);
}

// A record carries one side and one amount, so the other side's line shows 0. With 50 bet on
// ChampionKeeps, that line ends in 50 and the ChampionLoses line in 0.
std::string betText(const SCrossGuessInfo& bet, BetSide side) {
    return format("%s%d", text("crossGuessBet"_key), bet.betSide == side ? bet.betAmount : 0);
}

// Slot shared by m_odds, m_bets and m_sideMarks: 0 for ChampionKeeps, 1 for ChampionLoses. Go
// through this function rather than index those arrays directly.
size_t indexOf(BetSide side) {
    return side == BetSide::ChampionLoses ? 1 : 0;
}

} // namespace

CrossGuess::CrossGuess() : StageWindow("crossGuess"_key, 285, kCell, {17, 18}) {
    loadStages();
    initRight();
    listen(notify::kCrossUpdateGuess, [this](const IntPayload& stage) {
        // The scroll offset is saved before the reload and put back after it, so that an update
        // doesn't move the list under the player.
        const Vec2 offset = stages().contentOffset();
        stages().reload();
        stages().setContentOffset(offset);
        // An update for another stage changes its row but leaves the right panel alone, since that
        // shows the selected stage only.
        if (stage.value == selectedStage())
            updateRight();
    });
}

Ptr<TableCell> CrossGuess::stageCell(TableView& table, int stage) const {
    auto cell = table.emptyCell();
    const SCrossGuessInfo bet = contest().betOf(stage);
    // 17 and 18 are the same pair that the constructor hands to StageWindow, so change them
    // together.
    const auto row = cell->place(ui::anchored(ui::background(23, kRow), anchor::kBottomLeft), {}, {}, 17);
    row->place(ui::background(24, kRow), kRow.centre(), {}, 18)->setVisible(stage == selectedStage());
    cell->place(ui::anchored(ui::caption(format("%d%s", stageLevel(stage), text("crossGuessLevel"_key)), 20, ui::kGold),
                             anchor::kTop),
                {kRow.width / 2, 60}, {}, 14);
    // A stage that waits for its champion says so, rather than show a nameless one of level 0.
    const bool held = bet.championLevel != 0;
    ui::placeInRow(*cell, {8, 18}, 0,
                   {ui::label(text("crossGuessChampion"_key), 20, ui::kInk),
                    ui::label(held ? bet.name : text("crossNull"_key), 20, ui::kCream)});
    if (!held)
        return cell;
    const auto caption =
        cell->place(ui::anchored(ui::label(text("crossLevel"_key), 20, kYellow), anchor::kBottomRight), {262, 8});
    // The caption is anchored at its right edge, so its x less its width is its left edge, and the
    // number ends there. A caption 30 wide at 262 puts the number's right edge at 232, whatever
    // the text's length in each language.
    cell->place(ui::anchored(ui::label(format("%d", bet.championLevel), 20, kYellow), anchor::kBottomRight),
                {caption->position().x - caption->contentSize().width, 8}, {}, 16);
    return cell;
}

// Only sends the request. The odds and bets on the right are refilled when the notice for this
// stage arrives.
void CrossGuess::stageChosen(int stage) {
    contest().sendUpdateGuess(stage);
}

void CrossGuess::initRight() {
    // The inner panel keeps 5 free at the left, right and top, and 35 at the bottom, where the
    // description line stands.
    const Rect inner(rightPanel().right() - 5 - (rightPanel().width - 10), rightPanel().y + 35, rightPanel().width - 10,
                     rightPanel().height - 40);
    const float middle = inner.centre().x;
    place(ui::anchored(ui::background(13, inner.size()), anchor::kBottomLeft), inner.origin());
    place(ui::label(text("crossGuessDesc"_key), 20, ui::kInk), {middle, rightPanel().y + 18});

    const Size boxSize{inner.width - 20, 295};
    const Rect box(middle - boxSize.width / 2, inner.top() - 5 - boxSize.height, boxSize.width, boxSize.height);
    place(ui::anchored(ui::background(22, boxSize), anchor::kBottomLeft), box.origin());
    place(ui::sprite("ui_cross_bet_wen.png"), box.centre());
    place(ui::shrunkToWidth(ui::caption(text("crossGuessExplain"_key), 24, kYellow), box.width - 44),
          {middle, box.top() - 22});
    place(ui::caption(text("crossGuessGoldBetDesc"_key), 20, ui::kCream), {middle, box.top() - 60});

    const float oddsX = box.x + 20, betX = middle + 20, loseY = box.top() - 128;
    for (const auto& [side, y] : {std::pair{BetSide::ChampionLoses, loseY}, {BetSide::ChampionKeeps, loseY + 23}}) {
        m_odds[indexOf(side)] = place(ui::anchored(ui::label("", 20, ui::kInk), anchor::kLeft), {oddsX, y});
        m_bets[indexOf(side)] = place(ui::anchored(ui::label("", 20, ui::kInk), anchor::kLeft), {betX, y});
    }
    place(ui::sprite("ui_cross_bet_line.png"), {middle, loseY - 20});

    m_rightMenu = addChild(make<Menu>(TouchPriority::kContestMenus), 1, 3);
    const std::tuple<BetSide, TextKey, Color, float> sides[] = {
        {BetSide::ChampionKeeps, "crossGuessCan"_key, ui::kCream, middle - 105},
        {BetSide::ChampionLoses, "crossGuessCant"_key, kYellow, middle + 105}};
    for (const auto& [side, caption, color, x] : sides) {
        const auto button =
            m_rightMenu->place(ui::button("ui_cross_bet_button.png", [this, side] { chooseSide(side); }),
                               {x, box.y + 70}, {}, side == BetSide::ChampionKeeps ? 10 : 11);
        ui::shrunkToWidth(ui::addCaption(*button, text(caption), 40, color), button->contentSize().width - 16);
        m_sideMarks[indexOf(side)] =
            button->place(ui::anchored(ui::sprite("ui_cross_bet_select.png"), anchor::kTopRight),
                          Vec2(button->contentSize().width, button->contentSize().height) - Vec2(4, 4), 1, 12);
    }
    // Needs both marks in place: it shows the one for the current side and hides the other.
    chooseSide(m_side);
    const float buttonsY = inner.y + 10;
    m_rightMenu->place(ui::anchored(ui::standardButton(text("crossGuessMoney"_key, "money"),
                                                       [this] { showBetFrame(BetCurrency::Money); }),
                                    anchor::kBottomRight),
                       {middle - 20, buttonsY}, {}, 4);
    m_rightMenu->place(ui::anchored(ui::standardButton(text("crossGuessGold"_key, "gold"),
                                                       [this] { showBetFrame(BetCurrency::Gold); }),
                                    anchor::kBottomLeft),
                       {middle + 20, buttonsY}, {}, 5);
    updateRight();
}

void CrossGuess::updateRight() {
    const SCrossGuessInfo bet = contest().betOf(selectedStage());
    m_odds[indexOf(BetSide::ChampionLoses)]->ChangeText(oddsText("crossGuessLoseOdds"_key, bet.loseOdds));
    m_odds[indexOf(BetSide::ChampionKeeps)]->ChangeText(oddsText("crossGuessWinOdds"_key, bet.winOdds));
    for (const BetSide side : {BetSide::ChampionKeeps, BetSide::ChampionLoses})
        m_bets[indexOf(side)]->ChangeText(betText(bet, side));
}

void CrossGuess::chooseSide(BetSide side) {
    m_side = side;
    m_sideMarks[indexOf(BetSide::ChampionKeeps)]->setVisible(side == BetSide::ChampionKeeps);
    m_sideMarks[indexOf(BetSide::ChampionLoses)]->setVisible(side == BetSide::ChampionLoses);
}

bool CrossGuess::isBettingOpen() {
    if (!contest().battlePhase)
        return true;
    globalUi().showSimpleTextToastByConfigTxt("crossGuessEnd"_key, kRed);
    return false;
}

// Refuses once betting has closed or while the stage has no champion, and does so before anything
// is locked or built. After that the amount starts again at 1, so a figure left from an earlier
// frame isn't carried over.
void CrossGuess::showBetFrame(BetCurrency currency) {
    if (!isBettingOpen())
        return;
    if (contest().betOf(selectedStage()).championLevel == 0) {
        globalUi().showSimpleTextToastByConfigTxt("crossGuessNoChampion"_key, kRed);
        return;
    }
    m_amount = 1;
    m_currency = currency;
    lockButton();

    const Vec2 centre = kDesignSize.centre();
    m_betFrame = addChild(make<Node>(), kFrameZ, 19);
    m_betFrame->addChild(ImageResource::createDefaultBGWithSize({325, 195}));
    m_betFrame->place(ui::background(14, {310, 158}), centre - Vec2(0, 10));
    const TextKey desc = currency == BetCurrency::Money ? "crossGuessMoneyDesc"_key : "crossGuessGoldDesc"_key;
    m_betFrame->place(ui::anchored(ui::shrunkToWidth(ui::label(text(desc), 20, ui::kInk), 300), anchor::kLeft),
                      centre + Vec2(-150, 55));
    const Vec2 amountAt = centre - Vec2(25, 0);
    m_betFrame->place(ui::sprite("ui_cross_bet_bg.png"), amountAt);
    m_amountLabel = m_betFrame->place(ui::label(format("%d", m_amount), 20, ui::kInk), amountAt, 1, 21);

    // Shares its touch priority with m_rightMenu, which lockButton has already disabled.
    const auto menu = m_betFrame->addChild(make<Menu>(TouchPriority::kContestMenus), 1);
    // Builds a button callback for one kind of step. The kind is captured by value because the
    // callback outlives this call.
    const auto step = [this](AmountStep how) { return [this, how] { updateBet(how); }; };
    menu->place(ui::anchored(ui::button("ui_cross_reduce_button.png", step(AmountStep::Less)), anchor::kRight),
                amountAt - Vec2(70, 0), {}, 22);
    const auto plus =
        menu->place(ui::anchored(ui::button("ui_cross_add_button.png", step(AmountStep::More)), anchor::kLeft),
                    amountAt + Vec2(70, 0), {}, 23);
    // The plus button is anchored at its left edge, so its x plus its width is its right edge, and
    // this button starts 10 beyond it.
    menu->place(ui::anchored(ui::button("ui_cross_max_button.png", step(AmountStep::Most)), anchor::kLeft),
                plus->position() + Vec2(plus->contentSize().width + 10, 0), {}, 24);
    menu->place(
        ui::anchored(ui::standardButton(text("crossGuessEnterBet"_key, "bet"), [this] { sendBet(); }), anchor::kRight),
        centre + Vec2(-10, -60), {}, 25);
    menu->place(
        ui::anchored(ui::standardButton(text("Cmn_CANCEL"_key, "cancel"), [this] { closeBetFrame(); }), anchor::kLeft),
        centre + Vec2(10, -60), {}, 20);
}

void CrossGuess::updateBet(AmountStep step) {
    // The phase can change while the frame is open, hence the check at each press. The label is
    // null whenever no frame is open.
    if (!isBettingOpen() || !m_amountLabel)
        return;
    const GamePlayNetController& player = playerState();
    // The maximum is worked out anew at each press from the player's present money and gold, so a
    // balance that changes while the frame is open is taken into account.
    m_amount = stepAmount(step, m_amount, betMaximum(m_currency, player.getMoney(), player.getGold()));
    m_amountLabel->ChangeText(format("%d", m_amount));
}

void CrossGuess::sendBet() {
    // When betting has closed meanwhile, the frame stays open and its cancel button is the way
    // out.
    if (!isBettingOpen())
        return;
    // The stage and side are read only now. They still match what the player saw on opening the
    // frame, because their buttons were locked all along.
    contest().sendGuessBet(selectedStage(), m_side, m_currency, m_amount);
    closeBetFrame();
}

// Shared by sending and cancelling. Clearing m_amountLabel matters as much as removing the frame,
// since updateBet takes it as the sign that a frame is open.
void CrossGuess::closeBetFrame() {
    if (m_betFrame)
        m_betFrame->removeFromParent();
    m_betFrame = nullptr;
    m_amountLabel = nullptr;
    unlockButton();
}

// Each call must be matched by unlockButton, which closeBetFrame makes on both ways out; otherwise
// the panel would stay dead.
void CrossGuess::lockButton() {
    m_rightMenu->setEnabled(false);
    stages().setTouchEnabled(false);
}

void CrossGuess::unlockButton() {
    m_rightMenu->setEnabled(true);
    stages().setTouchEnabled(true);
}

} // namespace game
