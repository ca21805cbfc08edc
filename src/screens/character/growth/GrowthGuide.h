// The pointers of the medicine and refining tutorials, which each show until their operation is done once.
#pragma once

#include "features/city/guide/GuideFunctionConfig.h"
#include "ui/images/Effects.h"

namespace game {

/// Empties the container. A done step marks the operation as used by this account; any other points at the target.
void stepOperationGuide(Node& container, GuidedOperation operation, bool done, const Node& target, int tag,
                        GuidePointer pointer);

} // namespace game
