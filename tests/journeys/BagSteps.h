// What journeys do with a panel of bag grids: the bag's, the warehouse's or a workshop's.
#pragma once

#include "engine/widgets/Menu.h"
#include "journeys/Journey.h"
#include "screens/items/bag/PropsBagLayer.h"
#include "screens/items/bag/PropsBagModes.h"

namespace support {

/// A grid of the panel, whose page is turned to first.
inline Finder gridOf(Journey& journey, PropsBagLayer& store, int index) {
    const int page = index / PropsBagLayer::kSlotsPerPage;
    if (store.GetPageIndex() != page) {
        journey.tap(node<MenuToggle>().in(node(store)).nth(page));
        journey.run(0.1f);
    }
    return node(*store.GetBagSlotNodeByIndex(index % PropsBagLayer::kSlotsPerPage));
}

/// A page's tab of the bag that the workshop shows beside its modules.
inline Finder bagPage(int page) {
    return node<MenuToggle>([page](const MenuToggle& toggle) { return toggle.tag() == page; })
        .in(node<PropsBagModeBag>());
}

/// Of the item, in the grids that the server keeps.
inline uint32_t countOf(const std::vector<protocol::SCommunityEquipGridInfo>& grids, int itemId) {
    uint32_t count = 0;
    for (const auto& grid : grids)
        count += grid.itemId == itemId ? grid.count : 0;
    return count;
}

} // namespace support
