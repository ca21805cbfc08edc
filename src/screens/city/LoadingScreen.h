// What covers the city while it loads: the title picture, a bar and a hint.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

class LoadingScreen final : public Node {
public:
    /// With an empty bar and a hint picked at random.
    LoadingScreen();

    void setPercent(int percent);

private:
    Ptr<Sprite> m_bar;
};

} // namespace game
