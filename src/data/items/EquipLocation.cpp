#include "data/items/EquipLocation.h"

#include "data/rules/Lookup.h"
#include "protocol/community/WorkshopMessages.h"
#include "protocol/records/CharacterRecords.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using enum EquipType;
constexpr std::array<EquipType, kPlayerEquipPositions> kTypes{Soul, Weapon, Amulet, Hat, Clothes, Shoes, Treasure};

/// The player's name where a request does not call the player 0.
constexpr int32_t kPlayerOwner = -1;

} // namespace

EquipType equipTypeAt(int position) {
    return valueAt(kTypes, position, None);
}

int equipPositionOf(EquipType type) {
    const auto found = std::ranges::find(kTypes, type);
    return found == kTypes.end() ? -1 : static_cast<int>(found - kTypes.begin());
}

int wornGrid(PropsBelong wearer, int position) {
    if (wearer == PropsBelong::Pet)
        return position >= 0 && position < protocol::kPetEquipSlots ? position : -1;
    const EquipType type = equipTypeAt(position);
    return wearer == PropsBelong::Player && type != None ? static_cast<int>(type) : -1;
}

RequestedPlace requestedPlace(EquipRequest request, const EquipLocation& location) {
    if (!location.isWorn())
        return {location.belongId, location.serverIndex};
    // The strengthen request alone names a worn grid as it is, and calls the player 0 as the purification does.
    const bool playerIsZero = request == EquipRequest::Strengthen || request == EquipRequest::Purification;
    const int32_t owner = location.belong == PropsBelong::Pet ? location.belongId : playerIsZero ? 0 : kPlayerOwner;
    const int32_t offset = request == EquipRequest::Strengthen ? 0 : protocol::kWornIndexOffset;
    return {owner, location.serverIndex + offset};
}

} // namespace game
