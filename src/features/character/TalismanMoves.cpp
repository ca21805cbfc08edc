/*
 * Maps a drop to its request and checks smelting and equipping before either is sent. The
 * direction helpers read a request back into its two ends, so they must agree with the mapping. A
 * refusal carries both a text key and a fallback, and an empty optional means that no rule here
 * objects.
 */
#include "features/character/TalismanMoves.h"

#include "app/text/Text.h"
#include "data/items/TalismanBag.h"

namespace game::TalismanMoves {

using protocol::TalismanOp;

// Each pair of ends has exactly one request: from the bag to a slot is EquipOn, the reverse is
// EquipOff.
TalismanOp moveOp(bool fromBag, bool toBag) {
    if (fromBag)
        return toBag ? TalismanOp::MoveInBag : TalismanOp::EquipOn;
    return toBag ? TalismanOp::EquipOff : TalismanOp::MoveEquipped;
}

// False means an equip slot only for the four move requests; a smelting request gives false as
// well.
bool sourceIsBag(TalismanOp op) {
    return op == TalismanOp::EquipOn || op == TalismanOp::MoveInBag;
}

bool targetIsBag(TalismanOp op) {
    return op == TalismanOp::EquipOff || op == TalismanOp::MoveInBag;
}

std::optional<Refusal> smeltingRefusal(TalismanOp op, bool gridsFull, uint32_t money, uint32_t gold) {
    if (gridsFull)
        return Refusal{"Cmn_SlotFull"_key, "Slot Full"};
    // Each price is tested only for its own request, so lacking gold does not stop smelting by
    // money.
    if (op == TalismanOp::SmeltByMoney && money < CharmRules::kSmeltingMoney)
        return Refusal{"Cmn_NotEnough_Money"_key, "not enough money"};
    if (op == TalismanOp::SmeltByGold && gold < CharmRules::kSmeltingGold)
        return Refusal{"Cmn_NotEnough_Gold"_key, "not enough gold"};
    return std::nullopt;
}

std::optional<Refusal> equipRefusal(const TalismanBag& bag, int typeId, bool needsFreeSlot) {
    // A drop onto a chosen slot can skip this test, but the type test below applies either way.
    if (needsFreeSlot && bag.isEquipFull())
        return Refusal{"Cmn_TalismanEquipSlotFull"_key, "Equip Full"};
    if (bag.isEquipedSameType(typeId))
        return Refusal{"Cmn_AlreadyEquipedSameTypeTalisman"_key, "Already Equiped Same Type Talisman"};
    return std::nullopt;
}

// The words before the level are those of the horoscope slots, so that the number does not stand alone.
std::string lockedSlotText(int slot) {
    return format("%s%d%s", text("XianJue_EquipSlotLockTipStart"_key, ""), TalismanBag::getEquipSlotOpenLevel(slot),
                  text("XianJue_EquipSlotLockTipEnd"_key, " level, Equip slot will be opened"));
}

} // namespace game::TalismanMoves
