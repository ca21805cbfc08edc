// Totals the line-up's fight power, and announces when a change has raised it.
#pragma once

#include "app/Prelude.h"
#include "engine/base/Notifications.h"

namespace game {

/// Carried by notify::kFightPowerRose.
struct FightPowerRise : Payload {
    FightPowerRise(uint32_t from_, uint32_t to_) : from(from_), to(to_) {}
    uint32_t from, to;
};

class FighttingVimController {
public:
    static FighttingVimController& sharedFighttingController();

    /// The player and the pets in the line-up.
    static uint32_t calculateCurrentFightVim();

    /// Before a change: remembers the total, unless an earlier one is still remembered.
    void setFightVimValue();
    /// After a change: posts notify::kFightPowerRose if the total rose.
    void updateToNewFightVim();

    void forgetFightVimValue() { m_remembered = 0; }
    /// A rise during a battle waits for the first update after it.
    void setInBattle(bool inBattle) { m_inBattle = inBattle; }

    /// The logout reset. Nothing is announced until the next city has loaded, as a login sends every character anew.
    void clear();

private:
    FighttingVimController() = default;

    /// 0 for none.
    uint32_t m_remembered = 0;
    bool m_inBattle = false;
    /// Held from a logout to the next city load.
    Subscription m_suppression;
};

inline FighttingVimController& fightPowerController() {
    return FighttingVimController::sharedFighttingController();
}

} // namespace game
