/*
 * Checks who may wear or use an item and which words the purchase dialog picks. A refusal is the
 * key of the message to show, and an empty optional means the move is allowed. The fixture
 * installs four items before any adapter is created, because the rules compare the player with the
 * level, kind and class flags of those rows. Where several conditions fail at once, the tests fix
 * which one is reported.
 */
#include "features/character/ItemMoveRules.h"

#include "data/DataTools.h"
#include "data/adapters/PropsKinds.h"
#include "data/player/CharacterRoster.h"

#include <gmock/gmock.h>

namespace game {
namespace {

constexpr int kSword = 40, kPupilsElixir = 681, kBarleyBun = 676, kDayOneGift = 907, kUnknown = 9999;

class ItemMoveRulesTest : public testing::Test {
protected:
    ItemMoveRulesTest() {
        DesignTables tables;
        // The flags are indexed by class, so classes 0 and 2 may wear the sword and class 1 may
        // not.
        tables.items.add({.id = kSword,
                          .kind = ItemKind::Equipment,
                          .levelNeeded = 10,
                          .equipType = EquipType::Weapon,
                          .occupationFlags = {1, 0, 1}});
        tables.items.add({.id = kPupilsElixir, .kind = ItemKind::Medicine, .levelNeeded = 1});
        tables.items.add({.id = kBarleyBun, .kind = ItemKind::Medicine, .levelNeeded = 1});
        tables.items.add({.id = kDayOneGift, .kind = ItemKind::Gift, .levelNeeded = 30});
        DataTools::getInstance().install(std::move(tables));
    }

    static Ptr<PropsAdapter> item(int id) {
        auto props = PropsAdapterFactory::createPropsAdapterById(id);
        props->setDataID(id);
        return props;
    }
};

TEST_F(ItemMoveRulesTest, TheLevelIsAskedBeforeTheClass) {
    struct Case {
        int level, occupation;
        std::optional<TextKey> refusal;
    };
    // At level 9 class 1 fails both conditions and is told about the level. Class -1 has no flag
    // to look up and is refused like a wrong class.
    const Case cases[] = {
        {9, 0, "commonMessageIsNotInLevel"_key},
        {9, 1, "commonMessageIsNotInLevel"_key},
        {10, 1, "commonMessageIsNotInOcc"_key},
        {10, -1, "commonMessageIsNotInOcc"_key},
        {10, 2, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemMoveRules::refusalToWear(*item(kSword), {.occupation = c.occupation, .level = c.level}),
                  c.refusal)
            << c.level << "/" << c.occupation;
}

TEST_F(ItemMoveRulesTest, PillsOfExperienceAreForPetsAndVimStopsAtItsLimitAndThePlayersLevelDecides) {
    const uint32_t fullVim = PropsMedicAdapter::get_vim_max_limit();
    struct Case {
        int id;
        bool playerShown;
        uint32_t vim;
        int playerLevel;
        std::optional<TextKey> refusal;
    };
    // The same elixir is refused while the player is shown and accepted otherwise. Vim is refused
    // at the limit itself, and one point below it is still accepted. The level needed is
    // inclusive, so 29 fails and 30 passes for the gift. An item without a table row is refused
    // even at level 80.
    const Case cases[] = {
        {kPupilsElixir, true, 0, 60, "Cmn_OnlyUseForPet"_key},
        {kPupilsElixir, false, 0, 60, std::nullopt},
        {kBarleyBun, false, fullVim, 60, "Vim_BuyResponseFail3"_key},
        {kBarleyBun, true, fullVim - 1, 60, std::nullopt},
        {kDayOneGift, false, 0, 29, "Cmn_LevelLimit"_key},
        {kDayOneGift, true, 0, 30, std::nullopt},
        {kUnknown, true, 0, 80, "Cmn_LevelLimit"_key},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemMoveRules::refusalToUse(*item(c.id), c.playerShown, c.vim, c.playerLevel), c.refusal) << c.id;
}

// The first argument is the school and the second the position. A pair without a word gives an
// empty optional, which callers must handle before using the key.
TEST(ItemMoveRules, TheSoulAndTheWeaponFollowTheSchool) {
    using ItemMoveRules::purchaseWord;
    EXPECT_EQ(purchaseWord(0, 0), "Store_BuyZhanhun"_key);
    EXPECT_EQ(purchaseWord(1, 0), "Store_BuyYuanshen"_key);
    EXPECT_EQ(purchaseWord(4, 0), "Store_BuyYuanshen"_key);
    EXPECT_EQ(purchaseWord(2, 1), "Store_BuyJian"_key);
    EXPECT_EQ(purchaseWord(4, 1), "Store_BuyZhang"_key);
    EXPECT_EQ(purchaseWord(5, 1), std::nullopt);
    EXPECT_EQ(purchaseWord(3, 5), "Store_BuyXie"_key);
    EXPECT_EQ(purchaseWord(0, 6), std::nullopt);
    // The dialog still offers something to a school or a position that has no word of its own.
    EXPECT_EQ(ItemMoveRules::purchasePiece(5, 1), "equip name");
    EXPECT_EQ(ItemMoveRules::purchasePiece(0, 6), "equip name");
}

} // namespace
} // namespace game
