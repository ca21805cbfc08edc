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
    /// The line-up on a board under the title, each with the experience gained. Gives the board's top.
    float addMembers(uint32_t experience);
    /// The shortcuts to what makes the team stronger, as many as the player's level opens, in a row.
    void addSuggestions(const std::function<void(int screenId)>& follow, float y);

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
};

} // namespace game
