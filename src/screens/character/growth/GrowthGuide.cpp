/*
 * Clears the container first, so repeated steps never stack pointers, then either saves the
 * operation as done or draws a pointer at the target with the given tag.
 */
#include "screens/character/growth/GrowthGuide.h"

#include "engine/scene/Node.h"
#include "ui/widgets/GuideMaker.h"

namespace game {

void stepOperationGuide(Node& container, GuidedOperation operation, bool done, const Node& target, int tag,
                        GuidePointer pointer) {
    container.removeAllChildren();
    if (done)
        GuideFunctionConfig::saveGuideFunctionOperateConfigByID(operation, true);
    else
        GuideMaker::MakeGuideByTargetNode(container, target, tag, {.pointer = pointer});
}

} // namespace game
