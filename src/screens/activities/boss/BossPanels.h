// The city's container for the world boss's timer and result. It also starts the replay of an attack.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

class BossPanels final : public Node {
public:
    BossPanels();

private:
    void showBossCdtime();
    void clearBossCdtime();
    void showBossResult();
    static void createBossBattle();
};

} // namespace game
