// The experience bar along the bottom edge of the HUD.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

class ExpBar final : public Node {
public:
    ExpBar();

    /// From 0 to 1.
    void SetExpProgress(float progress);

private:
    Ptr<Sprite> m_progress, m_head;
};

} // namespace game
