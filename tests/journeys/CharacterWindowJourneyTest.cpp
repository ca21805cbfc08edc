/*
 * Plays the character window through taps, drags and swipes, then compares two sides: the player
 * record that the test server keeps and the item nodes that the slots show. Tests that need a
 * special bag, equipment or lineup edit the account before logging in, and several keep a copy of
 * the record called `before` to measure changes against. The fixture turns a grid or an equipment
 * position into a Finder and reads the item id shown there. Waits are put on the server's record
 * or on a caption, and a short run before reading the slots lets the screen catch up.
 */
#include "data/DataTools.h"
#include "data/adapters/PropsAdapter.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/FighttingVimController.h"
#include "features/character/ItemMoveRules.h"
#include "journeys/BagSteps.h"
#include "journeys/CharacterWindowSteps.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/EquipMessages.h"
#include "screens/character/FighttingVim.h"
#include "screens/character/panel/CharactorPropertyTips.h"
#include "screens/city/hud/PlayerInfo.h"
#include "screens/items/nodes/PropsDataNode.h"

namespace support {
namespace {

using devserver::Grid;
using protocol::kNoItem;

/// What the hero's six positions hold, as the server keeps the hero's equipment.
constexpr EquipType kHeroPositions[] = {EquipType::Soul, EquipType::Weapon,  EquipType::Amulet,
                                        EquipType::Hat,  EquipType::Clothes, EquipType::Shoes};
// Index into kHeroPositions and into the panel's slots. The server's equipment is indexed by
// EquipType instead, so the two numbers must not be mixed.
constexpr int kWeaponPosition = 1;

// Keeps no node between calls. The window is looked up afresh each time, so the helpers still work
// after a new logon has replaced it.
class CharacterWindowJourney : public Journey {
protected:
    CharacterGrowingLayer& window() { return waitFor<CharacterGrowingLayer>(); }
    // Needs the equipment module on show: the pointer is null while the training tab is open, and
    // it is dereferenced here unchecked.
    PropsBagLayer& bag() { return *window().GetPropsBagInModuleEquip(); }
    PropsBagLayer& warehouse() { return *window().GetPropsWarehouseInModuleEquip(); }
    CharacterModeNormalLayer& panel() { return window().characterPanel(); }

    /// A grid of the bag or the warehouse, whose page is turned to first.
    Finder grid(PropsBagLayer& store, int index) { return gridOf(*this, store, index); }
    Finder itemIn(const Finder& slot) { return node<PropsDataNode>().in(slot); }
    /// The item whose node can be seen in the slot.
    int shownIn(const Finder& slot) {
        // A slot without an item gives a null pointer, which passes through both casts. An empty
        // slot and a node without data thus both end as kNoItem, which can be compared with the
        // itemId of an empty Grid.
        const auto* item = dynamic_cast<const PropsDataNode*>(itemIn(slot).find());
        const auto* props = item ? item->GetDataObjectAs<PropsAdapter>() : nullptr;
        return props && props->isAnyDataAvailable() ? props->getID() : kNoItem;
    }
    // Positions run from 0 to 5 and belong to the character that the carousel shows at the moment,
    // so the same Finder expression means another slot after a swipe.
    Finder equipSlot(int position) { return node(*panel().GetEquipSlotNodeByIndex(position)); }

    // The drop point lies between the two ends of the carousel swipe, x 125 and 245 at the same
    // height, and so on the character rather than on a slot.
    void dragOntoTheCharacter(const Finder& from) {
        drag(locate(from), Vec2(195, 255));
        run(0.1f);
    }

    /// The veteran wears a weapon for the workshop; these journeys start with the hero's hand empty.
    void disarmTheHero() {
        // Has to come before logIn, so that the client starts with the empty hand instead of
        // learning of it later.
        server.editPlayer("veteran", [](devserver::Player& player) {
            player.equipment[static_cast<size_t>(EquipType::Weapon)] = {};
        });
    }

    static std::string nameOf(int itemId) { return DataTools::getInstance().getItemDataById(itemId)->name; }
    // An id that the item table doesn't know counts as no equipment. nameOf has no such check and
    // needs a known id.
    static bool isEquipment(const Grid& grid) {
        const SItemData* item = DataTools::getInstance().getItemDataById(grid.itemId);
        return item && item->IsEquip();
    }
    /// Filled grids first, equipment first among them.
    static bool isSorted(const std::vector<Grid>& grids) {
        // Ranks are 0 for equipment, 1 for other items and 2 for empty grids, and they may not
        // fall along the store. Sword, ore, empty gives 0, 1, 2 and passes; sword, empty, ore
        // gives 0, 2, 1 and fails because of the gap. The order within one rank is left open.
        const auto rank = [](const Grid& grid) { return grid.isEmpty() ? 2 : isEquipment(grid) ? 0 : 1; };
        return std::ranges::is_sorted(grids, {}, rank);
    }
    static size_t filled(const std::vector<Grid>& grids) {
        return grids.size() - std::ranges::count_if(grids, &Grid::isEmpty);
    }
};

TEST_F(CharacterWindowJourney, TheHeroIconOpensTheWindowOnItsEquipmentAndItsTabsSwitchTheModule) {
    logIn("veteran");
    openCharacterWindow(*this);
    screenshot("character-window-equipment");
    // The words of a tab can occur again inside its module, as "Cmn_Train" does on the training
    // button, so the first match in the window is taken.
    const auto tab = [](TextKey words) { return caption(words).in(node<CharacterGrowingLayer>()).nth(0); };
    tap(tab("Cmn_Train"_key));
    // The null bag is the sign that the equipment module has been replaced, while the window
    // itself stays open.
    EXPECT_FALSE(window().GetPropsBagInModuleEquip());
    EXPECT_FALSE(sees(caption("Cmn_Warehouse"_key)));
    screenshot("character-window-training");
    tap(tab("Cmn_Medic"_key));
    screenshot("character-window-medicine");
    tap(tab("Cmn_Character"_key));
    EXPECT_TRUE(window().GetPropsBagInModuleEquip());
    tap(picture("main_close_0_normal.png").in(node<CharacterGrowingLayer>()));
    waitGone(node<CharacterGrowingLayer>());
}

TEST_F(CharacterWindowJourney, ALockedTabTellsAtWhichLevelItOpensAndKeepsTheBag) {
    logIn("newcomer");
    openCharacterWindow(*this);
    // Finds the toggle by the caption it holds, so that the lock picture is looked for on this tab
    // and not on another locked one.
    const Finder training = node<MenuToggle>().holding(caption("Cmn_Train"_key)).in(node<CharacterGrowingLayer>());
    EXPECT_TRUE(sees(picture("main_lock_off.png").in(training)));
    tap(training);
    // The level comes from the same lookup the game offers, so a change of the unlock level
    // doesn't break the test.
    waitForToast(std::to_string(FunctionHelper::get_level_of_function_active(SubFunctionId::Training)) +
                 text("Cmn_FunctionActiveLevelHint"_key));
    EXPECT_TRUE(window().GetPropsBagInModuleEquip());
    EXPECT_TRUE(sees(caption("Cmn_Warehouse"_key)));
}

TEST_F(CharacterWindowJourney, BagItemsShowTheirDetailsMoveBuyGridsOpenAndGoIntoTheWarehouse) {
    // Fixes the number of open grids at 21, indices 0 to 20. The prices and the highlights below
    // depend on grid 21 being the first locked one.
    server.editPlayer("veteran", [](devserver::Player& player) { player.bag.resize(ItemStore::kUnlockedAtFirst); });
    logIn("veteran");
    openCharacterWindow(*this);
    const devserver::Player before = server.player("veteran");
    ASSERT_EQ(before.bag.size(), 21u);

    // Held, an item tells of itself on the other half of the screen.
    const Vec2 held = locate(grid(bag(), 0));
    // Pressed without a lift, because the details last only while the touch is held. The lift
    // further down also ends this touch before the next drag begins.
    press(held);
    run(0.5f);
    EXPECT_LT(locate(captionWith(nameOf(before.bag[0].itemId))).x, kDesignSize.width / 2);
    EXPECT_TRUE(sees(caption("Class: Warrior")));
    screenshot("character-window-item-details");
    lift(held);
    waitGone(captionWith(nameOf(before.bag[0].itemId)));

    drag(grid(bag(), 5), grid(bag(), 7));
    // Compared with the copy taken before the move. Grid 7 must have been empty, since grid 5 is
    // expected to show nothing afterwards rather than a swapped item.
    waitUntil([&] { return server.player("veteran").bag[7] == before.bag[5]; }, "the move from grid 5 to grid 7");
    run(0.1f);
    EXPECT_EQ(shownIn(grid(bag(), 7)), before.bag[5].itemId);
    EXPECT_EQ(shownIn(grid(bag(), 5)), kNoItem);

    // Grids 21 to 23 cost 1, 2 and 3 gold.
    tap(grid(bag(), 23));
    waitFor(caption(text("Cmn_WillCost"_key) + "6" + text("Cmn_OpenBagByGold"_key)));
    // The tap has turned the bag to the page with grids 12 to 23, so the remainder gives slots 8
    // to 11. Slot 8 is grid 20, already open, and must stay dark; the three grids being paid for
    // light up.
    for (int index = 20; index <= 23; ++index)
        EXPECT_EQ(bag().GetBagSlotNodeByIndex(index % 12)->GetHighLightNode()->isVisible(), index >= 21) << index;
    screenshot("character-window-unlock-grids");
    tap(caption("Cmn_OK"_key));
    waitFor(caption("24/48").in(node(bag())));
    EXPECT_EQ(server.player("veteran").gold, before.gold - 6);
    EXPECT_EQ(server.player("veteran").bag.size(), 24u);

    tap(caption("Cmn_Warehouse"_key));
    screenshot("character-window-warehouse");
    // The count of filled grids is also the index of the first empty one as long as the warehouse
    // has no gaps: with 5 items they fill grids 0 to 4, and 5 is free.
    const int firstEmpty = static_cast<int>(filled(before.warehouse));
    drag(grid(bag(), 3), grid(warehouse(), firstEmpty));
    waitUntil([&] { return server.player("veteran").warehouse[firstEmpty] == before.bag[3]; }, "the shoes stored");
    EXPECT_TRUE(server.player("veteran").bag[3].isEmpty());
    run(0.1f);
    EXPECT_EQ(shownIn(grid(warehouse(), firstEmpty)), before.bag[3].itemId);

    tap(grid(warehouse(), 23));
    tap(caption("Cmn_OK"_key));
    waitFor(caption("24/48").in(node(warehouse())));
    // The request type carries an op, so other warehouse requests may stand earlier in the list
    // and only the last one is checked. Its `from` is the index of the farthest grid wanted, not a
    // number of grids.
    const auto unlocks = server.received<protocol::WarehouseRequest>();
    ASSERT_FALSE(unlocks.empty());
    EXPECT_EQ(unlocks.back().op, protocol::WarehouseOp::Unlock);
    EXPECT_EQ(unlocks.back().from, 23);

    // Both sorts close the gaps and put the equipment first.
    const Finder sorts = caption("Cmn_Arrange"_key);
    // The bag and the warehouse have a button with the same words, so each is picked by its
    // distance to its own store.
    tap(sorts.nearest(node(warehouse())));
    waitUntil([&] { return isSorted(server.player("veteran").warehouse); }, "the warehouse sorted");
    tap(sorts.nearest(node(bag())));
    waitUntil([&] { return isSorted(server.player("veteran").bag); }, "the bag sorted");
    run(0.1f);
    // Copied after both sorts have reached the server. The loop then compares the first page of
    // each store, empty grids included.
    const devserver::Player sorted = server.player("veteran");
    for (int index = 0; index < PropsBagLayer::kSlotsPerPage; ++index) {
        EXPECT_EQ(shownIn(grid(bag(), index)), sorted.bag[index].itemId) << index;
        EXPECT_EQ(shownIn(grid(warehouse(), index)), sorted.warehouse[index].itemId) << index;
    }
    screenshot("character-window-sorted");
}

TEST_F(CharacterWindowJourney, AWeaponDraggedOntoTheHeroIsWornButALowPetRefusesIt) {
    disarmTheHero();
    logIn("veteran");
    openCharacterWindow(*this);
    const devserver::Player before = server.player("veteran");
    const Grid weapon = before.bag[0], lesserWeapon = before.bag[1];
    // Taken with the empty hand, as the base that both later rises are measured against.
    const uint32_t power = FighttingVimController::calculateCurrentFightVim();

    dragOntoTheCharacter(grid(bag(), 0));
    auto& popup = waitFor<FighttingVim>();
    // The popup counts upwards, so the first wait only asks for a value above the old power. The
    // later wait asks for the final total.
    waitUntil([&] { return popup.shownValue() > power; }, "the fight power to count up");
    EXPECT_EQ(server.player("veteran").equipment[static_cast<size_t>(EquipType::Weapon)], weapon);
    EXPECT_EQ(shownIn(equipSlot(kWeaponPosition)), weapon.itemId);
    EXPECT_EQ(shownIn(grid(bag(), 0)), kNoItem);
    screenshot("character-window-worn");
    waitUntil([&] { return popup.shownValue() == FighttingVimController::calculateCurrentFightVim(); },
              "the count to reach the new total");

    // The last pet is far below the lesser weapon's level.
    for (int pet = 1; pet <= 4; ++pet)
        swipeToNextCharacter(*this);
    // Index 0 is the hero and the pets follow, so four swipes end on the fourth pet. A swipe that
    // failed would try the weapon on the wrong character.
    ASSERT_EQ(panel().GetCharacterListIndex(), 4);
    dragOntoTheCharacter(grid(bag(), 1));
    waitForToast("commonMessageIsNotInLevel"_key);
    screenshot("character-window-too-low");
    run(0.3f);
    EXPECT_EQ(shownIn(grid(bag(), 1)), lesserWeapon.itemId);
    EXPECT_EQ(locate(itemIn(grid(bag(), 1))), locate(grid(bag(), 1)));
    // The refusal comes from the client alone, and nothing reaches the server. The item must also
    // have slid back to the exact place of its grid.
    EXPECT_TRUE(server.received<protocol::PetEquipOnRequest>().empty());

    // Taken off onto an empty grid, it goes there.
    panel().CharacterSwitch(0);
    run(0.1f);
    // Grid 0 has been empty since the weapon was put on, so the request can name it as the target.
    drag(equipSlot(kWeaponPosition), grid(bag(), 0));
    waitUntil([&] { return server.player("veteran").bag[0] == weapon; }, "the weapon back in grid 0");
    EXPECT_EQ(server.received<protocol::EquipOffRequest>().back().bagIndex, 0);
    run(0.1f);
    EXPECT_EQ(shownIn(equipSlot(kWeaponPosition)), kNoItem);

    cutConnectionAndLogIn("veteran");
    openCharacterWindow(*this);
    dragOntoTheCharacter(grid(bag(), 0));
    // The weapon is in the bag again, so wearing it must once more exceed the old power. Asking
    // sees() first keeps the condition false while no popup is up, instead of starting a wait
    // within the wait.
    waitUntil([&] { return sees(node<FighttingVim>()) && waitFor<FighttingVim>().shownValue() > power; },
              "the rise after a new logon");
}

TEST_F(CharacterWindowJourney, WornPiecesGoBackToTheBagOnceItHasRoom) {
    // kHat and kShoes are positions in kHeroPositions; kIronOre is an item id, used to fill up the
    // bag.
    constexpr int kHat = 3, kShoes = 5, kIronOre = 46;
    server.editPlayer("veteran", [](devserver::Player& player) {
        player.bag.resize(ItemStore::kUnlockedAtFirst);
        for (Grid& grid : player.bag)
            if (grid.isEmpty())
                grid = {kIronOre, 1};
    });
    logIn("veteran");
    openCharacterWindow(*this);
    // The point is located once, so both taps fall on the same spot with no lookup between them.
    const auto doubleTap = [&](const Finder& slot) {
        const Vec2 point = locate(slot);
        tap(point);
        tap(point);
    };
    doubleTap(equipSlot(kHat));
    waitForToast("Cmn_BagFull"_key);
    drag(equipSlot(kHat), grid(bag(), 0));
    waitForToast("Cmn_BagFull"_key);
    run(0.1f);
    EXPECT_TRUE(sees(itemIn(equipSlot(kHat))));
    // Neither the double tap nor the drag may send a request while the bag is full.
    EXPECT_TRUE(server.received<protocol::EquipOffRequest>().empty());

    // Opens grids 21 and 22, which is exactly the room needed for the hat and the shoes.
    tap(grid(bag(), 22));
    tap(caption("Cmn_OK"_key));
    waitFor(caption("23/48").in(node(bag())));
    run(1);
    doubleTap(equipSlot(kHat));
    waitUntil([&] { return server.player("veteran").equipment[static_cast<size_t>(EquipType::Hat)].isEmpty(); },
              "the hat taken off");
    // A double tap names no grid, so the choice is left to the server.
    EXPECT_EQ(server.received<protocol::EquipOffRequest>().back().bagIndex, protocol::kServerChooses);
    run(0.1f);
    EXPECT_EQ(shownIn(equipSlot(kHat)), kNoItem);

    // Grid 0 is taken, so the server chooses.
    drag(equipSlot(kShoes), grid(bag(), 0));
    waitUntil([&] { return server.player("veteran").equipment[static_cast<size_t>(EquipType::Shoes)].isEmpty(); },
              "the shoes taken off");
    EXPECT_EQ(server.received<protocol::EquipOffRequest>().back().bagIndex, protocol::kServerChooses);
    // The item that was in grid 0 is still there: a drop on a taken grid doesn't swap the two.
    EXPECT_TRUE(sees(itemIn(grid(bag(), 0))));
}

TEST_F(CharacterWindowJourney, AnEmptySlotOffersThePlainestPieceAndAPillIsOnlyForPets) {
    disarmTheHero();
    logIn("veteran");
    openCharacterWindow(*this);
    const devserver::Player before = server.player("veteran");

    tap(equipSlot(kWeaponPosition));
    // The word for the piece depends on the hero's occupation and the position. The 500 is the
    // price that the purchase below must take from the money.
    const std::string question =
        formatText("Store_BuyConfirm"_key, text(*ItemMoveRules::purchaseWord(before.occupation, kWeaponPosition)), 500);
    waitFor(caption(question));
    screenshot("character-window-buy-dialog");
    tap(caption("Cmn_CANCEL"_key));
    waitGone(caption(question));
    EXPECT_TRUE(server.received<protocol::EquipOnRequest>().empty());

    run(1);
    tap(equipSlot(kWeaponPosition));
    tap(caption("Cmn_OK"_key));
    waitUntil([&] { return server.player("veteran").money == before.money - 500; }, "the purchase");
    const auto bought = server.received<protocol::EquipOnRequest>();
    // Exactly one request proves that the cancelled dialog didn't buy anything later either.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].source, protocol::EquipSource::Purchase);
    run(0.1f);
    // The purchase goes straight into the hero's hand, so the slot is checked and not the bag.
    EXPECT_EQ(shownIn(equipSlot(kWeaponPosition)),
              server.player("veteran").equipment[static_cast<size_t>(EquipType::Weapon)].itemId);

    // Grid 8 holds pills of experience.
    const Vec2 pill = locate(grid(bag(), 8));
    // The same point serves again after the swipe, because changing the character leaves the bag's
    // page as it is.
    tap(pill);
    tap(pill);
    waitForToast("Cmn_OnlyUseForPet"_key);
    screenshot("character-window-only-for-pets");
    swipeToNextCharacter(*this);
    tap(pill);
    tap(pill);
    waitUntil([&] { return !server.received<protocol::ItemUseRequest>().empty(); }, "the pill used");
    // One swipe from the hero shows the first pet, whose database id the request must carry.
    EXPECT_EQ(server.received<protocol::ItemUseRequest>().back().petDbId, before.pets[0].dbId);
}

TEST_F(CharacterWindowJourney, TheDetailsTellTheHudsFightPowerAndEachCharacterShowsItsOwnSixSlots) {
    // Puts the hero alone in the lineup and gives two pets one extra piece each: pets[1], carousel
    // index 2, at position 2, and pets[3], index 4, at position 5. A panel that kept the slots of
    // the character before would show up.
    server.editPlayer("veteran", [](devserver::Player& player) {
        player.lineup = {0, 0, 0, 0, player.dbId};
        player.pets[1].equipment[2] = player.bag[2];
        player.pets[3].equipment[5] = player.bag[3];
    });
    logIn("veteran");
    const uint32_t power = FighttingVimController::calculateCurrentFightVim();
    waitFor(caption(std::to_string(power)).in(node<PlayerInfo>()));
    openCharacterWindow(*this);

    tap(caption("Cmn_Detials"_key));
    const Finder details = node<CharactorPropertyTips>();
    waitFor(details);
    EXPECT_TRUE(sees(caption("Fight power: " + std::to_string(power)).in(details)));
    for (int value = 1; value <= 14; ++value)
        EXPECT_TRUE(sees(caption(TextKey(format("Character_Detial%d", value))).in(details))) << value;
    screenshot("character-window-details");
    tap(Vec2(100, 100));
    waitGone(details);

    const devserver::Player player = server.player("veteran");
    // Index 0 is the hero and index n is pets[n - 1], so the loop runs up to and including the
    // number of pets.
    for (int character = 0; character <= static_cast<int>(player.pets.size()); ++character) {
        if (character > 0)
            swipeToNextCharacter(*this);
        ASSERT_EQ(panel().GetCharacterListIndex(), character);
        for (int position = 0; position < 6; ++position) {
            // The hero's pieces are stored by EquipType and need the table, while a pet's are
            // stored by position.
            const Grid worn = character == 0 ? player.equipment[static_cast<size_t>(kHeroPositions[position])]
                                             : player.pets[character - 1].equipment[position];
            EXPECT_TRUE(sees(equipSlot(position))) << character << "/" << position;
            EXPECT_EQ(shownIn(equipSlot(position)), worn.itemId) << character << "/" << position;
        }
        screenshot(format("character-window-character-%d", character));
    }
}

} // namespace
} // namespace support
