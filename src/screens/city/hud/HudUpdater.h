// Keeps the HUD in step with the player's state and the timed events.
#pragma once

#include "engine/base/Notifications.h"
#include "features/city/FunctionHelper.h"

namespace game {

class MainUILayer;

class HudUpdater {
public:
    /// Listens for as long as it lives.
    explicit HudUpdater(MainUILayer& hud);
    HudUpdater(const HudUpdater&) = delete;
    HudUpdater& operator=(const HudUpdater&) = delete;

    /// Adds the icons that the player has from the start or by their level.
    void initFunction();
    void updatePlayerInfor();
    void updateFunctionNumByFunctionID(FunctionId id);
    void updateFunctionEffectByFunctionID(FunctionId id);
    /// Both of the above.
    void updateFunction(FunctionId id);

private:
    void on(std::string_view name, Observer observer);
    void listenToPlayer();
    void listenToCounts();
    void listenToTimedEvents();
    void listenToOffers();
    void activateIfUnlocked(FunctionId id);
    void updateMoney(const Payload* payload);
    void updateVim(const Payload* payload);

    MainUILayer& m_hud;
    std::vector<Subscription> m_subscriptions;
};

} // namespace game
