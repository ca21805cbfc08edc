/*
 * Draws a talisman inside a slot and fills the popup that describes it, both from the one talisman
 * adapter the node holds. A redraw settles visibility first, then the icon, whose scaled size
 * becomes the node's own, and then the labels, which are placed against the parent's size or,
 * without a parent, against that new size. The popup is built line by line under tags, and the
 * margin rule spaces the lines by the same tags.
 */
#include "screens/items/nodes/TalismanDataNode.h"

#include "engine/scene/Sprite.h"
#include "screens/items/nodes/DetailPopup.h"
#include "screens/items/nodes/NodeParts.h"
#include "ui/Builders.h"
#include "ui/images/Icons.h"

namespace game {

namespace {
constexpr int kNameSize = 16, kLevelSize = 20, kPopupNameSize = 22, kLineSize = 18;
constexpr float kNameRise = 15;
} // namespace

int TalismanDataNode::Update_UI(const DataNodeUpdateDefine& define, bool bigIcon) {
    using Define = DataNodeUpdateDefine;
    // Must come before adapter(), which dereferences the data object without a check.
    setVisible(IsDataObjectAvailable());
    if (!isVisible())
        return kNoData;
    const TalismanAdapter& talisman = adapter();

    if (auto* icon =
            NodeParts::toRedraw<Sprite>(*this, define, Define::kIcon, kIconTag, [] { return make<Sprite>(); })) {
        const int id = talisman.getTypeID();
        const auto picture =
            bigIcon ? Icons::createBigTalismanIconSpriteByID(id) : Icons::createSmallTalismanIconSpriteByID(id);
        icon->setVisible(picture != nullptr);
        if (picture) {
            icon->setFrame(picture->frame());
            // Runs before the labels are placed, since a node without a parent measures them by
            // this size. An 80 high icon at scale 0.5 makes the node 40 high, and the name then
            // goes to y = -20 + 15 = -5. With no picture the earlier size stays.
            setContentSize(icon->contentSize() * define.iconScale);
        }
    }

    // Inside a slot the labels keep to the slot's picture.
    const Size reference = parent() ? parent()->contentSize() : contentSize();
    const Color color = talisman.getQualityLevelColor();
    if (auto* name = NodeParts::toRedraw<TextViewFT>(*this, define, Define::kName, kNameTag, [&] {
            auto label = NodeParts::outlinedLabel(kNameSize, anchor::kTop);
            label->setPosition({0, -reference.height / 2 + kNameRise});
            return label;
        }))
        NodeParts::redrawLabel(*name, talisman.getName(), kNameSize, color);
    if (auto* level = NodeParts::toRedraw<TextViewFT>(*this, define, Define::kLevel, kLevelTag, [&] {
            auto label = NodeParts::outlinedLabel(kLevelSize, anchor::kBottom);
            label->setPosition({0, -reference.height / 2});
            return label;
        })) {
        // A talisman without a record keeps the level that it showed.
        if (talisman.isFullLevel() || talisman.getLevel() != -1)
            NodeParts::redrawLabel(*level, talisman.isFullLevel() ? "Maxed" : format("Lv%d", talisman.getLevel()),
                                   kLevelSize, color);
    }
    return kNoData;
}

// Only the first divider gets the wide gap of 20; the second falls under the default of 10.
int TalismanDataNode::DatailInfor_ItemMarginTop(const Node& line) const {
    switch (line.tag()) {
    case kFirstDivider: return 20;
    case kNameLine: return 0;
    default: return 10;
    }
}

bool TalismanDataNode::ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) {
    const TalismanAdapter& talisman = adapter();
    DetailPopup popup(*this, define, backgrounds, content);
    // The popup takes the small picture even when the slot was drawn with the big one.
    popup.addPicture(Icons::createSmallTalismanIconSpriteByID(talisman.getTypeID()), kIconTag);
    popup.addText(kNameLine, talisman.getName(), kPopupNameSize, talisman.getQualityLevelColor());
    popup.addText(kLevelLine, talisman.getLevelTxt(), kLineSize, kWhite);
    popup.addDivider(kFirstDivider);
    popup.addText(kExperienceLine, talisman.getUpgradeTotalExpTxt(), kLineSize, kWhite);
    popup.addDivider(kDivider);
    popup.addParagraph(kDescriptionLine, talisman.getDescription(), kLineSize, kGreen, 5);
    popup.finish();
    return true;
}

DataDetailDefine TalismanDataNodeFactory::createTalismanDefaultDetailDefine(Node* container) {
    return DetailPopup::usualFrame(ui::sprite("talisman_slot_icon.png"), container);
}

} // namespace game
