/*
 * Builds the display for the boss's city and keeps it in step with the battle. Nearly everything
 * shown is read from the shared `WorldBossState`; notices say when to read it again, and the one
 * for hit points also carries the damage to show. The portrait is built first, because it sets the
 * frame by which the auto-battle box and the hit-point bar are placed. The box switches
 * `autoBattle`, which `BossTimer` reads when a revival countdown ends. Leaving switches it off
 * again before the timer is told to go.
 */
#include "screens/activities/boss/BossHud.h"

#include "app/Notify.h"
#include "app/text/Words.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Clock.h"
#include "features/battle/BattleController.h"
#include "features/shop/VIPTips.h"
#include "screens/activities/boss/BossRankPanel.h"
#include "screens/battle/effects/Buff.h"
#include "ui/GlobalUIController.h"
#include "ui/TouchPriorities.h"

namespace game {

namespace {

constexpr uint32_t kAutoBattleVipLevel = 3;
/// Asks the server for whichever city the player came from.
constexpr int kPreviousCity = std::numeric_limits<int32_t>::max();
/// The frame's top left corner; the name plate, the auto-battle box and the hit-point bar are set by its edges.
constexpr Vec2 kFrameCorner{230, kDesignSize.height - 35};

WorldBossState& state() {
    return battleController().worldBoss;
}

} // namespace

// The menu has to exist before the parts that put buttons in it, and the rank panel before the
// first `updateBossRank`.
BossHud::BossHud() : m_menu(addChild(make<Menu>(TouchPriority::kBossHud), 2)) {
    m_menu->place(ui::anchored(ui::button("main_back_0.png", [this] { exitBoss(); }), anchor::kTopRight),
                  kDesignSize.at({1, 1}));
    buildPortrait();
    buildAutoBattleBox();
    buildHpBar();
    m_doubled = place(ui::anchored(ui::label("", 18, kGreen), anchor::kRight), {kDesignSize.width, 400});
    // The ranking can arrive while the city still loads.
    m_ranks = addChild(make<BossRankPanel>(TouchPriority::kBossHud), 2);
    updateBossRank();

    listen(notify::kBossExit, [this] { exitBoss(); });
    listen(notify::kUpdateBossHp, [this](const IntPayload& damage) { updateBossHp(damage.value); });
    listen(notify::kUpdateBossRank, [this] { updateBossRank(); });
    listen(notify::kUpdateBossDoubleTime, [this] { updateBossDouble(); });
}

void BossHud::buildPortrait() {
    const auto frame =
        place(ui::anchored(ui::sprite("ui_shijieboss_yuanjiaojuqing.png"), anchor::kTopLeft), kFrameCorner);
    // The sprite hangs from its top left corner, but a `Rect` starts at the bottom left, so the
    // height is taken off to let `right()` and `top()` give the true edges.
    m_frame = {{kFrameCorner.x, kFrameCorner.y - frame->contentSize().height}, frame->contentSize()};
    place(ui::anchored(ui::sprite("ui_shijieboss_head_0.png"), anchor::kTop), {kFrameCorner.x, kDesignSize.height}, 1);
    const auto plate = place(ui::anchored(ui::sprite("ui_shijieboss_mingzikuang.png"), anchor::kTopLeft),
                             {kFrameCorner.x + 15, kFrameCorner.y});
    const Size room = plate->contentSize();
    // The name starts 28 from the plate's left edge, so taking 34 off the width leaves at least 6
    // free on the right.
    const auto name = ui::shrunkToWidth(ui::label(text("battleHeroName"_key) + state().boss.name, 18), room.width - 34);
    plate->place(ui::anchored(name, anchor::kLeft), {28, room.height / 2});
}

void BossHud::buildAutoBattleBox() {
    const auto label = ui::label(text("bossAutoBattle"_key), 16);
    // Worked out from the right: the label ends 3 inside the frame, and the box ends where the
    // label starts. A longer translation thus pushes the box to the left.
    const Vec2 start{m_frame.right() - 3 - label->contentSize().width, m_frame.top() - 15};
    place(ui::anchored(label, anchor::kLeft), start);
    const auto box = ui::button("main_check_box_0_off.png", [this] { askForAutoBattle(); });
    m_menu->place(ui::anchored(box, anchor::kRight), start);
    m_checkMark = box->place(ui::anchored(ui::sprite("main_check_box_0_on.png"), anchor::kBottom),
                             {box->contentSize().width / 2, 0});
    m_autoBattling = place(ui::caption(text("bossAutoBattling"_key), 18, ui::kCream),
                           {kDesignSize.width / 2, kDesignSize.height - 20});
    // The choice lives in the shared state, so a newly built display must show it as it stands and
    // not assume it is off.
    m_checkMark->setVisible(state().autoBattle);
    m_autoBattling->setVisible(state().autoBattle);
}

void BossHud::buildHpBar() {
    const Vec2 corner{m_frame.x + 30, m_frame.y};
    const auto track = place(ui::anchored(ui::sprite("ui_shijieboss_xuetiaodi.png"), anchor::kTopLeft), corner);
    // Anchored at its left edge, as the track is, so that scaling its width in `showHp` empties it
    // from the right.
    m_hpBar = place(ui::anchored(ui::sprite("ui_shijieboss_xuetiao.png"), anchor::kTopLeft), corner);
    const Size size = track->contentSize();
    m_hp = place(ui::label("", 18), {corner.x + size.width / 2, corner.y - size.height / 2});
    showHp();
}

void BossHud::showHp() {
    const protocol::SWorldBossInfo& boss = state().boss;
    // The last tenth is kept secret, so that nobody can wait for the killing blow.
    const bool isSecret = int64_t{boss.hp} * 10 < boss.fullHp;
    const float share = boss.fullHp > 0 ? static_cast<float>(boss.hp) / static_cast<float>(boss.fullHp) : 0;
    m_hpBar->setScale({isSecret ? 1 : std::min(share, 1.0f), 1});
    m_hp->ChangeText(isSecret ? text("bossWillDead"_key) : format("%d/%d", boss.hp, boss.fullHp));
}

void BossHud::updateBossHp(int damage) {
    showHp();
    // No damage means a plain refresh, without a flying number. A seated player doesn't get one
    // either.
    if (damage != 0 && !playerState().idle.seated)
        place(Buff::createFlyWord(Buff::kDamageNumber, damage), m_hp->position(), 3)->flyWord();
    updateBossRank();
}

void BossHud::updateBossRank() {
    m_ranks->show(state().ranking, state().boss.fullHp);
}

void BossHud::updateBossDouble() {
    const float left = state().doubleRewardCountdown;
    m_doubled->setVisible(left > 0);
    // The text is set only when the whole second changes, however often the notice comes. The
    // stored value starts at -1, so the first call writes it.
    if (const int seconds = engine::wholeSeconds(left); std::exchange(m_doubledSeconds, seconds) != seconds)
        m_doubled->ChangeText(labelled(text("bossDouble"_key), format("%ds", seconds)));
}

// The first condition that fails picks the message: the battle must have opened and not ended,
// then the VIP level must suffice, then it must not have expired. The box changes only if all of
// them hold. Level 3 itself is enough.
void BossHud::askForAutoBattle() {
    if (state().openCountdown > WorldBossState::kOpen)
        globalUi().showSimpleTextToastByConfigTxt("bossUnstart"_key, kRed);
    else if (state().openCountdown == 0)
        globalUi().showSimpleTextToastByConfigTxt("bossBattleEnd"_key, kRed);
    else if (playerState().vip.level < kAutoBattleVipLevel)
        VIPTips::showVIPSpecifiedTip(kAutoBattleVipLevel, "VIP_NoPowerTip"_key);
    else if (playerState().isVipOutOfTime())
        VIPTips::showVIPTimeOverTipWithoutJudge();
    else
        updateCheckbox();
}

void BossHud::updateCheckbox() {
    const bool on = state().autoBattle = !state().autoBattle;
    m_checkMark->setVisible(on);
    m_autoBattling->setVisible(on);
    // While the player waits for revival no attack is sent from here; `BossTimer::finish` sends it
    // when the wait is over.
    if (on && state().reviveCooldown <= 0)
        state().sendAutoBossBattle();
}

void BossHud::exitBoss() {
    // An attack still under way blocks leaving. `BossPanels::createBossBattle` lifts this if its
    // replay can't start, and `BossFinish` lifts it when the battle is over.
    if (state().attackPending)
        return;
    // One request to leave is enough; the panel goes with the city.
    m_menu->setEnabled(false);
    // Must come before the notice below: that one makes the timer finish, and with `autoBattle`
    // still on it would send another attack.
    state().autoBattle = false;
    post(notify::kUpdateBossClearCdTime);
    playerState().gameChangeCityRequest(kPreviousCity);
}

} // namespace game
