// A slot of the talisman screens, with a talisman node bound to it that shows nothing until it is drawn.
#pragma once

#include "ui/widgets/SlotNode.h"

namespace game {

/// The node's adapter carries the slot's index; the caller binds its grid.
Ptr<SlotNode> makeTalismanSlot(std::string_view icon, int type, int index, int touchPriority,
                               SlotNodeListener& listener);

} // namespace game
