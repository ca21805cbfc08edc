// The per-frame work that belongs to no scene: the way back to the first scene, queued scene switches, the money tree.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/FrameHook.h"

#include <functional>
#include <optional>

namespace game {

/// Pops scenes, one a frame, and then asks for a screen by its function id.
struct SceneSwitchDefine {
    int scenesToPop = 1;
    int screenId = -1;
};

class GlobalTick final : public FrameHook {
public:
    /// The calls to later layers.
    struct Wiring {
        /// The first scene as it is returned to, with its data already loaded.
        std::function<Ptr<Scene>()> makeHomeScene;
        std::function<void()> resetAfterLogout;
        /// Hands the player's count-down to countDownMoneyTree().
        std::function<void(float dt)> tickMoneyTree;
    };

    static GlobalTick& sharedGlobalTick();

    Wiring wiring;
    /// Set once the game server has accepted the player.
    bool loggedIn = false;
    /// Set once the server has told the money tree's state.
    bool moneyTreeRunning = false;

    void backToHome() { m_backHome = true; }
    /// Also forgets the stored account and, after a login, runs the logout reset.
    void backToHomeAndClearAccount() { m_backHome = m_clearAccount = true; }
    void resetIfLoggedIn() const;
    /// Replaces a switch that is still waiting.
    void SafeSwitchScene(const SceneSwitchDefine& request) { m_switch = request; }

    void tick(float dt) override;
    /// While minutes remain, the seconds run from 60 down to 1.
    void countDownMoneyTree(uint16_t& minutes, uint16_t& seconds, float dt);

private:
    void step_back_to_home();
    void clearAccount(Scene* newHome);
    void step_safe_switch_scene();

    bool m_backHome = false;
    bool m_clearAccount = false;
    std::optional<SceneSwitchDefine> m_switch;
    float m_moneyTreeFraction = 0;
};

} // namespace game
