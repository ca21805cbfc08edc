// The two scrolls that tell how a stage battle ended.
#pragma once

#include "screens/battle/results/ResultPanels.h"
#include "ui/Builders.h"

namespace game {

class ResultScroll : public Layer {
protected:
    ResultScroll(float height, std::string_view title);

    /// The top of the room inside the scroll.
    float contentTop() const { return m_contentTop; }
    Menu& menu() const { return *m_menu; }
    /// The replay button stands 150 right of OK, by its anchor.
    void addButtons(const ResultPanels::Actions& actions, float bottom, Vec2 replayAnchor);

private:
    Ptr<Menu> m_menu;
    float m_contentTop;
};

class WinPanel : public ResultScroll {
public:
    WinPanel(const protocol::StageResult& result, const ResultPanels::Actions& actions);

private:
    void buildMembers(uint32_t experience);
    void addMember(int lineupId, Vec2 corner, uint32_t experience);
    void buildTrophies(const protocol::StageResult& result, float top);
};

class LosePanel : public ResultScroll {
public:
    explicit LosePanel(const ResultPanels::Actions& actions);

private:
    void buildSuggestions(const ResultPanels::Actions& actions, float y);
};

} // namespace game
