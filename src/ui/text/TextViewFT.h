// The label of every screen: a text drawn into one texture.
#pragma once

#include "engine/scene/Node.h"
#include "ui/text/TextRenderer.h"

namespace game {

using TextStyle = FTH::FTH_TextDefine;

/// The text lies around the label's own origin, by the label's anchor, so a child is placed from that point too.
class TextViewFT : public Node {
public:
    /// Already drawn, unless the text is empty.
    static Ptr<TextViewFT> create(std::string_view text = {}, const TextStyle& style = {});

    /// How far a character moves the pen.
    static int advanceOf(char32_t character, const TextStyle& style);

    const std::string& GetText() const { return m_text; }
    bool IsTextEmpty() const { return m_text.empty(); }
    const TextStyle& style() const { return m_style; }
    /// How many rows the text was drawn in; 0 while nothing is drawn.
    int GetRowCount() const;

    /// The Prepare operations take effect at the next Make(). Those with a result give 1 when nothing changed, else 0.
    int Prepare_Text(std::string_view text);
    int Prepare_FontSize(int size) { return store(m_style.fontSize, size); }
    int Prepare_TextColor(Color color) { return store(m_style.color, color); }
    int Prepare_TextAlpha(uint8_t alpha) { return store(m_style.alpha, alpha); }
    void Prepare_Line(int lineGap, int wrapWidth, int maxRows);
    void Prepare_Stroke(int size, Color color, uint8_t alpha = 255) { m_style.stroke = {size, color, alpha}; }
    void Prepare_UnderLine(int size, Color color, uint8_t alpha = 255) { m_style.underline = {size, color, alpha}; }

    /// 0, -1 without a font, -2 for an empty text, -10 for one that is not UTF-8, -20 when nothing can be drawn.
    /// After a failure the label shows nothing.
    int Make();
    /// -1 when nothing changed, else what Make() gives.
    int ChangeText(std::string_view text, bool force = false);
    int ChangeTextColor(Color color, uint8_t alpha = 255, bool force = false);
    void ChangeTextWithBlink(std::string_view text, float seconds, int blinks);
    void ChangeTextWithBlinkIfDiff(std::string_view text, float seconds, int blinks);

    /// Null while nothing is drawn; replaced by every Make().
    Sprite* GetRenderSprite() const { return m_sprite.get(); }

    /// From the label's position to the point at these fractions of its size.
    Vec2 GetAnchorPosition(Vec2 fraction) const;
    Vec2 GetOriginPosition() const { return GetAnchorPosition(anchor::kBottomLeft); }
    /// Where the next glyph would stand on the baseline.
    Vec2 GetTextEndWorldPosition() const;
    /// The share of a row's height that lies below the baseline.
    float GetTextBaseLineAnchor() const;

    void setAnchorPoint(Vec2 anchor) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(Color color) override;

private:
    static int store(auto& setting, auto value) { return std::exchange(setting, value) == value ? 1 : 0; }
    int render();
    void RenderSprite_FixPosition();

    std::string m_text;
    TextStyle m_style;
    FTH::FTH_TextTexture m_texture;
    Vec2 m_textAnchor = anchor::kCentre;
    Ptr<Sprite> m_sprite;
};

} // namespace game
