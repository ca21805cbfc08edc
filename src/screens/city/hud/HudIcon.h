// A button of the HUD, with the number badge, the glow and the tutorial's pointer that it can carry.
#pragma once

#include "engine/widgets/Menu.h"
#include "features/city/FunctionHelper.h"

namespace game {

class TextViewFT;

class HudIcon final : public MenuItem {
public:
    enum class Glow { Round, Rectangular };
    enum class PointerSide { Left, Right };

    HudIcon(std::string_view picture, Callback callback);

    void setPicture(std::string_view picture);
    /// 0 takes the badge away.
    void setNumber(int number);
    void setGlowing(bool glowing, Glow shape = Glow::Round);
    bool isGlowing() const { return m_glow != nullptr; }
    void setPointedAt(bool pointedAt, PointerSide side);
    /// `spot` is an anchor of the icon. An empty text takes it away.
    void setCountdown(std::string_view time, Vec2 spot, int fontSize);

private:
    Ptr<Node> m_badge, m_glow, m_pointer;
    Ptr<TextViewFT> m_number, m_countdown;
};

/// Makes the button of a function. Its tag is the function's id.
using IconFactory = std::function<Ptr<HudIcon>(FunctionId, std::string_view picture)>;

/// Scales a label so that it just fits a square.
void fitInto(TextViewFT& label, float side);

} // namespace game
