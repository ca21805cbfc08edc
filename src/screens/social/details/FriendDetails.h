// Another player's details over the friend list: the figure, attributes and equipment of the player and, a page
// each, of their pets.
#pragma once

#include "app/files/SheetHandle.h"
#include "engine/scene/Layer.h"
#include "features/social/FriendRecords.h"
#include "ui/widgets/SingleDisplayView.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class TextViewFT;

/// Drawn around its own origin. It shows what the friend controller's details hold, and takes every touch while open.
class FriendDetails final : public Layer, SingleDisplayViewListener, SlotNodeListener {
public:
    FriendDetails(const Friends& record, bool fromSearch);

    /// The page that shows, 0 for the player's.
    int currentPage() const { return m_page; }

private:
    enum Attribute { kOccupation, kSkill, kHitPoints, kWuLi, kMagic, kShenTong, kAttributeCount };

    void initSlot(Vec2 topLeft);
    void initProperty(Vec2 first);
    Ptr<TableCell> cellAt(TableView& table, int page);
    Ptr<Node> createCharactor(int page) const;
    void placeFigure(TableCell& cell, int page, Vec2 at);

    void updateFriendDetails();
    void refreshPet();
    void updateCharactorInfo();
    void updateEquipInfo();
    void updateNameAndLevel();
    void updatePageIcon();
    void createPageIcon(int pages);
    void switchPageIcon(int page);
    void setAttribute(Attribute attribute, const std::string& value);
    void closeSelf();

    void SingleDisplayView_SwitchPage(SingleDisplayView& view) override;
    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchMoved(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;

    SheetHandle m_sheet{"texture/package/character_mode_normal.plist"};
    const Friends m_record;
    const bool m_fromSearch;
    int m_page = 0;
    Size m_pageSize{170, 180};
    Vec2 m_pagePlace;
    Ptr<TextViewFT> m_title, m_level;
    std::array<Ptr<SlotNode>, 6> m_slots;
    std::array<Ptr<Node>, kAttributeCount> m_strips;
    Ptr<SingleDisplayView> m_pages;
    Ptr<Node> m_dots;
};

} // namespace game
