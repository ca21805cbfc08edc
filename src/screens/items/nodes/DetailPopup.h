// The layout that every item's detail popup shares: lines from the top left, the item's picture in the top right.
#pragma once

#include "ui/widgets/DataNode.h"

#include <string_view>
#include <vector>

namespace game {

/// Builds into the two containers that the item node's popup gives. The item's own rules tell each line's height and
/// the gap above it, by the line's tag; a line is also its z order.
class DetailPopup {
public:
    static constexpr float kWidth = 291, kEdge = 18;
    /// What a paragraph may fill beside the edges.
    static constexpr float kTextWidth = kWidth - 2 * kEdge;

    /// The usual frame: the tips background with its divider, and `iconBackground` under the picture, hung on
    /// `container` or else on the item. Unusable when a picture is missing.
    static DataDetailDefine usualFrame(Ptr<Node> iconBackground, Node* container);

    DetailPopup(const DataNode& item, const DataDetailDefine& define, Node& backgrounds, Node& content);

    /// A picture in the top right corner, over the frame's icon background. Null is passed over.
    void addPicture(Ptr<Node> picture, int tag);
    /// The width of the icon background, else of the first picture; `otherwise` without either.
    float pictureWidth(float otherwise) const;

    // Empty words leave the line out.
    void addText(int tag, std::string_view words, int fontSize, Color color);
    void addParagraph(int tag, std::string_view words, int fontSize, Color color, int lineGap,
                      float width = kTextWidth);
    /// Left out when the frame has no divider.
    void addDivider(int tag);

    /// Sizes the frame and places everything. `fitScreen` shrinks a popup that is taller than the screen.
    void finish(bool fitScreen = false);

    float height() const { return m_height; }

private:
    struct Line {
        Ptr<Node> node;
        bool centred;
    };

    void addLine(int tag, Ptr<Node> node, bool centred);

    const DataNode& m_item;
    const DataDetailDefine& m_define;
    Node& m_backgrounds;
    Node& m_content;
    float m_height = 2 * kEdge;
    std::vector<Line> m_lines;
    std::vector<Ptr<Node>> m_pictures;
};

} // namespace game
