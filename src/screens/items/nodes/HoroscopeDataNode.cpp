/*
 * Draws a horoscope as a sign on a quality background with two labels, and builds its detail
 * popup. Update_UI redraws the parts that the define's flags ask for, the background first because
 * it sets the node's size. The popup methods pass lines to DetailPopup in the order in which they
 * appear, and DetailPopup asks this node back for each line's height and gap by its tag. The
 * factory picks the node class from the adapter's dynamic type.
 */
#include "screens/items/nodes/HoroscopeDataNode.h"

#include "app/text/Text.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "screens/items/nodes/DetailPopup.h"
#include "screens/items/nodes/NodeParts.h"
#include "ui/Builders.h"

namespace game {

namespace {

constexpr int kLabelSize = 18, kPopupNameSize = 22, kLineSize = 18;
constexpr float kNameRise = 15, kLevelDrop = 3;

/// A sprite of a loaded frame; null for an empty name or a frame that is not loaded.
Ptr<Sprite> framed(std::string_view name) {
    return name.empty() ? nullptr : Sprite::create(ui::picture(name));
}

/// Shows the frame when the sheet has it; the sprite stays hidden otherwise.
bool showFrame(Sprite& sprite, std::string_view name) {
    const SpriteFrame* frame = name.empty() ? nullptr : SpriteFrameCache::find(name);
    // Hiding the sprite keeps a frame from an earlier horoscope from staying on screen when the
    // new one has none.
    sprite.setVisible(frame != nullptr);
    if (frame)
        sprite.setFrame(*frame);
    return frame != nullptr;
}

} // namespace

int HoroscopeDataNode::Update_UI(const DataNodeUpdateDefine& define) {
    using Define = DataNodeUpdateDefine;
    setVisible(IsDataObjectAvailable());
    // This must come before adapter(), which dereferences the data object without a check.
    if (!isVisible())
        return kNoData;
    const HoroscopeAdapter& horoscope = adapter();
    const auto sprite = [] { return make<Sprite>(); };

    if (auto* quality = NodeParts::toRedraw<Sprite>(*this, define, Define::kQualityBackground, kQualityTag, sprite)) {
        showFrame(*quality, horoscope.getQualityLevelIcon());
        // Without a parent the labels below are placed by this size, so the background is handled
        // before them.
        setContentSize(quality->contentSize());
    }
    if (auto* icon = NodeParts::toRedraw<Sprite>(*this, define, Define::kIcon, kIconTag, sprite))
        if (showFrame(*icon, horoscope.getIcon()))
            icon->setScale(define.iconScale);

    // Inside a slot the labels keep to the slot's picture, which is larger than the sign.
    const Size reference = parent() ? parent()->contentSize() : contentSize();
    // Gives a maker for a label whose top edge lies at y. The maker runs only when the part does
    // not exist yet, so a label keeps its first position through later refreshes. For a reference
    // height of 100 the name's top is at -50 + 15 = -35 and the level's at -50 - 3 = -53.
    const auto labelAt = [&](float y) {
        // Captures by copy, because y is gone by the time toRedraw calls the inner lambda.
        return [=] {
            auto label = NodeParts::outlinedLabel(kLabelSize, anchor::kTop);
            label->setPosition({0, y});
            return label;
        };
    };
    const Color color = horoscope.getQualityLevelColor();
    if (auto* name = NodeParts::toRedraw<TextViewFT>(*this, define, Define::kName, kNameTag,
                                                     labelAt(-reference.height / 2 + kNameRise)))
        NodeParts::redrawLabel(*name, horoscope.getName(), kLabelSize, color);
    if (auto* level = NodeParts::toRedraw<TextViewFT>(*this, define, Define::kLevel, kLevelTag,
                                                      labelAt(-reference.height / 2 - kLevelDrop)))
        NodeParts::redrawLabel(*level, horoscope.isFullLevel() ? "Maxed" : format("Lv%d", horoscope.getLevel()),
                               kLabelSize, color);
    return kNoData;
}

// Fixed heights keep the rows even whatever the font measures. The tags carry the rule: lines
// above the name's tag up to the absorb line get 18, while the dividers, whose tags come after it,
// keep their own height.
int HoroscopeDataNode::DatailInfor_ItemHeight(const Node& line) const {
    const int own = static_cast<int>(line.contentSize().height);
    if (line.tag() == kNameLine)
        return 22;
    // A long description takes the rows that it needs.
    if (line.tag() == kDescriptionLine)
        return std::max(18, own);
    return line.tag() > kNameLine && line.tag() <= kAbsorbLine ? 18 : own;
}

int HoroscopeDataNode::DatailInfor_ItemMarginTop(const Node& line) const {
    // The name is the first line and starts right at the top edge; a gap there would push the
    // whole text down.
    return line.tag() == kNameLine ? 0 : 10;
}

// Starts the popup and leaves it open, so that a caller can add its own lines. The caller must end
// with finish.
DetailPopup HoroscopeDataNode::openPopup(const DataDetailDefine& define, Node& backgrounds, Node& content) const {
    constexpr float kNoPicture = 78;
    const HoroscopeAdapter& horoscope = adapter();
    DetailPopup popup(*this, define, backgrounds, content);
    // The pictures go in before the description, whose width depends on them. Their tags, 1 and 2,
    // are also their z order, which puts the sign over its background.
    popup.addPicture(framed(horoscope.getQualityLevelIcon()), 1);
    popup.addPicture(framed(horoscope.getIcon()), 2);
    popup.addText(kNameLine, horoscope.getName(), kPopupNameSize, horoscope.getQualityLevelColor());
    popup.addText(kLevelLine, horoscope.getLevelTxt(), kLineSize, kWhite);
    // Beside the picture.
    popup.addParagraph(kDescriptionLine, horoscope.getDescription(), kLineSize, kWhite, 5,
                       DetailPopup::kTextWidth - popup.pictureWidth(kNoPicture));
    return popup;
}

bool HoroscopeNormalDataNode::ShowDetailInfor_Doing(const DataDetailDefine& define, Node& backgrounds, Node& content) {
    const HoroscopeAdapter& horoscope = adapter();
    const Color color = horoscope.getQualityLevelColor();
    DetailPopup popup = openPopup(define, backgrounds, content);
    popup.addDivider(kFirstDivider);
    popup.addText(kEffectTitleLine, text("XianJue_DetailInfor_EffectLabel"_key), kLineSize, color);
    popup.addText(kEffectLine, horoscope.getBufferNameWithValue(), kLineSize, color);
    // The same divider tag is used twice. That is fine, because a tag here only selects a line's
    // height and gap and need not be unique.
    popup.addDivider(kDivider);
    popup.addText(kExperienceLine, horoscope.getUpgradeTotalExpTxt(), kLineSize, kWhite);
    popup.addDivider(kDivider);
    popup.addText(kAbsorbLine, horoscope.getLianHuaExpTxt(), kLineSize, kYellow);
    popup.finish();
    return true;
}

bool HoroscopeDataNode::showPlainPopup(const DataDetailDefine& define, Node& backgrounds, Node& content) const {
    openPopup(define, backgrounds, content).finish();
    return true;
}

Ptr<HoroscopeDataNode> HoroscopeDataNodeFactory::createHoroscopeDataNode(const Ptr<HoroscopeAdapter>& adapter) {
    // A null adapter fails each of the casts below and gets the base node.
    const HoroscopeAdapter* horoscope = adapter.get();
    if (dynamic_cast<const HoroscopeNormalAdapter*>(horoscope))
        return make<HoroscopeNormalDataNode>();
    if (dynamic_cast<const HoroscopeExpAdapter*>(horoscope))
        return make<HoroscopeExpDataNode>();
    if (dynamic_cast<const HoroscopePiecesAdapter*>(horoscope))
        return make<HoroscopePiecesDataNode>();
    return make<HoroscopeDataNode>();
}

DataDetailDefine HoroscopeDataNodeFactory::createHoroscopeDefaultDetailDefine(Node* container) {
    return DetailPopup::usualFrame(ui::sprite("horoscope_slot_icon.png"), container);
}

} // namespace game
