/*
 * Checks locally whether an item may be worn or used, and names the piece to buy for an empty
 * slot. A refusal is the key of the toast to show, and an empty optional lets the request go
 * ahead. Where several reasons apply, only the first is returned.
 */
#include "features/character/ItemMoveRules.h"

#include "app/text/Text.h"
#include "data/adapters/PropsKinds.h"
#include "data/player/CharacterRoster.h"

namespace game::ItemMoveRules {

namespace {

// The values are the equipment positions themselves, 0 to 5, so the order must not change.
enum Position { kSoul, kWeapon, kAmulet, kHat, kRobe, kShoes };

// Indexed by school, one entry for each of 0 to 4.
constexpr TextKey kWeapons[] = {"Store_BuyJi"_key, "Store_BuyFan"_key, "Store_BuyJian"_key, "Store_BuyQuan"_key,
                                "Store_BuyZhang"_key};

/// The two schools whose soul piece is a spirit.
bool hasSpirit(int school) {
    return school == 1 || school == 4;
}

} // namespace

std::optional<TextKey> refusalToWear(const PropsAdapter& equipment, const SCharacterAttrib& wearer) {
    // Level is tested before occupation, so a wearer who fails both is told about the level.
    if (!equipment.isLevelOK(wearer.level))
        return "commonMessageIsNotInLevel"_key;
    if (!equipment.isJobOK(wearer.occupation))
        return "commonMessageIsNotInOcc"_key;
    return std::nullopt;
}

std::optional<TextKey> refusalToUse(const PropsAdapter& item, bool playerShown, uint32_t vim, int playerLevel) {
    const int id = item.getID();
    // Applies only while the player is shown; for a pet the item goes on to the other checks.
    if (PropsMedicAdapter::is_exp_medic(id) && playerShown)
        return "Cmn_OnlyUseForPet"_key;
    // Already being at the limit refuses the item, not just being above it.
    if (PropsMedicAdapter::is_vim_medic(id) && vim >= static_cast<uint32_t>(PropsMedicAdapter::get_vim_max_limit()))
        return "Vim_BuyResponseFail3"_key;
    // An item without a record needs a level that nobody has.
    if (static_cast<uint32_t>(playerLevel) < static_cast<uint32_t>(item.getLevelNeed()))
        return "Cmn_LevelLimit"_key;
    return std::nullopt;
}

std::optional<TextKey> purchaseWord(int school, int position) {
    switch (position) {
    case kSoul: return hasSpirit(school) ? "Store_BuyYuanshen"_key : "Store_BuyZhanhun"_key;
    case kWeapon:
        // Only the weapon depends on the school as an index, so only here must it be kept inside
        // the table.
        if (school < 0 || school >= static_cast<int>(std::size(kWeapons)))
            return std::nullopt;
        return kWeapons[school];
    case kAmulet: return "Store_BuyHuifu"_key;
    case kHat: return "Store_BuyMaozi"_key;
    case kRobe: return "Store_BuyYifu"_key;
    case kShoes: return "Store_BuyXie"_key;
    default: return std::nullopt;
    }
}

std::string purchasePiece(int school, int position) {
    const auto word = purchaseWord(school, position);
    return word ? text(*word) : std::string("equip name");
}

} // namespace game::ItemMoveRules
