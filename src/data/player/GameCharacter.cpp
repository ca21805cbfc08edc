/*
 * Keeps what a character wears as one node per slot, made when SetEquip first fills the slot.
 * Pieces are found by slot or, through the item tables, by type, and EquipOn exchanges one with a
 * bag grid. A pet's record from the server is completed here from its design.
 */
#include "data/player/GameCharacter.h"

#include "data/DataTools.h"
#include "data/items/EquipLocation.h"
#include "data/items/ItemBags.h"
#include "data/rules/QualityColors.h"

namespace game {
namespace {

using Equipment = std::vector<std::shared_ptr<EquipNode>>;

const SItemData* itemOf(int itemId) {
    return DataTools::getInstance().getItemDataById(itemId);
}

/// An empty node without a slot when no such piece is worn.
EquipNode wornOfType(const Equipment& equipment, EquipType type) {
    // Goes by the type of the piece and not by its slot, so it serves the player and pets alike.
    // The result is a copy; changing it does not change what is worn.
    for (const auto& node : equipment)
        if (const SItemData* worn = itemOf(node->grid.itemId); worn && worn->IsSameEquipType(type))
            return *node;
    return {};
}

EquipNode wornLike(const Equipment& equipment, int itemId) {
    const SItemData* item = itemOf(itemId);
    return item ? wornOfType(equipment, item->equipType) : EquipNode{};
}

} // namespace

std::shared_ptr<EquipNode> GameCharacter::nodeAt(int slot) const {
    const auto found = std::ranges::find(m_equipment, slot, &EquipNode::slot);
    return found == m_equipment.end() ? nullptr : *found;
}

bool GameCharacter::SetEquip(int slot, const SCommunityEquipGridInfo& grid) {
    if (!IsValidEquipIndex(slot))
        return false;
    if (!nodeAt(slot))
        m_equipment.push_back(std::make_shared<EquipNode>(EquipNode{slot}));
    // An existing node is reused, so references already given out show the new piece.
    nodeAt(slot)->setEquipData(grid);
    return true;
}

ItemGridRef GameCharacter::GetEquipItemGridInfoByIndex(int slot) const {
    const auto node = nodeAt(slot);
    // The reference shares ownership of the whole node, so the grid outlives the character if
    // someone still holds it.
    return node ? ItemGridRef(node, &node->grid) : nullptr;
}

int GameCharacter::GetEquipItemIDByIndex(int slot) const {
    const auto node = nodeAt(slot);
    return node ? node->grid.itemId : kNoId;
}

// Gives the worn piece of the same type, not the item asked about: the id of any weapon gives the
// weapon now worn.
int GameCharacter::GetEquipItemID(int itemId) const {
    return wornLike(m_equipment, itemId).grid.itemId;
}

int GameCharacter::GetEquipIndex(int itemId) const {
    return wornLike(m_equipment, itemId).slot;
}

int GameCharacter::GetCurWeapon() const {
    return wornOfType(m_equipment, EquipType::Weapon).grid.itemId;
}

// Fails for a slot that SetEquip has never filled, since there is no node to exchange with.
bool GameCharacter::EquipOn(int bagIndex, int slot) {
    PropsBag& bag = PropsBag::sharedPropsBag();
    const auto node = nodeAt(slot);
    const ItemGridRef inBag = bag.getPropsDataByIndex(bagIndex);
    if (!node || !inBag)
        return false;
    // inBag points at the live bag grid, so its content must be copied to the node before the next
    // line overwrites it.
    const SCommunityEquipGridInfo takenOff = std::exchange(node->grid, *inBag);
    // An empty piece goes back as a fresh grid, so no old equipment values are left in the bag.
    return bag.updatePropsDataByIndex(bagIndex, takenOff.isEmpty() ? SCommunityEquipGridInfo{} : takenOff);
}

// Only exchanges: with nothing worn in the slot it gives false, where EquipOn would put the piece
// on.
bool GameCharacter::EquipSwitch(int bagIndex, int slot) {
    return GetEquipItemIDByIndex(slot) != kNoId && EquipOn(bagIndex, slot);
}

int GameCharacterPlayer::equipSlotAt(int position) const {
    return wornGrid(PropsBelong::Player, position);
}

int GameCharacterPet::equipSlotAt(int position) const {
    return wornGrid(PropsBelong::Pet, position);
}

void GameCharacterPet::setAttribInfo(const SDBCommunityAttr& record) {
    attrib = record;
    const SActorData& design = DataTools::getInstance().getActorDataById(attrib.libId);
    // Without a design the server's name, occupation and skill stand.
    if (!design.exists())
        return;
    // The design's values win over the server's, so they must be set after the whole record is
    // copied.
    attrib.name = design.name;
    attrib.occupation = design.occupation;
    attrib.skillId = design.skillId;
}

Color GameCharacterPet::get_quality_color_by_quality_level(int quality) {
    return QualityColors::pet(quality);
}

Color GameCharacterPet::get_quality_color(int libId) {
    return QualityColors::pet(DataTools::getInstance().getActorDataById(libId).quality);
}

} // namespace game
