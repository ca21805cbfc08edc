/*
 * Lays out one chat line as a node: a prefix of tag and names, then the words in rows with face
 * pictures among them. buildPrefix returns the prefix's width, ChatText::compose breaks the words
 * into rows around it, and layOut places the rows from the top down and sets the node's size.
 */
#include "screens/social/ChatLine.h"

#include "features/social/ChatText.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"

namespace game {

namespace {

using enum protocol::ChatChannel;

constexpr Color kNameColor{0, 174, 255};
constexpr float kIndent = 5;

struct ChannelLook {
    ChatChannel channel;
    TextKey tag;
    Color tagColor, textColor;
    bool namesSender;
};

constexpr ChannelLook kLooks[] = {
    {Faction, "chatFaction"_key, kYellow, ui::kCream, true},
    {Private, "chatFriend"_key, {198, 0, 255}, ui::kCream, true},
    {World, "chatWorld"_key, kGreen, ui::kCream, true},
    {Notice, "chatNotice"_key, kRed, kRed, false},
    {Mission, "chatMission"_key, kGreen, kGreen, false},
};

// Null for a channel without a look; such a line gets cream words and no prefix.
const ChannelLook* lookOf(ChatChannel channel) {
    const auto look = std::ranges::find(kLooks, channel, &ChannelLook::channel);
    return look != std::end(kLooks) ? look : nullptr;
}

} // namespace

ChatLine::ChatLine(const ChatContent& line, const Form& form, float maxWidth, NameCallback onName)
    : m_prefix(addChild(make<Menu>(TouchPriority::kChatName))) {
    const ChannelLook* look = lookOf(line.channel);
    const TextStyle style{.fontSize = form.fontSize,
                          .color = look ? look->textColor : ui::kCream,
                          .stroke = ui::kCaptionStroke,
                          .lineGap = 0};
    // The first row follows the prefix, while later rows go back to x 5 and run beneath it.
    layOut(line.text, style, form, buildPrefix(line, form.fontSize, onName), {kIndent, maxWidth - kIndent});
}

// Takes a ready prefix, or null for none. Later rows start where the prefix ends, so the words
// form one column beside it.
ChatLine::ChatLine(Ptr<Node> prefix, std::string_view words, const TextStyle& style, const Form& form, float maxWidth)
    : m_prefix(addChild(make<Menu>(TouchPriority::kChatName))) {
    const float prefixWidth =
        prefix ? m_prefix->place(ui::anchored(std::move(prefix), anchor::kBottomLeft), {})->contentSize().width : 0;
    layOut(words, style, form, prefixWidth, {prefixWidth, maxWidth - prefixWidth});
}

void ChatLine::layOut(std::string_view words, const TextStyle& style, const Form& form, float prefixWidth, Rows rows) {
    const auto widthOf = [&](char32_t character) { return TextViewFT::advanceOf(character, style); };
    // At least 1, because the face width is divided by it below.
    const int space = std::max(widthOf(' '), 1);
    const float rowHeight = TextViewFT::create(" ", style)->contentSize().height;

    // compose gets the first row's start relative to the other rows, and a face's width in spaces,
    // rounded up: a face of 24 with spaces of 7 takes 4.
    auto texts = ChatText::compose(words, static_cast<int>(prefixWidth - rows.start), static_cast<int>(rows.width),
                                   {widthOf, (form.faceWidth + space - 1) / space});
    // A maxRows of 0 sets no limit; otherwise rows beyond it are dropped.
    if (form.maxRows > 0)
        texts.resize(std::min(texts.size(), form.maxRows));

    const float step = rowHeight + static_cast<float>(style.lineGap);
    // No gap follows the last row: three rows of 20 with a gap of 4 make 68, and their bottoms lie
    // at 48, 24 and 0.
    setContentSize(
        {rows.start + rows.width, texts.empty() ? 0 : step * static_cast<float>(texts.size()) - style.lineGap});
    Vec2 corner(prefixWidth, contentSize().height - rowHeight);
    m_prefix->setY(corner.y);
    for (const ChatText::Row& row : texts) {
        place(ui::anchored(TextViewFT::create(row.text, style), anchor::kBottomLeft), corner);
        for (const auto& [face, x] : row.faces)
            place(ui::anchored(ui::sprite(facePicture(face)), anchor::kLeft), corner + Vec2(x, rowHeight / 2), -1)
                ->setScale(static_cast<float>(form.faceWidth) / kOnPage.faceWidth);
        corner = {rows.start, corner.y - step};
    }
}

std::string ChatLine::facePicture(int face) {
    return format("ui_function_chat_symbol%d.png", face);
}

float ChatLine::buildPrefix(const ChatContent& line, int fontSize, const NameCallback& onName) {
    float x = 0;
    const auto add = [&](Ptr<Node> part) {
        x += m_prefix->place(ui::anchored(std::move(part), anchor::kBottomLeft), {x, 0})->contentSize().width;
    };
    const auto addWord = [&](TextKey key, Color color) { add(ui::caption(text(key), fontSize, color)); };
    const auto addName = [&] {
        // The callback holds its own copy of the line, so a name can be pressed long after the
        // caller's line is gone.
        const auto name = make<MenuItem>(ui::caption(line.senderName, fontSize, kNameColor), nullptr,
                                         [onName, line](MenuItem& item) { onName(line, item); });
        // Without a callback the name cannot be pressed, which keeps the empty onName from being
        // called.
        name->setEnabled(onName != nullptr);
        add(name);
    };

    const ChannelLook* look = lookOf(line.channel);
    if (!look)
        return x;
    addWord(look->tag, look->tagColor);
    if (!look->namesSender)
        return x;
    // A whisper names the other party, whichever way it went.
    if (line.channel == Private && line.own) {
        addWord("chatYou"_key, kNameColor);
        addWord("chatTo"_key, kWhite);
    }
    addName();
    if (line.channel == Private && !line.own) {
        addWord("chatTo"_key, kWhite);
        addWord("chatYou"_key, kNameColor);
    }
    addWord("chatSay"_key, kWhite);
    return x;
}

} // namespace game
