/*
 * Keeps the pieces of a slot as tagged children, so that a tag is enough to find, replace, hide or
 * remove a piece. A touch child, sized from the icon, reports to the slot, which passes the
 * touches on to its own listener. After a second tap the moves and the ending are held back, so a
 * drag can come only from a single tap.
 */
#include "ui/widgets/SlotNode.h"

#include "ui/widgets/DataNode.h"
#include "ui/widgets/UIUtil.h"

namespace game {

namespace {
constexpr float kDragThreshold = 20;
} // namespace

SlotNode::SlotNode() : m_touch(addChild(make<TouchDelegateSingle>())) {
    m_touch->SetListener(this);
}

void SlotNode::SetSlotIconNode(Ptr<Node> icon) {
    // The size is read before the icon is moved away. A null icon leaves the slot at its last
    // size, which then also sets the touch area.
    if (icon)
        setContentSize(icon->contentSize());
    setPart(kIcon, std::move(icon));
    UpdateTouchSizeWithSlotIcon();
}

void SlotNode::Lock(Ptr<Node> mark) {
    m_locked = true;
    // Without a new mark, one that UnLock has only hidden is still a child and needs showing
    // again.
    if (mark)
        setPart(kLockMark, std::move(mark));
    showPart(kLockMark, true);
}

void SlotNode::UnLock(bool removeMark) {
    m_locked = false;
    if (removeMark)
        removeChildByTag(kLockMark);
    showPart(kLockMark, false);
}

void SlotNode::BindDataNode(Ptr<DataNode> item) {
    setPart(kItem, item);
}

DataNode* SlotNode::GetBindedDataNode() const {
    return childByTag<DataNode>(kItem);
}

bool SlotNode::IsBindedDataNodeAvailable() const {
    const DataNode* item = GetBindedDataNode();
    return item && item->IsDataObjectAvailable();
}

void SlotNode::MoveDataNodeByTouch(const Touch& touch) {
    if (DataNode* item = GetBindedDataNode())
        item->SetPositionByTouch(touch);
}

void SlotNode::CloseItemDetails() {
    SwitchHighLight(false);
    if (DataNode* item = GetBindedDataNode())
        item->CloseDetailInfor();
}

DataNode* SlotNode::DragDataNodeByTouch(const Touch& touch) {
    CloseItemDetails();
    MoveDataNodeByTouch(touch);
    return GetBindedDataNode();
}

void SlotNode::ResetDataNodeToOriginPosition() {
    if (DataNode* item = GetBindedDataNode())
        item->setPosition({});
}

bool SlotNode::IsCollidedWithMe(const Node& node) const {
    return UIUtil::isNodeInNode(node, *this);
}

void SlotNode::TouchDelegateSingle_TouchBegin(TouchDelegateSingle&, const Touch& touch) {
    if (m_listener)
        m_listener->SlotNode_TouchBegin(*this, touch);
}

void SlotNode::TouchDelegateSingle_TouchDouble(TouchDelegateSingle&, const Touch& touch) {
    if (m_listener)
        m_listener->SlotNode_TouchDouble(*this, touch);
}

void SlotNode::TouchDelegateSingle_TouchMoved(TouchDelegateSingle&, const Touch& touch) {
    // Measured from where the finger began, so a drag that comes back to within 20 falls silent
    // until it leaves again.
    if (reportsDrag() && distance(touch.start, touch.location) > kDragThreshold)
        m_listener->SlotNode_TouchMoved(*this, touch);
}

void SlotNode::TouchDelegateSingle_TouchEnded(TouchDelegateSingle&, const Touch& touch) {
    if (reportsDrag())
        m_listener->SlotNode_TouchEnded(*this, touch);
}

void SlotNode::TouchDelegateSingle_TouchCancelled(TouchDelegateSingle&, const Touch& touch) {
    if (reportsDrag())
        m_listener->SlotNode_TouchCancelled(*this, touch);
}

void SlotNode::setPart(Child child, Ptr<Node> node) {
    // Also true when both are null, so clearing an empty part ends here.
    if (node == childByTag(child))
        return;
    removeChildByTag(child);
    addChild(std::move(node), child, child);
}

void SlotNode::showPart(Child child, bool visible) {
    if (Node* node = childByTag(child))
        node->setVisible(visible);
}

void SlotNode::UpdateTouchSizeWithSlotIcon() {
    // Without an icon, the slot's own size and scale stand in.
    const Node& shown = GetSlotIconNode() ? *GetSlotIconNode() : *this;
    const Vec2 size = shown.contentSize().at(shown.scale());
    m_touch->SetTouchSize({size.x, size.y});
}

} // namespace game
