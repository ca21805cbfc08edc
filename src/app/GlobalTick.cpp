/*
 * Carries out, once a tick, the requests that other code leaves in the shared instance: a return
 * to the first scene, a queued scene switch and the money tree's count-down. Requests are stored
 * as flags or an optional value and stay until a tick has finished them, which may take several
 * ticks. Other layers are reached through the wiring, whose functions are tested before use, and
 * through posted notifications.
 */
#include "app/GlobalTick.h"

#include "app/Notify.h"
#include "app/host/GlThread.h"
#include "app/settings/SafeAccountInfor.h"
#include "engine/actions/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace game {
namespace {

constexpr float kHomeTransitionSeconds = 0.3f;
// Longer than the 0.3 s fade, so the name is refreshed after the transition's time has passed.
constexpr float kAccountRefreshDelay = 0.4f;
/// The money tree can be shaken again while fewer minutes than this remain.
constexpr int kMoneyTreeBlockedMinutes = 30;

// Ids 0 and 16 open the same screen. An id that is not listed posts nothing.
constexpr std::pair<int, notify::Name> kScreenOpeners[] = {{0, notify::kOpenCharacter},
                                                           {15, notify::kOpenEquip},
                                                           {16, notify::kOpenCharacter},
                                                           {17, notify::kOpenEmbattle},
                                                           {18, notify::kOpenHoroscope}};

} // namespace

GlobalTick& GlobalTick::sharedGlobalTick() {
    static GlobalTick instance;
    return instance;
}

void GlobalTick::tick(float dt) {
    // Posted calls run first, so a request that one of them makes is taken up in the same tick.
    GlThread::runPosted();
    step_back_to_home();
    step_safe_switch_scene();
    if (moneyTreeRunning && wiring.tickMoneyTree)
        wiring.tickMoneyTree(dt);
}

void GlobalTick::resetIfLoggedIn() const {
    if (loggedIn && wiring.resetAfterLogout)
        wiring.resetAfterLogout();
}

void GlobalTick::step_back_to_home() {
    if (!m_backHome)
        return;
    auto& director = Director::instance();
    Ptr<Scene> home;
    if (director.GetSceneCount() > 1) {
        // The request stays set after this, so a later tick finds one scene left and replaces it
        // with a fresh home scene.
        director.SafePopToRootScene();
    } else if (wiring.makeHomeScene) {
        home = wiring.makeHomeScene();
        // A nonzero result keeps the request, and the next tick tries again with a new scene.
        m_backHome = director.SafeReplaceScene(home, Transition::fadeDown(kHomeTransitionSeconds)) != 0;
    }
    // Cleared once, even if the return takes more ticks. With two scenes open, the first tick pops
    // and clears the account with no new scene at hand, and the home scene is made afterwards.
    if (std::exchange(m_clearAccount, false))
        clearAccount(home.get());
}

void GlobalTick::clearAccount(Scene* newHome) {
    SafeAccountInfor::setAccountName("");
    SafeAccountInfor::setAccount("");
    SafeAccountInfor::setPassword("");
    // That scene has already read the old account.
    if (newHome)
        newHome->runAction(action::sequence(
            {action::delay(kAccountRefreshDelay), action::call([] { post(notify::kUpdateAccountName); })}));
    // Must come before the flag is lowered, since the reset is skipped when loggedIn is false.
    resetIfLoggedIn();
    loggedIn = false;
}

void GlobalTick::step_safe_switch_scene() {
    if (!m_switch)
        return;
    // With scenesToPop at 2, two ticks pop a scene each and the third posts the notification.
    if (m_switch->scenesToPop > 0) {
        Director::instance().SafePopScene();
        --m_switch->scenesToPop;
        return;
    }
    // The request is emptied before posting, so a new one made in response is not lost.
    const int wanted = std::exchange(m_switch, std::nullopt)->screenId;
    for (const auto& [screenId, notification] : kScreenOpeners)
        if (screenId == wanted)
            post(notification);
}

void GlobalTick::countDownMoneyTree(uint16_t& minutes, uint16_t& seconds, float dt) {
    if (minutes == 0 && seconds == 0)
        return;
    // Whole seconds are taken out and the rest is carried over: three ticks of 0.4 s make 1.2, so
    // one second passes and 0.2 stays.
    m_moneyTreeFraction += dt;
    const int passed = static_cast<int>(m_moneyTreeFraction);
    if (passed == 0)
        return;
    m_moneyTreeFraction -= static_cast<float>(passed);

    const bool wasBlocked = minutes >= kMoneyTreeBlockedMinutes;
    int minutesLeft = minutes - passed / 60, secondsLeft = seconds - passed % 60;
    // One borrowed minute is always enough, as at most 59 seconds were subtracted. 5:01 less 1 s
    // becomes 4:60, and 5:03 less 65 s goes through 4 and -2 to 3:58.
    if (secondsLeft <= 0) {
        secondsLeft += 60;
        --minutesLeft;
    }
    // 0:01 less 1 s borrows a minute that is not there, which ends the count-down at 0:00.
    if (minutesLeft < 0) {
        minutesLeft = secondsLeft = 0;
        m_moneyTreeFraction = 0;
    }
    minutes = static_cast<uint16_t>(minutesLeft);
    seconds = static_cast<uint16_t>(secondsLeft);
    // Posted only on the step that crosses the limit, as from 30:01 to 29:60, and not on later
    // ones.
    if (wasBlocked && minutes < kMoneyTreeBlockedMinutes)
        post(notify::kMoneyTree);
}

} // namespace game
