// The medicine module of the character window: for one character and one type of pill, the seven levels with a dot
// for each pill that a level holds, and what those taken add.
#pragma once

#include "app/Prelude.h"
#include "app/files/SheetHandle.h"
#include "engine/scene/Node.h"

namespace engine {
class MenuToggle;
} // namespace engine

namespace game {

/// Laid out around its origin, which the window puts where the module goes. A level opens its refining layer.
class CharacterMedicNode final : public Node {
public:
    /// By the character's position in the window's carousel, the player at 0.
    CharacterMedicNode(int characterIndex, Size size = {400, 400}, int touchPriority = -52);

    /// When the carousel moves.
    void switch_character(int characterIndex);

private:
    enum Tag { kBackground, kTabMenu, kLevels, kRings, kTotalFrame, kTotal, kGuides, kRefining };

    void onEnter() override;

    void buildTabs();
    void buildLevels();

    void update_medic_infor();
    void update_medic_infor_count();
    void update_medic_infor_effect_value();

    void menu_medic_type(int type);
    void menu_medic_level(int level);

    SheetHandle m_sheet{"texture/package/character.plist"};
    int m_touchPriority;
    int m_characterIndex;
    int m_selectedType = 0;
};

} // namespace game
