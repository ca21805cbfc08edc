// The HUD's bottom-right corner: a switcher that unfolds a row of icons to its left and a column above it.
#pragma once

#include "screens/city/hud/HudIcon.h"

namespace game {

class BaseBar final : public Node {
public:
    static constexpr float kSlideSeconds = 0.2f;

    /// `switched` is called as a slide starts.
    explicit BaseBar(std::function<void(bool shown)> switched);

    void addIcon(FunctionId id, Ptr<HudIcon> icon);
    /// Folds it at once, also in the middle of a slide.
    void ResetBaseFunctionToOriginState();
    bool IsBaseFunctionShow() const { return m_shown; }
    bool isSliding() const { return !m_row->isEnabled(); }

    const Node& GetBaseFunctionSwitcher() const { return *m_switcher; }
    void NotifyGuideOnSwitcher(bool pointedAt);

private:
    void menu_switcher();
    /// Puts everything where a slide leaves it.
    void settle();
    void showColumnIcons();
    Vec2 rowPosition() const;
    Vec2 columnPosition() const;
    Vec2 shelfPosition() const;

    std::function<void(bool shown)> m_switched;
    Ptr<Node> m_shelf, m_switcher;
    /// Apart from the switcher, so that it does not turn with it.
    Ptr<Node> m_pointerHolder;
    Ptr<Menu> m_row, m_column;
    bool m_shown = false;
};

} // namespace game
