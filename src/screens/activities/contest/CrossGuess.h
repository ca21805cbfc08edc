// Betting in the cross-server contest: the stages on the left, and on the right the chosen one's odds, the player's bet
// and the buttons that open the frame in which an amount is bet.
#pragma once

#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "features/battle/ContestRules.h"
#include "screens/activities/contest/StageWindow.h"
#include "ui/text/TextViewFT.h"

namespace game {

class CrossGuess final : public StageWindow {
public:
    CrossGuess();

private:
    Ptr<TableCell> stageCell(TableView& table, int stage) const override;
    void stageChosen(int stage) override;
    void initRight();
    void updateRight();
    void chooseSide(protocol::BetSide side);

    void showBetFrame(protocol::BetCurrency currency);
    void updateBet(ContestRules::AmountStep step);
    void sendBet();
    void closeBetFrame();
    /// The side, bet and stage buttons, while the bet frame is open: its stage and currency must not change under it.
    void lockButton();
    void unlockButton();
    /// False, with the toast that says so, once betting has closed.
    static bool isBettingOpen();

    Ptr<Menu> m_rightMenu;
    std::array<Ptr<TextViewFT>, 2> m_odds, m_bets;
    std::array<Ptr<Node>, 2> m_sideMarks;
    Ptr<Node> m_betFrame;
    Ptr<TextViewFT> m_amountLabel;
    uint32_t m_amount = 1;
    protocol::BetSide m_side = protocol::BetSide::ChampionKeeps;
    protocol::BetCurrency m_currency = protocol::BetCurrency::Money;
};

} // namespace game
