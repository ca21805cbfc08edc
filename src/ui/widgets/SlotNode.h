// An item slot: its pictures, the item node in it, and the taps and drags on it.
#pragma once

#include "ui/widgets/TouchDelegateSingle.h"

namespace game {

class DataNode;
class SlotNode;

class SlotNodeListener {
public:
    virtual void SlotNode_TouchBegin(SlotNode&, const Touch&) {}
    /// The second tap reports nothing else.
    virtual void SlotNode_TouchDouble(SlotNode&, const Touch&) {}
    /// Only while the finger is more than 20 points from where it began.
    virtual void SlotNode_TouchMoved(SlotNode&, const Touch&) {}
    virtual void SlotNode_TouchEnded(SlotNode&, const Touch&) {}
    virtual void SlotNode_TouchCancelled(SlotNode&, const Touch&) {}

protected:
    ~SlotNodeListener() = default;
};

/// Centred on its position. Giving null for one of its parts removes that part.
class SlotNode : public Node, private TouchDelegateSingleListener {
public:
    SlotNode();

    /// The listener is one of the slot's ancestors.
    void SetSlotNodeListener(SlotNodeListener* listener) { m_listener = listener; }
    int GetSlotType() const { return m_type; }
    void SetSlotType(int type) { m_type = type; }
    int GetSlotIndex() const { return m_index; }
    void SetSlotIndex(int index) { m_index = index; }
    SlotNode* GetCollidedSlotNode() const { return m_collided.get(); }
    void SetCollidedSlotNode(SlotNode* slot) { m_collided = slot; }

    /// The slot takes the icon's size.
    void SetSlotIconNode(Ptr<Node> icon);
    Node* GetSlotIconNode() const { return childByTag(kIcon); }
    void SetSlotShadingNode(Ptr<Node> shading) { setPart(kShading, std::move(shading)); }
    void SetHighLightNode(Ptr<Node> highlight) { setPart(kHighlight, std::move(highlight)); }
    Node* GetHighLightNode() const { return childByTag(kHighlight); }
    void SwitchHighLight(bool on) { showPart(kHighlight, on); }
    /// Puts the light out and closes the details of the item, if it holds one.
    void CloseItemDetails();

    bool IsLocked() const { return m_locked; }
    /// Without a mark, the last one is shown again.
    void Lock(Ptr<Node> mark = nullptr);
    void UnLock(bool removeMark);

    void BindDataNode(Ptr<DataNode> item);
    void UnBindDataNode() { removeChildByTag(kItem); }
    DataNode* GetBindedDataNode() const;
    bool IsBindedDataNodeAvailable() const;
    void SetDataNodeVisible(bool visible) { showPart(kItem, visible); }
    void MoveDataNodeByTouch(const Touch& touch);
    /// Carries the item node with the finger, with the slot's light off and the item's popup closed. Null when the
    /// slot holds no item node.
    DataNode* DragDataNodeByTouch(const Touch& touch);
    void ResetDataNodeToOriginPosition();

    bool IsCollidedWithMe(const Node& node) const;
    void ResetZorderToTopInParent() { setZOrder(30000); }
    void ResetZorderToBottomInParent() { setZOrder(-30000); }

    void SetSlotTouchEnable(bool enabled) { m_touch->SetTouchEnable(enabled); }
    int SetTouchPrioritySwallow(int priority, bool swallow) {
        return m_touch->SetTouchPrioritySwallow(priority, swallow);
    }

protected:
    void onEnter() override { UpdateTouchSizeWithSlotIcon(); }

private:
    /// Both the tag and the z order.
    enum Child { kIcon, kShading, kHighlight, kItem, kLockMark };

    void TouchDelegateSingle_TouchBegin(TouchDelegateSingle&, const Touch& touch) override;
    void TouchDelegateSingle_TouchDouble(TouchDelegateSingle&, const Touch& touch) override;
    void TouchDelegateSingle_TouchMoved(TouchDelegateSingle&, const Touch& touch) override;
    void TouchDelegateSingle_TouchEnded(TouchDelegateSingle&, const Touch& touch) override;
    void TouchDelegateSingle_TouchCancelled(TouchDelegateSingle&, const Touch& touch) override;

    bool reportsDrag() const { return m_listener && !m_touch->IsDoubleTouch(); }
    void setPart(Child child, Ptr<Node> node);
    void showPart(Child child, bool visible);
    void UpdateTouchSizeWithSlotIcon();

    Ptr<TouchDelegateSingle> m_touch;
    SlotNodeListener* m_listener = nullptr;
    int m_type = -1, m_index = -1;
    bool m_locked = false;
    Weak<SlotNode> m_collided;
};

} // namespace game
