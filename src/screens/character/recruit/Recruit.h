// The recruiter's screen: a strip of cards on two pages, and a card's details with the button that recruits the pet.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "features/character/RecruitLists.h"
#include "ui/text/TextViewFT.h"

namespace game {

/// Pushed as a scene of its own; it pops that scene when it closes.
class Recruit final : public Layer {
public:
    enum class Page { General, Special };

    Recruit();

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void buildMoneyBar();
    void buildTabs();
    void initList();
    Ptr<TableView> makeStrip(std::vector<SRecruitInfo>& pets, float width);
    Ptr<TableCell> cellAt(TableView& table, const std::vector<SRecruitInfo>& pets, int index) const;
    std::vector<SRecruitInfo>& shownList() { return m_page == Page::General ? m_lists.general : m_lists.special; }
    TableView* shownStrip() const { return (m_page == Page::General ? m_general : m_special).get(); }

    void changePage(Page page);
    /// The current page's strip and tab, and the other's hidden.
    void showPage();
    /// The tutorial's pointer, while the recruit mission is under way and when it is done.
    void updateNewPlayer();
    void flushList(int libId);
    void closeScreen();

    // The details of one pet.
    void initContent(int index);
    void buildDetailLeft(Node& panel, Menu& menu);
    void buildDetailRight(Node& panel, Menu& menu);
    void hidContent();
    void invite();
    void lockButton(bool locked);
    void showSkillTips(Vec2 point);
    void hideSkillTips();
    void showComTips(int combinationId);
    void hideComTips();

    SheetHandle m_sheet{"recruit/recruit.plist"};
    RecruitLists m_lists;
    Page m_page = Page::General;
    Ptr<TableView> m_general, m_special;
    std::array<Ptr<MenuItem>, 2> m_tabs;
    Ptr<TextViewFT> m_prestige;

    Ptr<Node> m_guide;
    Weak<Node> m_cardPointer;
    Ptr<MenuItem> m_actionButton, m_detailClose;

    Ptr<Node> m_detail;
    Ptr<Menu> m_detailMenu;
    SRecruitInfo m_shown;
    Rect m_skillRow;
    std::optional<Vec2> m_skillTouch;
};

} // namespace game
