// The item node of a talisman, and its factory.
#pragma once

#include "data/adapters/TalismanAdapter.h"
#include "ui/widgets/DataNode.h"

namespace game {

/// A talisman's big or small picture with its name and level. Its data object is a talisman adapter.
class TalismanDataNode final : public DataNode {
public:
    /// The parts, each under its tag, which is also its z order.
    enum Part { kIconTag = 1, kNameTag = 3, kLevelTag = 6 };

    bool IsDataObjectAvailable() const override { return HoldsItemOf<TalismanAdapter>(); }
    /// Only shows or hides the node; the talisman screens redraw with the choice of picture.
    using DataNode::Update_UI;
    /// Always kNoData, with the node shown exactly when it has a talisman.
    int Update_UI(const DataNodeUpdateDefine& define, bool bigIcon);

    int DatailInfor_ItemHeight(const Node& line) const override { return static_cast<int>(line.contentSize().height); }
    int DatailInfor_ItemMarginTop(const Node& line) const override;

protected:
    bool ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) override;

private:
    enum Line { kNameLine = 2, kLevelLine = 3, kExperienceLine = 4, kDescriptionLine = 5, kFirstDivider = 6, kDivider };

    const TalismanAdapter& adapter() const { return *GetDataObjectAs<TalismanAdapter>(); }
};

namespace TalismanDataNodeFactory {

/// Every talisman has the same node, not yet bound.
inline Ptr<TalismanDataNode> createTalismanDataNode(const Ptr<TalismanAdapter>& /*adapter*/) {
    return make<TalismanDataNode>();
}
/// The usual frame of a talisman's popup, hung on `container` or else on the item. Unusable when a picture is missing.
DataDetailDefine createTalismanDefaultDetailDefine(Node* container = nullptr);

} // namespace TalismanDataNodeFactory
} // namespace game
