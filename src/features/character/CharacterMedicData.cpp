/*
 * Keeps a character's pill counts packed four bits to a level, one word for each type, and answers
 * what they add and whether another can be refined. The static methods hand their questions to
 * GrowthTables, while the counting ones check type and level before they touch a word.
 * CheckMedicNingLian joins the counts with the recipe and with what the bag and the warehouse
 * hold.
 */
#include "features/character/CharacterMedicData.h"

#include "data/DataTools.h"
#include "data/items/ItemBags.h"

namespace game {
namespace {

constexpr int kBitsPerCount = 4;
// The same bits serve as mask and as marker: a stored 15 reads as no pills, so 14 is the highest
// count that can be kept.
constexpr uint32_t kCountMask = 0xF, kNoPills = 0xF;

/// -1 when the recipe names no known material.
int lackingMaterials(const SComposeItemData& recipe) {
    bool hasMaterial = false;
    int lack = 0;
    for (int slot = 0; slot < SComposeItemData::kMaterials; ++slot) {
        const int itemId = recipe.materialIds[slot];
        // A slot that is unused or whose item is unknown is skipped and is not reported as
        // lacking.
        if (!recipe.usesMaterial(slot) || !DataTools::getInstance().getItemDataById(itemId))
            continue;
        hasMaterial = true;
        const uint32_t held = PropsBag::sharedPropsBag().getPropsCountById(itemId) +
                              Warehouse::sharedWarehouse().getDataCountById(itemId);
        // Bag and warehouse count together. A shortage in slot 1 alone gives 4 | 16 = 20.
        if (held < static_cast<uint32_t>(recipe.materialCounts[slot]))
            lack |= RefineLack::kAnyMaterial | RefineLack::material(slot);
    }
    return hasMaterial ? lack : -1;
}

} // namespace

bool CharacterMedicData::isValidMedicTypeAndLevel(int type, int level) {
    return GrowthTables::isValidMedic(type, level);
}

int CharacterMedicData::getMedicID(int type, int level) {
    return GrowthTables::medicId(type, level);
}

int CharacterMedicData::getMedicMaxCountAtLevel(int type, int level) {
    return GrowthTables::maxPills(type, level);
}

int CharacterMedicData::getMedicEffectItemValueAtCountIndex(int type, int level, int nth) {
    return GrowthTables::pillEffect(type, level, nth);
}

int CharacterMedicData::getNingLianLevelLimit(int type, int level) {
    return GrowthTables::refineLevel(type, level);
}

bool CharacterMedicData::isNingLianLevelOK(int characterLevel, int type, int level) {
    // Validity comes first because an invalid pair has the limit -1, which every character level
    // would meet.
    return isValidMedicTypeAndLevel(type, level) && characterLevel >= getNingLianLevelLimit(type, level);
}

void CharacterMedicData::UdpateMedicItemValue(int type, int level, int count) {
    if (!isValidMedicTypeAndLevel(type, level))
        return;
    const int shift = level * kBitsPerCount;
    // The old count must be cleared first, or 5 followed by 2 would read as 7. Level 2 sits at
    // shift 8, in bits 8 to 11.
    m_words[type] &= ~(kCountMask << shift);
    m_words[type] |= (static_cast<uint32_t>(count) & kCountMask) << shift;
}

int CharacterMedicData::GetMedicItemCount(int type, int level) const {
    if (!isValidMedicTypeAndLevel(type, level))
        return 0;
    const uint32_t count = (m_words[type] >> (level * kBitsPerCount)) & kCountMask;
    return count == kNoPills ? 0 : static_cast<int>(count);
}

int CharacterMedicData::GetMedicEffectTotalValueAtLevel(int type, int level) const {
    int total = 0;
    // Pills of one level may differ in worth, so three pills add the effects of the third, second
    // and first.
    for (int nth = GetMedicItemCount(type, level); nth >= 1; --nth)
        total += getMedicEffectItemValueAtCountIndex(type, level, nth);
    return total;
}

int CharacterMedicData::GetMedicEffectTotalValue(int type) const {
    int total = 0;
    for (int level = 1; level <= kLevels; ++level)
        total += GetMedicEffectTotalValueAtLevel(type, level);
    return total;
}

int CharacterMedicData::CheckMedicNingLian(int type, int level, int characterLevel) const {
    if (!isValidMedicTypeAndLevel(type, level))
        return -1;
    const auto* recipe = DataTools::getInstance().tables().recipes.GetComposeDataByDestItemID(getMedicID(type, level));
    int lack = recipe ? lackingMaterials(*recipe) : -1;
    // Must return before any bit is set, since -1 has all its bits set and would hide them.
    if (lack < 0)
        return -1;
    if (GetMedicItemCount(type, level) >= getMedicMaxCountAtLevel(type, level))
        lack |= RefineLack::kLevelFull;
    if (!isNingLianLevelOK(characterLevel, type, level))
        lack |= RefineLack::kCharacterLevel;
    return lack;
}

} // namespace game
