/*
 * Ties an item node's visibility to its data and runs its detail popup. ShowDetailInfor() closes
 * any earlier popup, then has the derived node fill two containers in a new one.
 */
#include "ui/widgets/DataNode.h"

#include "ui/widgets/UIUtil.h"

namespace game {

namespace {
constexpr int kPopupZ = 10000;
} // namespace

void DataNode::SetPositionByTouch(const Touch& touch) {
    setPosition(parent() ? parent()->toLocal(touch.location) : touch.location);
}

int DataNode::Update_UI(const DataNodeUpdateDefine&) {
    setVisible(IsDataObjectAvailable());
    return kNoData;
}

int DataNode::ShowDetailInfor() {
    // Copied first, since closing clears m_detail; a failed showing therefore uses up the define
    // too.
    const DataDetailDefine define = m_detail;
    CloseDetailInfor();
    if (!IsDataObjectAvailable() || !define.IsAvaliable())
        return -1;

    Node& host = define.container ? *define.container.get() : *this;
    const bool onTheRight = UIUtil::getNodePositionInWorld(*this).x > kDesignSize.centre().x;
    const auto popup = host.place(make<Node>(), host.toLocal(kDesignSize.at({onTheRight ? 0.25 : 0.75, 0.5})), kPopupZ);
    m_popup = popup;
    // The backgrounds get z -1 to lie beneath the content.
    return ShowDetailInfor_Doing(define, *popup->addChild(make<Node>(), -1), *popup->addChild(make<Node>())) ? 0 : -2;
}

void DataNode::CloseDetailInfor() {
    m_detail = {};
    if (m_popup)
        m_popup->removeFromParent();
}

} // namespace game
