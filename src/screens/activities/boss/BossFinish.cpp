/*
 * Shows what the world boss brought the player and closes the episode. The constructor first
 * switches off entry, automatic battle and any pending attack in the shared `WorldBossState`, then
 * picks one of two layouts by the outcome. Both layouts are made of rows that meet at the middle
 * of the screen, and both finish with a button that runs `end`. That method asks for the way out
 * of the boss's city, clears the stored result and removes the panel.
 */
#include "screens/activities/boss/BossFinish.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "ui/TouchPriorities.h"

namespace game {

using protocol::SBossBattleResult;

namespace {

constexpr float kMiddle = kDesignSize.width / 2;
constexpr int kFontSize = 18;
// Centred across the screen, with two fifths of the spare height below it: on a screen 480 high,
// the 125 to spare would put its lower edge at 50.
constexpr Rect kScroll{{kMiddle - 335 / 2.0f, (kDesignSize.height - 355) * 0.4f}, {335, 355}};
constexpr Color kTitle{52, 20, 7};
/// These ranks get more than gold, so no amount is named for them.
constexpr int kLastTopRank = 5;

// Rank 5 gives only the rank's words, while rank 6 also gets its amount of gold.
std::string rankAwardOf(const SBossBattleResult& result) {
    const std::string rank =
        format("%s%d%s", text("bossRankAwardDi"_key), result.myRank, text("bossRankAwardMint"_key));
    return result.myRank > kLastTopRank ? format("%s%d%s", rank, result.rankGold, text("Cmn_Gold"_key)) : rank;
}

} // namespace

BossFinish::BossFinish() : Panel(TouchPriority::kBossResult, TouchPriority::kBossResult - 1) {
    WorldBossState& state = battleController().worldBoss;
    // `BossTimer::finish` attacks again while `autoBattle` is set, and `BossHud::exitBoss` refuses
    // to leave while `attackPending` is. Both must therefore be off before the timer is cleared or
    // `end` asks to leave.
    state.canEnter = state.autoBattle = state.attackPending = false;
    if (state.result.outcome == SBossBattleResult::Outcome::Killed)
        buildKill(state.result);
    else
        buildTimeOut(state.result);
}

// Heights are fixed, 25 apart from 320 down. An empty value makes a row a heading for the figures
// below it.
void BossFinish::buildKill(const SBossBattleResult& result) {
    addChild(ui::scroll(kScroll));
    place(ui::caption(text("bossKillAward"_key), 25, kTitle), {kMiddle, 345});
    addRow(320, text("bossRankAward"_key), rankAwardOf(result));
    addRow(295, text("bossHurtAward"_key), "");
    addFigureRow(270, text("bossMoney"_key, "Money"), result.damageMoney);
    addFigureRow(245, text("bossExp"_key, "exp"), result.damageExperience);

    const bool isKiller = result.killerDbId == playerState().getMainPlayerDBID();
    if (isKiller) {
        place(ui::anchored(ui::sprite("ui_shijieboss_zuizhongjisha.png"), anchor::kBottomRight),
              {kScroll.right(), kScroll.y});
        addRow(220, text("bossKillEnd"_key), "");
        addFigureRow(195, text("bossAwardMoney"_key, "Money"), result.killMoney);
        addFigureRow(170, text("bossAwardExp"_key, "exp"), result.killExperience);
    }
    // The killer's three extra rows take 220, 195 and 170, which pushes the last row to 145. For
    // anyone else it moves up to 220. The button keeps 75 below it, at 70 or at 145.
    const float lastRow = isKiller ? 145 : 220;
    addRow(lastRow, text("bossKillRole"_key), result.killerName);
    addButton(ui::anchored(ui::greyingButton(
                               text("bossGetAward"_key), [this] { end(); }, kFontSize),
                           anchor::kBottom),
              {kMiddle, lastRow - 75});
}

// Rows are set from the middle of the screen, 24 apart. Nobody struck the last blow here, so only
// the awards for damage are listed.
void BossFinish::buildTimeOut(const SBossBattleResult& result) {
    const float y = kDesignSize.height / 2;
    place(ui::sprite("texture/other/ui_shijieboss_dikuang.png"), kDesignSize.centre());
    place(ui::caption(text("bossTimeOut"_key), kFontSize, ui::kCream), {kMiddle, y + 66});
    addRow(y + 34, text("bossHurtAward"_key), "", ui::kCream);
    addFigureRow(y + 10, text("bossMoney"_key, "Money"), result.damageMoney, ui::kCream);
    addFigureRow(y - 14, text("bossExp"_key, "exp"), result.damageExperience, ui::kCream);
    addButton(ui::greyingButton(
                  text("Cmn_OK"_key), [this] { end(); }, kFontSize),
              {kMiddle, y - 58});
}

void BossFinish::addRow(float y, std::string_view caption, std::string_view value, Color color) {
    placeRow(y, caption, color, value, color);
}

void BossFinish::addFigureRow(float y, std::string_view caption, uint32_t figure, Color color) {
    placeRow(y, caption, color, std::to_string(figure), ui::kGold);
}

// Each half of the scroll holds its words, shrunk if they are longer.
void BossFinish::placeRow(float y, std::string_view caption, Color color, std::string_view value, Color valueColor) {
    // Half of 335 less 16 leaves 151.5 for each side. The time-out layout has another background
    // but keeps the same limit.
    constexpr float kRoom = kScroll.width / 2 - 16;
    place(ui::anchored(ui::shrunkToWidth(ui::caption(caption, kFontSize, color), kRoom), anchor::kRight), {kMiddle, y});
    if (!value.empty())
        place(ui::anchored(ui::shrunkToWidth(ui::caption(value, kFontSize, valueColor), kRoom), anchor::kLeft),
              {kMiddle, y});
}

void BossFinish::end() {
    if (battleController().isInBossCity())
        post(notify::kBossExit);
    // `BossPanels::showBossCdtime` opens this panel again for as long as a result is stored.
    battleController().worldBoss.result = {};
    post(notify::kHideBossButton);
    // Comes last, since the panel may be destroyed once its parent lets go of it.
    removeFromParent();
}

} // namespace game
