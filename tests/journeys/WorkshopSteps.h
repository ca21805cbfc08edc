// What a player does in the equipment workshop: open it from the HUD, pick a module, touch the worn pieces.
#pragma once

#include "engine/scene/Sprite.h"
#include "journeys/HudSteps.h"
#include "screens/character/panel/CharacterModeNormalLayer.h"
#include "screens/items/nodes/PropsDataNode.h"
#include "screens/workshop/EquipLayer.h"

namespace support {

/// Positions of the character panel's slots.
inline constexpr int kWeapon = 1, kHat = 3;

inline Finder tab(SubFunctionId id) {
    return node<MenuToggle>([id](const MenuToggle& toggle) {
        return toggle.tag() == static_cast<int>(id) && dynamic_cast<const Menu*>(toggle.parent()) &&
               toggle.parent()->tag() == EquipLayer::kTabMenu;
    });
}

/// A slot of the character panel, by its position 0 to 5.
inline Finder wornSlot(int position) {
    return node<SlotNode>([position](const SlotNode& slot) {
               return slot.GetSlotType() == CharacterModeNormalLayer::kEquipSlotType && slot.GetSlotIndex() == position;
           })
        .in(node<CharacterModeNormalLayer>());
}

/// The slot of a bag panel of that kind that shows the item; a slot of a panel's container in the same way.
template <class Bag>
Finder bagSlotOf(int itemId) {
    return node<SlotNode>([itemId](const SlotNode& slot) {
        const auto* item = dynamic_cast<const PropsDataNode*>(slot.GetBindedDataNode());
        const auto* adapter = item ? item->GetDataObjectAs<PropsAdapter>() : nullptr;
        return adapter && adapter->isAnyDataAvailable() && adapter->getID() == itemId &&
               dynamic_cast<const Bag*>(slot.parent()->parent());
    });
}

/// Whether a module's button can be pressed: the one that its menu holds under the menu's own tag.
inline bool buttonOn(const Node& panel, int menu) {
    return panel.childByTag(menu)->childByTag<MenuItem>(menu)->isEnabled();
}

inline void doubleTap(Journey& journey, const Finder& finder) {
    const Vec2 point = journey.locate(finder);
    journey.tap(point);
    journey.tap(point);
}

/// The success banner that the workshop plays over its module.
inline Finder effect() {
    return node<Sprite>([](const Sprite& sprite) {
        return sprite.tag() == EquipLayer::kEffect && dynamic_cast<const EquipLayer*>(sprite.parent());
    });
}

inline EquipLayer& openWorkshop(Journey& journey) {
    journey.tap(hudIcon(FunctionId::Workshop));
    auto& workshop = journey.waitFor<EquipLayer>();
    journey.run(0.5f);
    return workshop;
}

} // namespace support
