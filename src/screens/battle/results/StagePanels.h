// The two scrolls that tell how a stage battle ended.
#pragma once

#include "screens/battle/results/ResultPanels.h"
#include "ui/Builders.h"

#include <span>

namespace game {

class ResultScroll : public Layer {
protected:
    ResultScroll(float height, std::string_view title);

    /// The top of the room inside the scroll.
    float contentTop() const { return m_contentTop; }
    Menu& menu() const { return *m_menu; }
    /// The replay button, when there is a replay, stands 150 right of OK, by its anchor.
    void addButtons(const ResultPanels::Actions& actions, float bottom, Vec2 replayAnchor);
    void addOkButton(std::function<void()> close, float bottom);
    /// The hero first and the pets after, three to a row, each with the experience gained.
    void addMembers(uint32_t experience);

private:
    void addMember(int lineupId, Vec2 corner, uint32_t experience);

    Ptr<Menu> m_menu;
    float m_contentTop;
};

class WinPanel : public ResultScroll {
public:
    WinPanel(const protocol::StageResult& result, const ResultPanels::Actions& actions);

private:
    void buildTrophies(const protocol::StageResult& result, float top);
};

class LosePanel : public ResultScroll {
public:
    struct Gain {
        const char* icon;
        uint32_t amount;
        /// Of the icon's right edge, from the middle.
        float x;
    };
    /// The campaign's gains are none, of money and experience.
    explicit LosePanel(const ResultPanels::Actions& actions, std::span<const Gain> gains = kNoGains);

    static constexpr Gain kNoGains[] = {{"main_money_icon.png", 0, -80}, {"main_exp_icon.png", 0, 80}};

private:
    void buildSuggestions(const ResultPanels::Actions& actions, float y);
};

} // namespace game
