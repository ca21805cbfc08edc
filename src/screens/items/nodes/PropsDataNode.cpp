/*
 * Draws an item as an icon with count, name and owned/needed labels, and builds the detail popup
 * of each kind of item. A refresh goes through redrawCommonParts first, which checks the data and
 * sets the node's size from the icon; the corner parts added afterwards are placed by that size.
 * Popups are put together from openPopup or describe plus the kind's own lines, and the overridden
 * margin methods space them by tag. The factory chooses the node class by the adapter's dynamic
 * type.
 */
#include "screens/items/nodes/PropsDataNode.h"

#include "app/text/Text.h"
#include "data/items/ItemBags.h"
#include "engine/scene/Sprite.h"
#include "screens/items/nodes/DetailPopup.h"
#include "screens/items/nodes/NodeParts.h"
#include "ui/Builders.h"
#include "ui/images/Icons.h"
#include "ui/images/ImageResource.h"

namespace game {

namespace {

constexpr int kFontSize = 14, kNameSize = 18, kCornerSize = 18, kNodeNameSize = 20;
constexpr float kNameDrop = 18;
constexpr Color kOrangeText{255, 138, 0}, kGemBlue{0, 174, 255}, kGemTitle{255, 127, 0};

/// At the icon's lower right corner.
Ptr<TextViewFT> cornerLabel(const Node& item) {
    // Reads the node's size when the label is made, so the icon has to be set before. With a size
    // of 80 by 80 the label's lower right corner is at (40, -40).
    const Size size = item.contentSize();
    auto label = NodeParts::outlinedLabel(kCornerSize, anchor::kBottomRight);
    label->setPosition({size.width / 2, -size.height / 2});
    return label;
}

/// A count of 1 is not worth showing, nor one that stands for none.
bool isShownCount(uint32_t count) {
    return count >= 2 && count != DataNodeUpdateDefine::kNoNeedCount;
}

void setIconTint(Node& item, bool enough) {
    // The icon may not have been made yet, as a refresh can ask for the count without it.
    if (Node* icon = item.childByTag(PropsDataNode::kIconTag))
        icon->setColor(enough ? kWhite : ui::kGreyedOut);
}

/// One line for each text that is not empty.
void addLines(DetailPopup& popup, int tag, const std::vector<std::string>& texts, Color color) {
    // The lines may all share one tag, since it only selects their height and gap.
    for (const std::string& words : texts)
        popup.addText(tag, words, kFontSize, color);
}

} // namespace

int PropsDataNode::Update_UI(const DataNodeUpdateDefine& define) {
    if (!redrawCommonParts(define))
        return kNoData;
    const int id = adapter().getID();
    // What the player owns is the bag and the warehouse together: 3 in one and 4 in the other
    // count as 7.
    redrawOwnedNeeded(define, PropsBag::sharedPropsBag().getPropsCountById(id) +
                                  Warehouse::sharedWarehouse().getDataCountById(id));
    return kRedrawn;
}

// Redraws what all kinds share and tells whether there is an item at all. On false the node is
// hidden and callers must stop, because adapter() needs a data object.
bool PropsDataNode::redrawCommonParts(const DataNodeUpdateDefine& define) {
    using Define = DataNodeUpdateDefine;
    setVisible(IsDataObjectAvailable());
    if (!isVisible())
        return false;
    const PropsAdapter& item = adapter();

    if (auto* icon =
            NodeParts::toRedraw<Sprite>(*this, define, Define::kIcon, kIconTag, [] { return make<Sprite>(); })) {
        // Hidden until a picture is found, so an item without one does not show the icon of the
        // item before it.
        icon->setVisible(false);
        if (const auto picture = Icons::createPropsIconSpriteByID(item.getID())) {
            // Takes off the grey that redrawOwnedNeeded may have left. That method runs later in
            // the same refresh and can set it again.
            icon->setColor(kWhite);
            icon->setVisible(true);
            icon->setFrame(picture->frame());
            icon->setScale(define.iconScale);
            // The size is that of the scaled icon: a picture 80 wide at scale 0.5 makes the node
            // 40 wide, and the corner labels follow it.
            setContentSize(icon->contentSize() * define.iconScale);
        }
    }
    if (auto* count = NodeParts::toRedraw<TextViewFT>(*this, define, Define::kCount, kCountTag,
                                                      [this] { return cornerLabel(*this); })) {
        const uint32_t n = item.getCount();
        // toRedraw has just shown the label, so a count of 0 or 1 has to hide it again.
        count->setVisible(isShownCount(n));
        if (isShownCount(n))
            count->ChangeText(format("%u", n));
    }
    // A screen that hid the name keeps it hidden through later refreshes.
    if (auto* name = NodeParts::toRedraw<TextViewFT>(
            *this, define, Define::kName, kNameTag,
            [this] {
                auto label = ui::caption({}, kNodeNameSize, kBlack);
                label->setPosition({0, -contentSize().height / 2 - kNameDrop});
                return label;
            },
            NodeParts::Redraw::KeepsVisibility)) {
        const std::string words = item.getName();
        // An empty name is written as one space, so ChangeText is not given empty words.
        name->ChangeText(words.empty() ? " " : words);
    }
    return true;
}

void PropsDataNode::redrawOwnedNeeded(const DataNodeUpdateDefine& define, uint32_t owned) {
    auto* label = NodeParts::toRedraw<TextViewFT>(*this, define, DataNodeUpdateDefine::kOwnedNeeded, kOwnedNeededTag,
                                                  [this] { return cornerLabel(*this); });
    if (!label)
        return;
    const uint32_t needed = define.needCount;
    label->setVisible(needed != DataNodeUpdateDefine::kNoNeedCount);
    // With no need given, the label is hidden and the icon's tint is left as it is.
    if (needed == DataNodeUpdateDefine::kNoNeedCount)
        return;
    // Having just enough counts as enough. 5 of 5 is green with the icon in full colour; 3 of 5 is
    // white with the icon greyed.
    const bool enough = owned >= needed;
    label->Prepare_TextColor(enough ? kGreen : kWhite);
    label->ChangeText(format("%u/%u", owned, needed), true);
    setIconTint(*this, enough);
}

int PropsDataNode::DatailInfor_ItemHeight(const Node& line) const {
    // Single lines have fixed heights, whatever the font measures. Paragraphs and dividers fall to
    // the default and take their own height, as their rows or picture decide it.
    switch (line.tag()) {
    case kNameLine:
    case kLevelNeedLine: return 18;
    case kEquipNeedLine:
    case kStrengthenLine:
    case kQualityLine:
    case kStrengthenedPropertyLine:
    case kGemTitleLine:
    case kGemLine:
    case kAddedTitleLine:
    case kAddedLine:
    case kPriceLine: return 14;
    default: return static_cast<int>(line.contentSize().height);
    }
}

int PropsDataNode::DatailInfor_ItemMarginTop(const Node& line) const {
    return line.tag() == kNameLine ? 0 : 10;
}

// Starts a popup with the icon and the name, which every kind shows. The caller adds its lines and
// must call finish.
DetailPopup PropsDataNode::openPopup(const DataDetailDefine& define, Node& backgrounds, Node& content) const {
    DetailPopup popup(*this, define, backgrounds, content);
    popup.addPicture(Icons::createPropsIconSpriteByID(adapter().getID()), kIconTag);
    popup.addText(kNameLine, adapter().getName(), kNameSize, adapter().getQualityLevelColor());
    return popup;
}

DetailPopup PropsDataNode::describe(const DataDetailDefine& define, Node& backgrounds, Node& content,
                                    bool withLevelNeed) const {
    DetailPopup popup = openPopup(define, backgrounds, content);
    if (withLevelNeed)
        popup.addText(kLevelNeedLine, adapter().getLevelNeedTxt(), kFontSize, kWhite);
    // This divider has a tag of its own, so that a kind can give it a wider gap than the later
    // ones get.
    popup.addDivider(kFirstDivider);
    popup.addParagraph(kDescriptionLine, adapter().getDescription(), kFontSize, kOrangeText, 3);
    return popup;
}

int PropsDataNode::marginBelowName(const Node& line, int firstDividerGap) const {
    // The call names the base class on purpose. Overrides of DatailInfor_ItemMarginTop call this
    // method, and a virtual call would come back to them without end.
    return line.tag() == kFirstDivider ? firstDividerGap : PropsDataNode::DatailInfor_ItemMarginTop(line);
}

void PropsDataNode::addPrice(DetailPopup& popup) const {
    popup.addDivider(kDivider);
    popup.addText(kPriceLine, adapter().getPriceTxt(), kFontSize, kOrangeText);
}

int PropsEquipDataNode::Update_UI(const DataNodeUpdateDefine& define) {
    using Define = DataNodeUpdateDefine;
    if (!redrawCommonParts(define))
        return kNoData;

    // The mark is placed by the node's size at its first drawing, which is why the common parts
    // come first. toRedraw shows it, and the upgrade check then decides whether it stays.
    if (auto* mark = NodeParts::toRedraw<Sprite>(*this, define, Define::kUpgradeMark, kUpgradeMarkTag, [this] {
            auto picture = ui::sprite("character_mode_normal_equip_state_upgrade.png");
            picture->setAnchorPoint(anchor::kBottomRight);
            picture->setPosition({contentSize().width / 2, -contentSize().height / 2});
            return picture;
        }))
        mark->setVisible(GetDataObjectAs<PropsEquipAdapter>()->checkUpgrade() == UpgradeLack::kNothing);
    // A piece of equipment stands for itself, so one is owned and the containers are not counted:
    // a need of 1 reads 1/1, in green.
    redrawOwnedNeeded(define, 1);
    return kRedrawn;
}

// Gaps are tighter than the base's 10, as equipment has the most lines: 8 above the needs, 6 above
// the rest, dividers included.
int PropsEquipDataNode::DatailInfor_ItemMarginTop(const Node& line) const {
    switch (line.tag()) {
    case kNameLine: return 0;
    case kEquipNeedLine:
    case kLevelNeedLine:
    case kJobNeedLine: return 8;
    default: return 6;
    }
}

// Builds the popup in sections, each with a divider above it. The strengthening, gem and added
// sections appear only when they have something to tell, so no divider or title stands alone.
bool PropsEquipDataNode::ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) {
    const PropsAdapter& item = adapter();
    DetailPopup popup = openPopup(define, backgrounds, content);
    popup.addText(kEquipNeedLine, text("Cmn_EquipNeed"_key), kFontSize, kWhite);
    popup.addText(kLevelNeedLine, item.getLevelNeedTxt(), kFontSize, kWhite);
    if (item.isJobNeed())
        popup.addParagraph(kJobNeedLine, item.getJobNeedTxt(), kFontSize, kWhite, 3);

    const bool strengthened = item.getStrengthenLevel() > 0;
    const auto strengthenedProperties = item.getPropertyiesTxtComputeByStrengthenLv(true);
    // Either one is enough to open the section: a level above 0 without properties shows the level
    // line, and properties at level 0 show without it.
    if (strengthened || !strengthenedProperties.empty()) {
        popup.addDivider(kDivider);
        if (strengthened)
            popup.addText(kStrengthenLine, item.getStrengthenLevelTxt(0, true), kFontSize, kOrangeText);
        addLines(popup, kStrengthenedPropertyLine, strengthenedProperties, kOrangeText);
    }
    if (const auto gems = item.getBufferEffectTxt(); !gems.empty()) {
        popup.addDivider(kDivider);
        popup.addText(kGemTitleLine, text("Cmn_GemStoneEffect"_key, "GemStoneEffect"), kFontSize, kGemBlue);
        addLines(popup, kGemLine, gems, kGemBlue);
    }
    if (const auto added = item.getAddPropertyiesTxt(); !added.empty()) {
        popup.addDivider(kDivider);
        popup.addText(kAddedTitleLine, text("Cmn_AddProperty"_key, "AddProperty"), kFontSize, kGreen);
        addLines(popup, kAddedLine, added, kGreen);
    }
    addPrice(popup);
    // The property lists can grow without a set limit, so this popup is shrunk to the screen when
    // it is too tall.
    popup.finish(true);
    return true;
}

int PropsGiftDataNode::DatailInfor_ItemMarginTop(const Node& line) const {
    // With the level line, 10 + 18 high, the first divider starts 28 + 30 = 58 below the name.
    return marginBelowName(line, 30);
}

bool PropsGiftDataNode::ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) {
    // A gift's popup ends with its description and has no price line.
    describe(define, backgrounds, content, true).finish();
    return true;
}

int PropsMedicDataNode::DatailInfor_ItemMarginTop(const Node& line) const {
    return marginBelowName(line, 30);
}

bool PropsMedicDataNode::ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) {
    DetailPopup popup = describe(define, backgrounds, content, true);
    addPrice(popup);
    popup.finish();
    return true;
}

int PropsStuffDataNode::DatailInfor_ItemMarginTop(const Node& line) const {
    // Materials are described without a level line, so the gap alone has to make up the distance:
    // 60, close to the 58 of the kinds that show one.
    return marginBelowName(line, 60);
}

bool PropsStuffDataNode::ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) {
    DetailPopup popup = describe(define, backgrounds, content, false);
    addPrice(popup);
    popup.finish();
    return true;
}

int PropsGemStoneMosaicDataNode::DatailInfor_ItemMarginTop(const Node& line) const {
    return marginBelowName(line, 30);
}

bool PropsGemStoneMosaicDataNode::ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds,
                                                        Node& content) {
    const PropsAdapter& gem = adapter();
    DetailPopup popup = openPopup(define, backgrounds, content);
    popup.addText(kQualityLine, gem.getQualityLevelTxt(), kFontSize, gem.getQualityLevelColor());
    // Without an effect the first divider goes too, and the price's divider follows the quality
    // line at the usual gap of 10 instead of 30.
    if (const std::string effect = gem.getPropertyItemNameWithValue(0, 0, 0); !effect.empty()) {
        popup.addDivider(kFirstDivider);
        popup.addText(kGemTitleLine, text("Cmn_GemStoneEffect"_key, "GemStoneEffect"), kFontSize, kGemTitle);
        popup.addText(kGemLine, effect, kFontSize, kWhite);
    }
    addPrice(popup);
    popup.finish();
    return true;
}

Ptr<PropsDataNode> PropsDataNodeFactory::createPropsDataNode(const Ptr<PropsAdapter>& adapter) {
    // The gems are materials too, so they are asked for first.
    const PropsAdapter* item = adapter.get();
    // A null adapter fails all the casts and ends at the plain node below.
    if (dynamic_cast<const PropsEquipAdapter*>(item))
        return make<PropsEquipDataNode>();
    if (dynamic_cast<const PropsGiftAdapter*>(item))
        return make<PropsGiftDataNode>();
    if (dynamic_cast<const PropsMedicAdapter*>(item))
        return make<PropsMedicDataNode>();
    if (dynamic_cast<const PropsGemStoneMosaicAdapter*>(item))
        return make<PropsGemStoneMosaicDataNode>();
    if (dynamic_cast<const PropsGemStoneMeltingAdapter*>(item))
        return make<PropsGemStoneMeltingDataNode>();
    if (dynamic_cast<const PropsStuffAdapter*>(item))
        return make<PropsStuffDataNode>();
    return make<PropsDataNode>();
}

DataDetailDefine PropsDataNodeFactory::createPropsDefaultDetailDefine(Node* container) {
    return DetailPopup::usualFrame(ImageResource::createNormalSlotIcon(), container);
}

} // namespace game
