// Where an item lies, and how each request to the server names the place of a worn piece.
#pragma once

#include "data/tables/ItemTable.h"

#include <cstdint>

namespace game {

enum class PropsBelong { None = 0, Bag = 1, Warehouse = 2, Player = 3, Pet = 4, Shop = 5, BuyBack = 6 };

/// The places of the character panel, and the player's seventh, which it does not show.
inline constexpr int kShownEquipPositions = 6, kPlayerEquipPositions = 7;

/// What a position holds: 0 soul, 1 weapon, 2 amulet, 3 hat, 4 clothes, 5 shoes, 6 treasure; None beyond.
EquipType equipTypeAt(int position);
/// The position that holds a type, or -1.
int equipPositionOf(EquipType type);

/// The server's grid of a position: the player's grid is named by the type that it holds, a pet's by the position.
/// -1 for a position that the wearer lacks.
int wornGrid(PropsBelong wearer, int position);

/// The requests that name a piece, each in its own way.
enum class EquipRequest { Strengthen, Upgrade, Purification, Mosaic };

struct EquipLocation {
    PropsBelong belong = PropsBelong::None;
    int32_t belongId = 0;     ///< The pet's database id; 0 for the player.
    int32_t serverIndex = -1; ///< The bag's or warehouse's grid, or the worn grid.

    bool isWorn() const { return belong == PropsBelong::Player || belong == PropsBelong::Pet; }
};

struct RequestedPlace {
    int32_t owner = 0; ///< The pet's database id, or how the request names the player.
    int32_t grid = -1; ///< Raised by protocol::kWornIndexOffset where the request names a worn grid so.
};

RequestedPlace requestedPlace(EquipRequest request, const EquipLocation& location);

} // namespace game
