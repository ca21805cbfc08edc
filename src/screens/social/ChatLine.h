// One line of chat: its channel's tag, who speaks, and the rows of its text with their faces.
#pragma once

#include "engine/scene/Node.h"
#include "features/social/ChatController.h"
#include "ui/text/TextViewFT.h"

namespace game {

/// It grows upwards from its bottom-left corner.
class ChatLine final : public Node {
public:
    struct Form {
        int fontSize, faceWidth;
        /// 0 for no limit.
        size_t maxRows;
    };
    /// The preview keeps to the 54-point strip of the collapsed panel, which holds two of its 21-point rows; the
    /// longest line that the field takes runs to four or five of them there.
    static constexpr Form kOnPage{20, 32, 0}, kPreview{15, 20, 2};

    using NameCallback = std::function<void(const ChatContent& line, const Node& name)>;

    /// Without a callback the other player's name cannot be tapped.
    ChatLine(const ChatContent& line, const Form& form, float maxWidth, NameCallback onName = nullptr);
    /// A line of a one-to-one chat, after its own prefix, which may be null: its rows hang under the first one's
    /// start, end within `maxWidth` of the line's left, and lie the style's line gap apart.
    ChatLine(Ptr<Node> prefix, std::string_view words, const TextStyle& style, const Form& form, float maxWidth);

    static std::string facePicture(int face);

private:
    /// Where the rows after the first begin, and how wide each may be.
    struct Rows {
        float start, width;
    };
    void layOut(std::string_view words, const TextStyle& style, const Form& form, float prefixWidth, Rows rows);
    float buildPrefix(const ChatContent& line, int fontSize, const NameCallback& onName);

    Ptr<Node> m_prefix;
};

} // namespace game
