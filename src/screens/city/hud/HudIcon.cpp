/*
 * A button that can carry a badge, a glow, a pointer and a countdown. The member that holds a part
 * also tells whether it is there: the setters create it when first needed, keep it on repeated
 * calls and drop it when it is turned off, so callers may repeat themselves freely.
 */
#include "screens/city/hud/HudIcon.h"

#include "ui/Builders.h"
#include "ui/widgets/GuideMaker.h"

namespace game {

namespace {

// The glow goes behind the picture (which a menu item holds at -1), so that its sparks never cross the caption.
constexpr int kGlowZ = -2, kCountdownZ = 1, kPointerZ = 101, kBadgeZ = 102;
constexpr Color kHeld{200, 200, 200};
constexpr float kGlowLapSeconds = 0.7f;

// The member is emptied before the node leaves its parent. An empty one is left alone, so turning
// off an absent part is harmless.
template <class T>
void discard(Ptr<T>& part) {
    if (const auto old = std::exchange(part, nullptr))
        old->removeFromParent();
}

} // namespace

HudIcon::HudIcon(std::string_view picture, Callback callback)
    : MenuItem(ui::sprite(picture), ui::sprite(picture), std::move(callback)) {
    selectedPicture()->setColor(kHeld);
}

void HudIcon::setPicture(std::string_view picture) {
    setNormalPicture(ui::sprite(picture));
    setSelectedPicture(ui::sprite(picture));
    // The tint belongs to the sprite just replaced, so the new one needs it again.
    selectedPicture()->setColor(kHeld);
}

void HudIcon::setNumber(int number) {
    if (number == 0)
        return discard(m_badge);
    // m_badge alone decides. m_number may still hold the label of a discarded badge, and is
    // replaced along with a new one.
    if (!m_badge) {
        m_badge = place(make<Node>(), {contentSize().width - 15, contentSize().height - 20}, kBadgeZ);
        m_badge->addChild(ui::sprite("main_num_bg_on_function.png"));
        m_number = m_badge->place(ui::caption({}, 18), {-3, 5});
    }
    m_number->ChangeText(std::to_string(number));
    fitInto(*m_number, 23);
}

void HudIcon::setGlowing(bool glowing, Glow shape) {
    if (!glowing)
        return discard(m_glow);
    // The shape counts only when a glow is created; to change it, turn the glow off first.
    if (m_glow)
        return;
    m_glow =
        addChild(shape == Glow::Round ? ImageResource::createEffectForFunctionButtonByCircle(*this, kGlowLapSeconds)
                                      : ImageResource::createEffectForFunctionButtonByRect(*this, kGlowLapSeconds),
                 kGlowZ);
}

void HudIcon::setPointedAt(bool pointedAt, PointerSide side) {
    if (!pointedAt)
        return discard(m_pointer);
    // The kind names the way the pointer points: one on the left side points right.
    const auto kind = side == PointerSide::Left ? GuidePointer::TouchRight : GuidePointer::TouchLeft;
    if (!m_pointer)
        m_pointer = addChild(GuideMaker::pointerAt({{}, contentSize()}, kind), kPointerZ);
}

void HudIcon::setCountdown(std::string_view time, Vec2 spot, int fontSize) {
    if (time.empty())
        return discard(m_countdown);
    // The spot and the font size apply only to a new label. Later calls change just the text.
    if (!m_countdown)
        m_countdown = place(ui::caption({}, fontSize), contentSize().at(spot), kCountdownZ);
    m_countdown->ChangeText(time);
}

void fitInto(TextViewFT& label, float side) {
    const float longest = std::max(label.contentSize().width, label.contentSize().height);
    // Scales up as well as down: for a side of 23, a longest edge of 46 gives 0.5 and one of 11.5
    // gives 2. An empty label keeps scale 1, which avoids a division by zero.
    label.setScale(longest > 0 ? side / longest : 1);
}

} // namespace game
