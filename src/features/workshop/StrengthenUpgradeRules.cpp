/*
 * Decides, without changing anything, whether a piece can be strengthened, which materials an
 * upgrade lacks, how its options are packed for the request, and which hint explains a refusal.
 */
#include "features/workshop/StrengthenUpgradeRules.h"

#include "data/DataTools.h"
#include "data/adapters/PropsEquipAdapter.h"
#include "data/items/ItemBags.h"
#include "protocol/community/WorkshopMessages.h"

#include <algorithm>

namespace game {

namespace StrengthenRules {

// The level is checked before the money. A piece at 29 passes for a player of level 30, one at 30
// does not, and an unknown player level refuses. A negative piece level turns huge in the cast and
// is refused as well.
Answer answerStrengthen(int strengthenLevel, std::optional<uint32_t> playerLevel, uint32_t money, int cost) {
    if (!playerLevel || static_cast<uint32_t>(strengthenLevel) >= *playerLevel)
        return Answer::LevelLimit;
    if (cost < 0 || money < static_cast<uint32_t>(cost))
        return Answer::NotEnoughMoney;
    return Answer::Strengthen;
}

} // namespace StrengthenRules

namespace UpgradeRules {
Shortfalls shortfallsOf(const SComposeItemData& recipe, bool worn) {
    Shortfalls missing{};
    for (int slot = 0; slot < SComposeItemData::kMaterials; ++slot) {
        const SItemData* item = DataTools::getInstance().getItemDataById(recipe.materialIds[slot]);
        if (!recipe.usesMaterial(slot) || !item)
            continue;
        // A worn piece counts as the one held, whatever the bags contain. Otherwise bag and
        // warehouse add up: 5 needed with 2 and 1 held leaves 2 missing, and a surplus gives 0.
        const int64_t held = worn && item->IsEquip() ? 1
                                                     : PropsBag::sharedPropsBag().getPropsCountById(item->id) +
                                                           Warehouse::sharedWarehouse().getDataCountById(item->id);
        missing[slot] = static_cast<int>(std::max<int64_t>(recipe.materialCounts[slot] - held, 0));
    }
    return missing;
}

int32_t upgradeFlags(bool goldForMaterials, bool keepLevel, int keepGold) {
    using protocol::ItemMakeRequest;
    // A piece whose quality has no keep-level price keeps nothing, rather than sending a negative price.
    const int32_t keep = keepLevel && keepGold > 0 ? keepGold << ItemMakeRequest::kKeepLevelGoldShift : 0;
    return (goldForMaterials ? ItemMakeRequest::kGoldForMaterials : 0) | keep;
}

// Names one lack even when several bits are set: level goes before material, and material before
// money.
std::optional<Hint> hintFor(int lack) {
    using namespace UpgradeLack;
    if (lack == kNothing)
        return std::nullopt;
    if (lack & kLevel)
        return Hint{"Cmn_LevelLimit"_key, "LevelLimit"};
    if (lack & kSomeMaterial)
        return Hint{"Cmn_NotEnough_Material"_key, "NotEnough_Material"};
    if (lack & kMoney)
        return Hint{"Cmn_NotEnough_Money"_key, "NotEnough_Money"};
    return std::nullopt;
}

} // namespace UpgradeRules
} // namespace game
