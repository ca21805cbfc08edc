/*
 * Shows the player's bonuses against the world boss and sells more of them for money or gold. Each
 * button compares what the player owns with the present cost and either says what is short or
 * sends a request. Nothing is changed on the spot: the figures are read again from the shared
 * `BossInspiration` when a notice reports an update.
 */
#include "screens/activities/boss/InspirePanel.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"

namespace game {

namespace {

constexpr int kFontSize = 18;

/// Says what is short instead, when the player owns less than the cost.
void inspire(uint32_t owned, uint32_t cost, TextKey shortage, void (WorldBossState::*send)()) {
    // Owning exactly the cost is enough. Nothing is deducted here.
    if (owned < cost)
        globalUi().showSimpleTextToastByConfigTxt(shortage, kRed);
    else
        (battleController().worldBoss.*send)();
}

void inspireForMoney() {
    // The cost is read at the press, so it is the current one even if it has risen since the panel
    // was built.
    inspire(playerState().getMoney(), battleController().worldBoss.inspiration.moneyCost(),
            "recruitMoneyIsNotEnough"_key, &WorldBossState::sendMoneyInspire);
}

void inspireForGold() {
    inspire(playerState().getGold(), battleController().worldBoss.inspiration.goldCost(), "Cmn_NotEnough_Gold"_key,
            &WorldBossState::sendGoldInspire);
}

/// Gives the label of its cost.
Ptr<TextViewFT> dressOffer(MenuItem& button, std::string_view icon, TextKey caption) {
    const Size size = button.contentSize();
    button.place(ui::sprite(icon), size.at({0.25, 0.5}));
    button.place(ui::anchored(ui::caption(text(caption), kFontSize), anchor::kTop), size.at(anchor::kBottom));
    // The label starts empty; the constructor has `updateInspire` fill it once both offers are
    // ready.
    return button.place(ui::caption("", kFontSize, ui::kCream), size.at({0.6, 0.5}));
}

std::string bonusText(TextKey name, uint32_t percent) {
    // The doubled sign prints a single one: 20 gives the name followed by `+20%`.
    return format("%s+%u%%", text(name), percent);
}

} // namespace

InspirePanel::InspirePanel(const Rect& area) {
    const float middle = area.centre().x;
    m_attack = place(ui::caption("", kFontSize, kGreen), {middle, area.top() - 30});
    m_critical = place(ui::caption("", kFontSize, kGreen), {middle, area.top() - 55});

    const auto menu = addChild(make<Menu>());
    // Anchored by their inner corners, 20 to either side of the middle, the buttons keep a gap of
    // 40 whatever their width.
    const auto forMoney = ui::anchored(ui::button("main_button_0_normal.png", inspireForMoney), anchor::kBottomRight);
    const auto forGold = ui::anchored(ui::button("main_button_0_normal.png", inspireForGold), anchor::kBottomLeft);
    m_moneyCost =
        dressOffer(*menu->place(forMoney, {middle - 20, area.y + 25}), "main_money_icon.png", "bossMoneyInspire"_key);
    m_goldCost =
        dressOffer(*menu->place(forGold, {middle + 20, area.y + 25}), "main_gold_icon.png", "bossGoldInspire"_key);

    listenOnStage(notify::kUpdateBossInspire, [this] { updateInspire(); });
    updateInspire();
}

// Writes all four labels, so they must exist before the first call.
void InspirePanel::updateInspire() {
    const BossInspiration& inspiration = battleController().worldBoss.inspiration;
    m_attack->ChangeText(bonusText("bossAddAct"_key, inspiration.attackBonus));
    m_critical->ChangeText(bonusText("bossAddCrit"_key, inspiration.criticalBonus));
    m_moneyCost->ChangeText(std::to_string(inspiration.moneyCost()));
    m_goldCost->ChangeText(std::to_string(inspiration.goldCost()));
}

} // namespace game
