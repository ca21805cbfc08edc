/*
 * Hangs the pointer and the hand under one tagged child of the container, so a single removal
 * takes both away. World positions are converted into that child's points first.
 */
#include "ui/widgets/GuideMaker.h"

#include "engine/scene/Sprite.h"
#include "ui/widgets/SlotNode.h"
#include "ui/widgets/UIUtil.h"

namespace game::GuideMaker {

void MakeGuideByTargetNode(Node& container, const Node& target, int tag, const Marks& marks) {
    constexpr int kGuideZ = 100;
    container.removeChildByTag(tag);
    const auto guide = container.addChild(make<Node>(), kGuideZ, tag);
    if (marks.pointer) {
        // A slot draws around its position, whatever its anchor.
        const Vec2 pivot = dynamic_cast<const SlotNode*>(&target) ? anchor::kCentre : target.anchorPoint();
        const Vec2 position = UIUtil::getNodePositionInWorld(target);
        const Size size = target.contentSize();
        // The box starts at the position less the pivot's share of the size: an 80 x 40 target
        // centred on (200, 100) gives the corner (160, 80).
        guide->addChild(pointerAt({guide->toLocal(position) - size.at(pivot), size}, *marks.pointer));
    }
    if (marks.hand) {
        const Vec2 from = guide->toLocal(marks.hand->from);
        guide->place(ImageResource::createGuideDragHand(from, guide->toLocal(marks.hand->to)), from);
    }
}

Ptr<Sprite> pointerAt(const Rect& box, GuidePointer kind) {
    auto pointer = ImageResource::createGuidePointer(kind);
    // Odd kinds point right, even ones left; a new GuidePointer value has to keep to this.
    const bool pointsRight = static_cast<int>(kind) % 2 == 1;
    const float reach = pointer->contentSize().width / 2;
    pointer->setPosition({pointsRight ? box.x - reach : box.x + box.width + reach, box.y + box.height / 2});
    return pointer;
}

} // namespace game::GuideMaker
