/*
 * Collects the lines and pictures of a popup and lays them out once all of them are known. The add
 * methods attach each node at once and sum up the height, but give it no position. finish then
 * sizes the frame from that sum and places everything around the popup's centre, so it has to be
 * called last. The item is asked for each line's height and gap in both passes, and its answers
 * must agree.
 */
#include "screens/items/nodes/DetailPopup.h"

#include "engine/scene/Sprite.h"
#include "ui/Builders.h"
#include "ui/images/ImageResource.h"

namespace game {

DataDetailDefine DetailPopup::usualFrame(Ptr<Node> iconBackground, Node* container) {
    auto background = ImageResource::createTipsBG();
    // Both pictures are needed; without either one an empty define is returned.
    if (!background || !iconBackground)
        return {};
    return {.container = container,
            .bgCenter = std::move(background),
            .iconBG = std::move(iconBackground),
            .divideName = "main_tips_divide_line.png"};
}

DetailPopup::DetailPopup(const DataNode& item, const DataDetailDefine& define, Node& backgrounds, Node& content)
    : m_item(item), m_define(define), m_backgrounds(backgrounds), m_content(content) {
    m_backgrounds.addChild(m_define.bgCenter);
    m_content.addChild(m_define.iconBG, 0, 0);
}

void DetailPopup::addPicture(Ptr<Node> picture, int tag) {
    if (picture)
        m_pictures.push_back(m_content.addChild(std::move(picture), tag, tag));
}

float DetailPopup::pictureWidth(float otherwise) const {
    // The icon background wins over the pictures, since the pictures are centred on it.
    if (m_define.iconBG)
        return m_define.iconBG->contentSize().width;
    return m_pictures.empty() ? otherwise : m_pictures.front()->contentSize().width;
}

void DetailPopup::addText(int tag, std::string_view words, int fontSize, Color color) {
    if (!words.empty())
        addLine(tag, ui::caption(words, fontSize, color), false);
}

void DetailPopup::addParagraph(int tag, std::string_view words, int fontSize, Color color, int lineGap, float width) {
    if (!words.empty())
        addLine(tag, ui::outlinedParagraph(words, fontSize, color, width, 0, lineGap), false);
}

void DetailPopup::addDivider(int tag) {
    if (!m_define.divideName.empty())
        addLine(tag, ui::sprite(m_define.divideName), true);
}

void DetailPopup::addLine(int tag, Ptr<Node> node, bool centred) {
    if (!node)
        return;
    m_content.addChild(node, tag, tag);
    m_height += static_cast<float>(m_item.DatailInfor_ItemHeight(*node) + m_item.DatailInfor_ItemMarginTop(*node));
    m_lines.push_back({std::move(node), centred});
}

void DetailPopup::finish(bool fitScreen) {
    const Size frame(kWidth, m_height);
    m_define.bgCenter->setAnchorPoint(anchor::kCentre);
    m_define.bgCenter->setPosition({});
    m_define.bgCenter->setContentSize(frame);
    m_backgrounds.setContentSize(frame);

    const auto inCorner = [&](const Node& picture) {
        const Size size = picture.contentSize();
        // Positions are of centres, measured from the middle of the popup. A picture 60 wide lies
        // at x = 145.5 - 30 - 18 = 97.5, which leaves 18 to the right edge.
        return Vec2(kWidth / 2 - size.width / 2 - kEdge, m_height / 2 - size.height / 2 - kEdge);
    };
    if (m_define.iconBG)
        m_define.iconBG->setPosition(inCorner(*m_define.iconBG));
    // Pictures share the background's centre, so a smaller icon sits in its middle.
    for (const Ptr<Node>& picture : m_pictures)
        picture->setPosition(m_define.iconBG ? m_define.iconBG->position() : inCorner(*picture));

    // The pen starts at the top left inside the edges, at x = -145.5 + 18 = -127.5.
    Vec2 pen(-kWidth / 2 + kEdge, m_height / 2 - kEdge);
    for (const Line& line : m_lines) {
        const float half = static_cast<float>(m_item.DatailInfor_ItemHeight(*line.node)) / 2;
        // Lines are anchored at mid-height, so the pen moves down by the gap and half the line,
        // places it, then takes the other half. With a gap of 10 and a height of 18 that is 19,
        // then 9.
        pen.y -= static_cast<float>(m_item.DatailInfor_ItemMarginTop(*line.node)) + half;
        line.node->setAnchorPoint(line.centred ? anchor::kCentre : anchor::kLeft);
        line.node->setPosition({line.centred ? 0 : pen.x, pen.y});
        pen.y -= half;
    }

    if (fitScreen && m_height > kDesignSize.height) {
        // Both containers get the same factor, or the text would leave its frame. A popup twice
        // the design height is drawn at half size.
        const float scale = kDesignSize.height / m_height;
        m_content.setScale(scale);
        m_backgrounds.setScale(scale);
    }
}

} // namespace game
