// The popup of a player who rests to gather experience, or who gathered some while away.
#pragma once

#include "ui/Panel.h"

namespace game {

class SitDialog final : public ui::Panel {
public:
    /// Above every scene, unless it is there already. The payload may be a NotifySitObject.
    static void show(const Payload* payload);
    static void hide();

    SitDialog(uint32_t experience, bool offline);

private:
    void onExit() override;

    void buildSeated(uint32_t experience);
    void standUp();
};

} // namespace game
