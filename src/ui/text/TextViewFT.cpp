/*
 * Turns a string and its style into one sprite child. The Prepare methods only record settings;
 * Make() drops the old sprite, has render() draw the text into m_texture and build a new sprite
 * from it, then takes over that sprite's size and places it by m_textAnchor. The metrics in
 * m_texture stay after the pixels are freed, and the getters for rows, baseline and text end read
 * them.
 */
#include "ui/text/TextViewFT.h"

#include "app/text/Encoding.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "ui/text/Font.h"

namespace game {

namespace {

/// Drawn on whole points: a centred text of odd width would otherwise be blurred across two pixels.
class PixelAlignedSprite : public Sprite {
public:
    using Sprite::Sprite;

protected:
    void draw(Renderer& renderer, const Transform& world) override {
        Transform aligned = world;
        // Only the translation is snapped. A fraction of 0.75 or more goes up, the rest down: 10.5
        // gives 10 and 10.8 gives 11.
        aligned.tx = std::floor(world.tx + 0.25f);
        aligned.ty = std::floor(world.ty + 0.25f);
        Sprite::draw(renderer, aligned);
    }
};

} // namespace

Ptr<TextViewFT> TextViewFT::create(std::string_view text, const TextStyle& style) {
    auto label = make<TextViewFT>();
    label->m_text = text;
    label->m_style = style;
    label->Make();
    return label;
}

// The stroke widens a glyph on both sides, so an advance of 12 with a stroke of 2 gives 16. A
// character without a glyph gives 0.
int TextViewFT::advanceOf(char32_t character, const TextStyle& style) {
    const auto glyph = FTH::FTH_Helper::GetInstance().glyph(character, style.fontSize, style.stroke.size);
    return glyph ? glyph->advance + 2 * style.stroke.size : 0;
}

int TextViewFT::Prepare_Text(std::string_view text) {
    if (text == m_text)
        return 1;
    m_text = text;
    return 0;
}

void TextViewFT::Prepare_Line(int lineGap, int wrapWidth, int maxRows) {
    m_style.lineGap = lineGap;
    m_style.wrapWidth = wrapWidth;
    m_style.maxRows = maxRows;
}

int TextViewFT::GetRowCount() const {
    if (!m_sprite)
        return 0;
    // The last row has no gap below it, so one is added before dividing: a height of 76 with rows
    // of 24 and a gap of 2 gives 78 / 26 = 3.
    const int rowStep = m_texture.lineHeight + m_style.lineGap;
    return rowStep > 0 ? (m_texture.textHeight + m_style.lineGap) / rowStep : 0;
}

int TextViewFT::Make() {
    // Clears the member too, so a failing render() leaves it null, which the other methods take as
    // nothing drawn.
    if (m_sprite)
        std::exchange(m_sprite, nullptr)->removeFromParent();
    m_texture = {};
    const int result = render();
    // A fresh vector gives the memory back, where clear() would keep its capacity.
    m_texture.pixels = std::vector<uint8_t>();
    // The size must be set before the position is fixed, which is worked out from it.
    setContentSize(m_sprite ? m_sprite->contentSize() : Size());
    RenderSprite_FixPosition();
    return result;
}

int TextViewFT::render() {
    if (!FTH::FTH_Helper::GetInstance().hasFont())
        return -1;
    if (m_text.empty())
        return -2;
    const auto characters = Encoding::utf8_to_unicode(m_text);
    if (!characters)
        return -10;
    if (FTH::CreateTextureBuffer(m_texture, *characters, m_style) != 0)
        return -20;

    const auto format = m_style.pixelMode == FTH::PixelMode::Rgb888 ? PixelFormat::Rgb888 : PixelFormat::Rgba8888;
    const auto texture = Texture::create(m_texture.pixels, format, m_texture.width, m_texture.height,
                                         {m_texture.usedWidth, m_texture.textHeight});
    if (!texture)
        return -20;
    m_sprite = addChild(make<PixelAlignedSprite>(SpriteFrame::of(texture)));
    m_sprite->setAnchorPoint(anchor::kTopLeft);
    // Each Make() brings a new sprite, so the label's own opacity and tint have to be handed on
    // again.
    m_sprite->setOpacity(opacity());
    m_sprite->setColor(color());
    return 0;
}

// The same text is still drawn when no sprite exists, as after a failed Make(). With a sprite,
// other prepared settings wait until `force` or a later Make().
int TextViewFT::ChangeText(std::string_view text, bool force) {
    const bool same = Prepare_Text(text) == 1;
    return same && !force && m_sprite ? -1 : Make();
}

int TextViewFT::ChangeTextColor(Color color, uint8_t alpha, bool force) {
    // The sum runs both calls; && would skip storing the alpha whenever the colour had changed.
    const bool same = Prepare_TextColor(color) + Prepare_TextAlpha(alpha) == 2;
    return same && !force && m_sprite ? -1 : Make();
}

void TextViewFT::ChangeTextWithBlink(std::string_view text, float seconds, int blinks) {
    ChangeText(text);
    if (!m_sprite)
        return;
    // A blink that began in the dark phase of another would end hidden.
    m_sprite->stopAllActions();
    m_sprite->setVisible(true);
    m_sprite->runAction(action::blink(seconds, blinks));
}

void TextViewFT::ChangeTextWithBlinkIfDiff(std::string_view text, float seconds, int blinks) {
    if (text != m_text || !m_sprite)
        ChangeTextWithBlink(text, seconds, blinks);
}

Vec2 TextViewFT::GetAnchorPosition(Vec2 fraction) const {
    // With nothing drawn, the wrap width and the height of a single row stand in for the missing
    // size.
    Size size = contentSize();
    if (size.width <= 0 || (m_style.wrapWidth > 0 && size.width > m_style.wrapWidth))
        size.width = m_style.wrapWidth;
    if (size.height <= 0)
        size.height = m_style.fontSize + m_style.underline.size + 2 * m_style.stroke.size;
    return size.at(fraction - m_textAnchor);
}

Vec2 TextViewFT::GetTextEndWorldPosition() const {
    if (IsTextEmpty())
        return toWorld(GetOriginPosition());
    // Texture rows count downwards while y grows upwards, hence the minus signs.
    return toWorld(GetAnchorPosition(anchor::kTopLeft) +
                   Vec2(m_texture.lastRowEnd, -m_texture.lastBaseline - m_style.stroke.size));
}

float TextViewFT::GetTextBaseLineAnchor() const {
    const int height = m_texture.ascender + m_texture.descender;
    return height > 0 ? static_cast<float>(m_texture.descender) / height : 0;
}

// The anchor is not passed on to Node: only the sprite moves, and other children stay where they
// are.
void TextViewFT::setAnchorPoint(Vec2 anchor) {
    m_textAnchor = anchor;
    RenderSprite_FixPosition();
}

void TextViewFT::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_sprite)
        m_sprite->setOpacity(opacity);
}

void TextViewFT::setColor(Color color) {
    Node::setColor(color);
    if (m_sprite)
        m_sprite->setColor(color);
}

void TextViewFT::RenderSprite_FixPosition() {
    // The sprite hangs by its top-left corner: a 100 x 20 text anchored at its centre puts it at
    // (-50, 10).
    if (m_sprite)
        m_sprite->setPosition(contentSize().at(anchor::kTopLeft - m_textAnchor));
}

} // namespace game
