/*
 * Answers the world boss's notices by opening and closing the revival timer and the result panel,
 * and by starting the replay of an attack. Tags keep it to one of each, and a stored result takes
 * precedence over the timer. The timer and the result remove themselves, so they are looked up by
 * tag each time and no pointer is kept.
 */
#include "screens/activities/boss/BossPanels.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "screens/activities/boss/BossFinish.h"
#include "screens/activities/boss/BossTimer.h"
#include "screens/battle/replay/Battle.h"

namespace game {

namespace {

constexpr int kTimerTag = 1, kResultTag = 2;

} // namespace

BossPanels::BossPanels() {
    listen(notify::kUpdateBossShowCdTime, [this] { showBossCdtime(); });
    listen(notify::kUpdateBossClearCdTime, [this](const Payload* payload) {
        const auto* cause = dynamic_cast<const IntPayload*>(payload);
        // The notice may come without a payload, in which case the cast gives null. Only a paid
        // revival sets the cooldown to zero; otherwise its remaining time stands.
        if (cause && cause->value == WorldBossState::kRevivedForGold)
            battleController().worldBoss.reviveCooldown = 0;
        clearBossCdtime();
    });
    listen(notify::kShowBossResult, [this] { showBossResult(); });
    listen(notify::kCreateBossBattle, [] { createBossBattle(); });
}

void BossPanels::showBossCdtime() {
    const BattleController& battle = battleController();
    if (!battle.isInBossCity())
        return;
    if (battle.worldBoss.hasResult())
        showBossResult();
    else if (battle.worldBoss.reviveCooldown > 0 && !childByTag(kTimerTag))
        addChild(make<BossTimer>(), 0, kTimerTag);
}

void BossPanels::clearBossCdtime() {
    if (Node* timer = childByTag(kTimerTag))
        static_cast<BossTimer*>(timer)->finish();
}

void BossPanels::showBossResult() {
    if (childByTag(kResultTag))
        return;
    playerState().changingCity = false;
    // The panel ends the automatic battle, so the timer goes without one more attack.
    addChild(make<BossFinish>(), 0, kResultTag);
    clearBossCdtime();
}

void BossPanels::createBossBattle() {
    BattleController& battle = battleController();
    battle.script.enemyName = battle.worldBoss.boss.name;
    // Without a replay the attack counts as over at once, and the notice brings up the timer or
    // the result.
    if (!Battle::push(Battle::createBoss())) {
        battle.worldBoss.attackPending = false;
        return post(notify::kUpdateBossShowCdTime);
    }
    post(notify::kHideMainScene);
    post(notify::kHideChat);
}

} // namespace game
