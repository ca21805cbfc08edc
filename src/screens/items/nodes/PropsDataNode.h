// The item nodes of ordinary items, one for each kind of item, and the factory that picks one for an item.
#pragma once

#include "data/adapters/PropsKinds.h"
#include "ui/widgets/DataNode.h"

namespace game {

class DetailPopup;

/// The picture of an item in a slot: its icon, stack count, name and how many of it the player has of those needed.
/// Its data object is a props adapter. A node of this base class opens no popup.
class PropsDataNode : public DataNode {
public:
    /// The parts, each under its tag, which is also its z order.
    enum Part { kIconTag = 1, kCountTag = 2, kNameTag = 3, kUpgradeMarkTag = 4, kOwnedNeededTag = 5 };

    bool IsDataObjectAvailable() const override { return HoldsItemOf<PropsAdapter>(); }
    /// kRedrawn, or kNoData with the node hidden.
    int Update_UI(const DataNodeUpdateDefine& define) override;

    int DatailInfor_ItemHeight(const Node& line) const override;
    int DatailInfor_ItemMarginTop(const Node& line) const override;

protected:
    /// The popup's lines, by tag; the dividers have the two last.
    enum Line {
        kNameLine = 2,
        kDescriptionLine = 3,
        kEquipNeedLine = 4,
        kLevelNeedLine = 5,
        kJobNeedLine = 6,
        kStrengthenLine = 7,
        kQualityLine = 8,
        kStrengthenedPropertyLine = 9,
        kGemTitleLine = 10,
        kGemLine = 11,
        kAddedTitleLine = 12,
        kAddedLine = 13,
        kPriceLine = 14,
        kFirstDivider = 15,
        kDivider = 16,
    };

    const PropsAdapter& adapter() const { return *GetDataObjectAs<PropsAdapter>(); }

    /// The icon, the stack count and the name; false when the node has no item and is hidden.
    bool redrawCommonParts(const DataNodeUpdateDefine& define);
    /// Shows `owned` of the define's needed count, and greys the icon while there are fewer.
    void redrawOwnedNeeded(const DataNodeUpdateDefine& define, uint32_t owned);

    /// The frame and the icon, with the item's name as the first line.
    DetailPopup openPopup(const DataDetailDefine& define, Node& backgrounds, Node& content) const;
    /// The name, perhaps the level needed, and the description under a divider.
    DetailPopup describe(const DataDetailDefine& define, Node& backgrounds, Node& content, bool withLevelNeed) const;
    /// The base rule, with the gap above the first divider given.
    int marginBelowName(const Node& line, int firstDividerGap) const;
    /// Under a divider.
    void addPrice(DetailPopup& popup) const;
};

class PropsEquipDataNode final : public PropsDataNode {
public:
    bool IsDataObjectAvailable() const override { return HoldsItemOf<PropsEquipAdapter>(); }
    /// Adds the upgrade mark, and counts the piece itself as the one owned.
    int Update_UI(const DataNodeUpdateDefine& define) override;
    int DatailInfor_ItemMarginTop(const Node& line) const override;

protected:
    bool ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) override;
};

class PropsGiftDataNode final : public PropsDataNode {
public:
    bool IsDataObjectAvailable() const override { return HoldsItemOf<PropsGiftAdapter>(); }
    int DatailInfor_ItemMarginTop(const Node& line) const override;

protected:
    bool ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) override;
};

class PropsMedicDataNode final : public PropsDataNode {
public:
    bool IsDataObjectAvailable() const override { return HoldsItemOf<PropsMedicAdapter>(); }
    int DatailInfor_ItemMarginTop(const Node& line) const override;

protected:
    bool ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) override;
};

/// Materials, and the gems that are neither melted nor set.
class PropsStuffDataNode : public PropsDataNode {
public:
    bool IsDataObjectAvailable() const override { return HoldsItemOf<PropsStuffAdapter>(); }
    int DatailInfor_ItemMarginTop(const Node& line) const override;

protected:
    bool ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) override;
};

class PropsGemStoneDataNode : public PropsStuffDataNode {
public:
    bool IsDataObjectAvailable() const override { return HoldsItemOf<PropsGemStoneAdapter>(); }
};

class PropsGemStoneMeltingDataNode final : public PropsGemStoneDataNode {
public:
    bool IsDataObjectAvailable() const override { return HoldsItemOf<PropsGemStoneMeltingAdapter>(); }
};

class PropsGemStoneMosaicDataNode final : public PropsGemStoneDataNode {
public:
    bool IsDataObjectAvailable() const override { return HoldsItemOf<PropsGemStoneMosaicAdapter>(); }
    int DatailInfor_ItemMarginTop(const Node& line) const override;

protected:
    bool ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) override;
};

namespace PropsDataNodeFactory {

/// A node of the adapter's kind, not yet bound: the caller binds it to a slot, sets the adapter and refreshes it.
Ptr<PropsDataNode> createPropsDataNode(const Ptr<PropsAdapter>& adapter);
/// The usual frame of an item's popup, hung on `container` or else on the item. Unusable when a picture is missing.
DataDetailDefine createPropsDefaultDetailDefine(Node* container = nullptr);

} // namespace PropsDataNodeFactory
} // namespace game
