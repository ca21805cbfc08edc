// Gives the process the player that a new one has: no characters, no figures and empty containers.
#pragma once

#include "data/items/HoroscopeBag.h"
#include "data/items/ItemBags.h"
#include "data/items/TalismanBag.h"
#include "data/player/GamePlayNetController.h"

#include <memory>

namespace game {

/// Builds the shared copy anew where it stands, so that the references that tests keep to it stay good. The
/// containers hand out references to their grids and so cannot be assigned.
template <class Shared>
void renew(Shared& shared) {
    std::destroy_at(&shared);
    std::construct_at(&shared);
}

/// Also forgets what a logout keeps: the base info, the line-up, the persons on the map and the containers.
inline void renewThePlayer() {
    renew(playerState());
    renew(PropsBag::sharedPropsBag());
    renew(Warehouse::sharedWarehouse());
    renew(BuyBack::sharedBuyBack());
    renew(HoroscopeBag::sharedHoroscopeBag());
    renew(TalismanBag::GetInstance());
}

} // namespace game
