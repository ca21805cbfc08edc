// The refining of one level of pills for one character: the recipe's materials and what the player holds of them, the
// level's pills with what each adds, and the two ways to refine, with materials or with gold in their place.
#pragma once

#include "app/files/SheetHandle.h"
#include "features/character/GrowthRules.h"
#include "ui/Panel.h"
#include "ui/widgets/SlotNode.h"

namespace game {

/// Covers the screen and takes every touch until it is closed. A refined pill is taken at once.
class CharacterMedicNingLianNode final : public ui::Panel, private SlotNodeListener {
public:
    /// By the character's position in the window's carousel, the player at 0; medicine type 0 to 2, level 1 to 7.
    CharacterMedicNingLianNode(int touchPriority, int characterIndex, int medicineType, int level);

private:
    enum Tag {
        kNameLabel = 3,
        kTakenLabel = 12,
        kTotalLabel = 15,
        kPills = 18,
        kMaterials = 19,
        kGuides = 20,
    };
    /// A pill's mark follows its check box.
    static constexpr int kTakenMarks = 10;

    void onEnter() override;

    void buildLeft();
    void buildRight();
    void buildPills();

    int checkCurrentMedicNingLian() const;
    void menu_medic_ning_lian();
    void menuGoldReplace();
    void refuse(MedicineRules::RefineAnswer answer);
    void send(bool goldForMaterials);

    void update_material_data(bool countsOnly);
    void update_ning_lian_count();
    void update_total_added_value_count();
    void update_record_state();

    std::string getCurrentMedicTitle() const;
    std::string getCurrentMedicLevelName() const;
    std::string getMedicTotalAddTitle() const;
    std::string getDiJiKeText(int nth) const;

    void SlotNode_TouchBegin(SlotNode& slot, const Touch&) override;
    void SlotNode_TouchDouble(SlotNode& slot, const Touch&) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch&) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch&) override;

    SheetHandle m_sheet{"texture/package/character.plist"};
    int m_touchPriority;
    int m_characterIndex;
    int m_type;
    int m_level;
    std::optional<GrowthSubject> m_subject;
    Ptr<MenuItem> m_refineButton;
};

} // namespace game
