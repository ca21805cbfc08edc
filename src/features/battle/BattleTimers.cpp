// The battle controller's count-downs, and the wait for the reply that lifts its request lock.
#include "app/Notify.h"
#include "engine/base/Notifications.h"
#include "features/battle/BattleController.h"
#include "net/time/CalendarTime.h"

#include <algorithm>

namespace game {

namespace {

// Together with the minutes below, the windows run from 14:05 to 14:15 and from 20:05 to 20:15,
// the end minute excluded.
constexpr std::array kDoubleRewardHours{14, 20};
constexpr int kDoubleRewardStartMinute = 5, kDoubleRewardEndMinute = 15;

/// Stops at 0. False when it was not running.
bool runDown(float& seconds, float dt) {
    if (seconds <= 0)
        return false;
    seconds = std::max(seconds - dt, 0.0f);
    // Also true on the step that reaches 0, so listeners get a last update: 0.3 left with a dt of
    // 0.5 gives 0 and true, and the next call gives false.
    return true;
}

void openDoubleRewardWindow(WorldBossState& boss, const CalendarTime& now) {
    const bool inWindow = std::ranges::count(kDoubleRewardHours, now.hour) > 0 &&
                          now.minute >= kDoubleRewardStartMinute && now.minute < kDoubleRewardEndMinute;
    // Starts with what is left of the window: at 14:05:30 that is 10 * 60 - 30 = 570 seconds. A
    // count-down already running is left alone.
    if (inWindow && boss.doubleRewardCountdown <= 0)
        boss.doubleRewardCountdown = static_cast<float>((kDoubleRewardEndMinute - now.minute) * 60 - now.second);
}

void runOpening(WorldBossState& boss, float dt, bool inBossCity) {
    if (boss.openCountdown <= WorldBossState::kOpen)
        return;
    boss.openCountdown = std::max(boss.openCountdown - dt, WorldBossState::kOpen);
    // The clamp above lands exactly on kOpen, which makes this equality reliable. Inside the boss
    // city time still runs, but nothing is posted.
    if (boss.openCountdown == WorldBossState::kOpen || inBossCity)
        return;
    // The exchange is evaluated only once early entry has begun, so the flag is not spent sooner
    // and the announcement goes out a single time while it stays set.
    if (boss.openCountdown <= WorldBossState::kEarlyEntrySeconds && !std::exchange(boss.entryAnnounced, true))
        post(notify::kBossCanInto);
    post(notify::kUpdateBossButton);
}

} // namespace

bool BattleController::takeRequestLock() {
    // Sets the flag and reads its old value in one step; a second caller gets false and does not
    // restart the wait.
    if (std::exchange(requestLock, true))
        return false;
    m_replyWait.begin([] { battleController().requestLock = false; });
    return true;
}

void BattleController::tick(float dt, const CalendarTime& now) {
    // Whichever reply lifts the lock has answered the wait.
    if (!requestLock)
        m_replyWait.end();
    // Opened before it is run down below, so a new window counts from this same frame.
    openDoubleRewardWindow(worldBoss, now);
    if (runDown(worldBoss.reviveCooldown, dt))
        post(notify::kUpdateBossCdTime);
    runOpening(worldBoss, dt, isInBossCity());
    // runDown must stay on the left of the &&: the time passes in every city, and only the
    // notification depends on being in the boss city.
    if (runDown(worldBoss.doubleRewardCountdown, dt) && isInBossCity())
        post(notify::kUpdateBossDoubleTime);
    if (runDown(sweep.cooldown, dt))
        post(notify::kUpdateSweepCdTime);
    if (runDown(arena.cooldown, dt))
        post(notify::kUpdateArenaBattleTime);
    if (runDown(arena.awardCountdown, dt))
        post(notify::kUpdateArenaAwardTime);
}

} // namespace game
