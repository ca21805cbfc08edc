// Offers to open a gift box that has come into the bag.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

class OpenBoxTip final : public Node {
public:
    /// Null for an unknown item.
    static Ptr<OpenBoxTip> create(int itemId, int gridIndex);

    OpenBoxTip(int itemId, int gridIndex);

private:
    void buildItem(int itemId);
    void buildButton(int gridIndex);
};

} // namespace game
