// The banner across the city on which the waiting announcements scroll by, one after another.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

/// It fades in, and removes itself when no text is left.
class Announcement final : public Node {
public:
    Announcement();

private:
    void showNextText();
    void close();

    Ptr<Sprite> m_strip;
    Ptr<Node> m_clip;
};

} // namespace game
