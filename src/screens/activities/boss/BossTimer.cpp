/*
 * Counts down the revival time kept in the shared state and offers to shorten it. The bar goes
 * through `finish`, whether the time runs out or `BossPanels` clears it, and that is also where an
 * automatic attack is sent.
 */
#include "screens/activities/boss/BossTimer.h"

#include "app/Notify.h"
#include "features/battle/BattleController.h"
#include "ui/dialogs/DialogUtil.h"

namespace game {

namespace {

constexpr int kReviveDialog = 102;
constexpr float kGap = 10;

int secondsLeft() {
    // Drops the fraction, so 4.9 seconds show as 4.
    return static_cast<int>(battleController().worldBoss.reviveCooldown);
}

std::string countdownOf(int seconds) {
    return format("%ds %s", seconds, text("bossLaterRevie"_key));
}

} // namespace

BossTimer::BossTimer() : m_seconds(secondsLeft()) {
    const Vec2 centre = kDesignSize.at({0.5f, 0.72f});
    place(ui::sprite("ui_shijieboss_tiao.png"), centre);
    m_countdown = place(ui::caption(countdownOf(m_seconds), 18), centre);
    const Vec2 aside{m_countdown->contentSize().width / 2 + kGap, 0};
    place(ui::anchored(ui::caption(text("bossDeading"_key), 18, ui::kGold), anchor::kRight), centre - aside);
    const auto revive = ui::anchored(ui::button("main_accelerate.png", [this] { showPrompt(); }), anchor::kLeft);
    revive->setScale({1.2f, 1});
    addChild(make<Menu>())->place(revive, centre + aside);
    listen(notify::kUpdateBossCdTime, [this] { updateTime(); });
}

void BossTimer::updateTime() {
    // Tests the exact cooldown, not the whole seconds shown, so the bar stays through the last
    // fraction of a second at 0.
    if (battleController().worldBoss.reviveCooldown <= 0)
        finish();
    else if (std::exchange(m_seconds, secondsLeft()) != secondsLeft())
        m_countdown->ChangeText(countdownOf(m_seconds));
}

void BossTimer::finish() {
    if (BattleController& battle = battleController(); battle.worldBoss.autoBattle && battle.isInBossCity())
        battle.worldBoss.sendAutoBossBattle();
    removeFromParent();
}

// Agreeing only sends the request; the bar stays until the cooldown ends or a notice clears it.
void BossTimer::showPrompt() {
    DialogUtil::ShowDialogOKCancel(kReviveDialog, "bossRevive"_key, *this,
                                   onOk([] { battleController().worldBoss.sendClearCdTime(); }));
}

} // namespace game
