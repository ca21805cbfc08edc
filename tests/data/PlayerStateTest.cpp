/*
 * Checks the player's state and the containers around it. The fixture starts with one player and
 * one pet, and the tests change them through the same calls that server messages and screens use,
 * then read slots, display records and grids back. Characters live in numbered slots and are also
 * found by several kinds of id, while items move as whole grids between the bag and the slots.
 * Requests sent and notifications raised are recorded, so a test can also prove that nothing went
 * out.
 */
#include "app/Notify.h"
#include "app/config/BattleResource.h"
#include "data/SmallGame.h"
#include "data/items/HoroscopeBag.h"
#include "data/items/TalismanBag.h"
#include "net/NetWorkGloble.h"
#include "net/time/GameClock.h"
#include "support/SentRequests.h"

namespace game {
namespace {

using testing::ElementsAre;
using PlayerState = SmallGame;
using Containers = SmallGame;

TEST_F(PlayerState, CharactersAreFoundBySlotAndByEveryKindOfId) {
    // None of these adds a character: -1 and 31 are outside the slots, and slot 0 already holds
    // the pet.
    for (int slot : {-1, 0, 31})
        state.addCharacter(slot, 77);
    EXPECT_EQ(state.getCharacterCount(), 2);
    EXPECT_EQ(state.getCharacterIndexByArrayIndex(0), kPlayerSlot);
    EXPECT_EQ(state.getCharacterIndexByArrayIndex(-1), -1);

    // The line-up has ids of its own for pets. 100000001 leads to the pet in slot 0, while the
    // pet's database id and the bare 100000000 lead nowhere.
    const std::map<int, int> slots{{kPlayerId, 30}, {100000001, 0}, {kPetId, -1}, {100000000, -1}, {0, -1}};
    for (const auto& [lineupId, slot] : slots)
        EXPECT_EQ(state.getCharacterIndexByDBID(lineupId), slot) << lineupId;
    EXPECT_EQ(state.getCharacterPetByDBID(100000001), state.getPetByLibId(kFox));
    EXPECT_FALSE(state.getCharacterPet(kPlayerSlot));

    // A pet that is not in a slot still counts as owned when this query says it was invited.
    state.queries.isPetInvited = [](int libId) { return libId == 9; };
    EXPECT_TRUE(state.isHavePet(kFox) && state.isHavePet(9) && !state.isHavePet(8));
}

TEST_F(PlayerState, FlushingFillsTheDisplayRecordAndADismissalClearsIt) {
    int flushes = 0;
    const Subscription heard = observe(notify::kCharacterAttributeFlush, [&] { ++flushes; });
    // Slots 0 and kPlayerSlot are occupied and notify once each; the empty slot and the two
    // outside the range stay silent, hence 2.
    for (int slot : {0, kPlayerSlot, 5, 31, -1})
        state.flushCharacterAttrib(slot);
    EXPECT_EQ(flushes, 2);

    // A reference into the state, not a copy, so the checks after the dismissal see the record
    // being cleared.
    const SCharacterAttrib& fox = state.characterAttrib(0);
    EXPECT_EQ(std::tuple(fox.name, fox.occupationName, fox.skillName, fox.expProgress),
              std::tuple("Fox", "Sprite", "Bite", 0.5f));
    EXPECT_EQ(state.getCharacterIconFileNameByLineUpDBID(100000001), "icon_pet_3.jpg");
    EXPECT_EQ(state.getCharacterIconFileNameByLineUpDBID(kPlayerId), "icon_role_6.jpg");
    EXPECT_EQ(state.getPetIconByLibid(49), "icon_pet_2.jpg");
    EXPECT_EQ(state.getCharacterPetCount(), 1);

    state.removeCharacterByLibId(kFox);
    // Id 0 matches no pet and must not remove the player, whose record is checked below.
    state.removeCharacterByLibId(0);
    EXPECT_EQ(fox.dbId, 0);
    EXPECT_FALSE(state.hasCharacter(0));
    EXPECT_EQ(state.characterAttrib(kPlayerSlot).name, "Ann");
}

TEST_F(PlayerState, ALogoutForgetsCharactersAndDismissalsButNotTheBaseInfo) {
    state.baseInfo.gold = 5;
    state.idle.seated = true;
    state.queuePetDismissal(1);
    state.queuePetDismissal(2);
    // Dismissals come out in the order they were queued. The second is left waiting so that the
    // logout has something to forget.
    EXPECT_EQ(state.takePetDismissal(), 1);
    state.clear();
    EXPECT_FALSE(state.takePetDismissal() || state.getCharacterPlayer() || state.idle.seated);
    EXPECT_EQ(state.getGold(), 5u);
}

TEST_F(PlayerState, OpenAndLockedSeatsAreNotFighters) {
    assets.write("data/BattleFormationInfo.xml",
                 R"(<r><e ID="1" level="1" unlockcount="1" unlocknum="4" fightpersoncount="3"/></r>)");
    BattleResource::getInstance().loadBattleConfig();
    // The player and the pet are the two fighters here. With a fightpersoncount of 3 that leaves
    // one to add; the locked and open seats and the -1 take no share.
    state.lineup = {kLockedSeat, kOpenSeat, kOpenSeat, -1, kPlayerId, 100000001};
    EXPECT_EQ(state.getAddLineupFightNum(), 1);
    // The pet is asked for by its database id although the line-up holds its line-up id. The slot
    // and the id must belong to the same character.
    EXPECT_TRUE(state.isInLineup(0, kPetId) && state.isInLineup(kPlayerSlot, kPlayerId));
    EXPECT_FALSE(state.isInLineup(0, kPlayerId) || state.isInLineup(-1, kPetId));
}

TEST_F(PlayerState, VipAllowancesEndWithTheVip) {
    CGameClock::sharedGameClock().SetServerTime({20240510, 120000});
    state.baseInfo.vimPurchasesToday = 2;
    state.vip = {.level = 5, .expiry = {20240510, 120001}};
    EXPECT_EQ(std::pair(state.getRemainWealthCount(), state.getRemainVimBuyCount()), std::pair(30, 4));
    // The expiry now equals the server time, and that already counts as ended; one second more was
    // still valid. An expiry left empty, as below, never ends.
    state.vip.expiry.time = 120000;
    EXPECT_EQ(std::pair(state.getRemainWealthCount(), state.getRemainVimBuyCount()), std::pair(1, 0));
    state.vip.expiry = {};
    EXPECT_EQ(state.getRemainWealthCount(), 30);
}

TEST_F(PlayerState, TheMoneyTreeIsReadyBelowHalfAnHourOfCooldown) {
    state.baseInfo.moneyTreeShakesLeft = 1;
    for (const auto& [seconds, ready] : {std::pair{1799u, true}, {1800u, false}}) {
        state.baseInfo.moneyTreeCooldown = seconds;
        // The cooldown received is copied into a local one that the readiness check reads, so this
        // call has to come before it. The limit is strict: 1799 seconds are ready, 1800 are not.
        state.updateLocalMoneyTreeNomalCDTime();
        EXPECT_EQ(state.isMoneyTreeReady(), ready);
    }
}

TEST_F(PlayerState, OnlyOneCityChangeIsInFlightUntilAWalkIsSent) {
    const support::SentRequests sent(CNetWorkGloble::sharedNetWork().community);
    state.queries.currentCity = [] { return 4; };
    // City 4 is where the player already is, so nothing is sent. City 5 is sent and is then in
    // flight, which holds back city 6.
    for (int city : {4, 5, 6})
        state.gameChangeCityRequest(city);
    // A walk without points is not sent. The next one is, and it frees the city change, so the
    // last request for city 6 goes out.
    state.gamePersonMoveRequest({});
    state.gamePersonMoveRequest(std::array{Vec2(1, 1)});
    state.gameChangeCityRequest(6);
    EXPECT_THAT(sent.ids(), ElementsAre(910304, 910302, 910304));
}

TEST_F(PlayerState, OtherPersonsMoveAndChangeTheirFollowingPet) {
    using enum GamePlayNetController::Follower;
    state.baseInfo.dbId = kPlayerId;
    // The map is 15 tiles of 32 high, 480 in all, and y is counted from the other edge: a
    // displayed 80 is stored as 480 - 80 = 400.
    state.cityMap = {{30, 15}, {32, 32}};
    EXPECT_TRUE(state.AddPlayerInfo({.dbId = 7, .nickname = "Bob"}));
    // A person already known is refused, and the entry keeps its nickname, as the last check
    // shows.
    EXPECT_FALSE(state.AddPlayerInfo({.dbId = 7}));
    state.UpdataPlayerInfo(7, {10, 80});
    // The result tells whose follower changed. The player is recognised by baseInfo.dbId, which is
    // why that is set first.
    EXPECT_EQ(state.UpdateFollowPetLibID(7, kFox), OtherPerson);
    EXPECT_EQ(state.UpdateFollowPetLibID(kPlayerId, 4), Player);
    EXPECT_EQ(state.UpdateFollowPetLibID(8, kFox), Nobody);
    EXPECT_EQ(*state.GetPlayerInfo(7),
              (PersonInfo{.dbId = 7, .x = 10, .y = 400, .displayY = 80, .nickname = "Bob", .followPetLibId = kFox}));
}

TEST_F(PlayerState, EquippingMovesWholeGridsBetweenTheBagAndASlot) {
    GameCharacter& player = *state.getCharacterPlayer();
    EXPECT_FALSE(player.SetEquip(20, {}) || player.SetEquip(-1, {}) || state.getCharacterPet(0)->SetEquip(8, {}));
    // A grid with a count of 0 is empty whatever its id says, so no weapon is worn.
    player.SetEquip(12, {kSword, 0});
    EXPECT_EQ(player.GetCurWeapon(), kNoId);

    const SCommunityEquipGridInfo sword{kSword, 1, {.strengthenLevel = 3}};
    bag.updatePropsDataByIndex(0, sword);
    bag.updatePropsDataByIndex(1, kGreatSword, 1);
    // Nothing is worn in slot 12 yet, and bag grids 48 and -1 do not exist. A refused move must
    // leave the bag as it was, since the next line equips from grid 0.
    EXPECT_FALSE(player.EquipOff(12, 0) || player.EquipOn(48, 12) || player.EquipOn(-1, 12));
    EXPECT_TRUE(player.EquipOn(0, 12));
    EXPECT_EQ(*state.getItemGridInfoByEquipPos(1, kPlayerSlot), sword);
    EXPECT_TRUE(bag.getPropsDataByIndex(0)->isEmpty());
    // Both look up the slot by the kind of the item passed in: the great sword is not worn, but
    // the sword lies in the slot it would take.
    EXPECT_EQ(std::pair(player.GetEquipItemID(kGreatSword), player.GetEquipIndex(kGreatSword)), std::pair(kSword, 12));
    EXPECT_FALSE(state.getItemGridInfoByEquipPos(20, kPlayerSlot) || state.getItemGridInfoByEquipPos(-1, 0));

    // Equipping over a worn piece swaps the two. The old sword lands in the bag grid that the new
    // one left, with its strengthen level intact.
    EXPECT_TRUE(player.EquipOn(1, 12));
    EXPECT_EQ(*bag.getPropsDataByIndex(1), sword);
    EXPECT_TRUE(player.EquipOff(12, 2));
    EXPECT_EQ(std::pair(player.GetCurWeapon(), bag.getPropsIndexById(kGreatSword)), std::pair(kNoId, 2));
}

TEST_F(Containers, LockedGridsCountForOwnershipButNotForRoom) {
    for (int index = 0; index <= 21; ++index)
        bag.updatePropsDataByIndex(index, kOre, index < 21 ? 10 : 3);
    // Grids 0 to 20 hold 10 each and grid 21 holds 3, which makes 213. Grid 21 is still locked, so
    // its ore counts as owned, but its free places do not count as room.
    EXPECT_EQ(bag.getPropsCountById(kOre), 213u);
    EXPECT_TRUE(bag.isBagFull() && bag.isSuperimposeNumFull(kOre) && bag.isSuperimposeNumFull(kRuby));
    EXPECT_FALSE(bag.updatePropsDataByIndex(48, kOre, 1) || bag.updatePropsDataByIndex(-1, {}));

    bag.setUnlockCount(-5);
    EXPECT_EQ(bag.getUnlockCount(), 21);
    // Counts beyond the 48 grids open them all. The ore in grid 21 can now be topped up, so ore is
    // no longer full.
    bag.setUnlockCount(60);
    EXPECT_TRUE(bag.isAllUnlock() && !bag.isSuperimposeNumFull(kOre));
    // A count of 0 empties the grid, which leaves 48 - 21 = 27 free.
    bag.updatePropsDataByIndex(21, kOre, 0);
    EXPECT_EQ(bag.getEmptyCount(), 27);

    bag.updatePropsDataByIndex(30, kRuby, 4);
    bag.updatePropsDataByIndex(31, kJade, 5);
    // Composing takes five stones, so the four rubies in grid 30 are passed over.
    EXPECT_EQ(bag.getFirstIndexOfGemStoneCanCompose(), 31);
}

TEST_F(Containers, AFullBuyBackListDropsItsOldestSale) {
    BuyBack sold;
    for (int index = 0; index < kItemGridCount; ++index) {
        EXPECT_FALSE(sold.isBagFull());
        sold.updatePropsDataByIndex(index, {100 + index, 1});
    }
    EXPECT_TRUE(sold.isBagFull());
    // Every sale moves down one grid and item 100 drops out. The last grid is not cleared, so 147
    // stands in both 46 and 47 until a new sale is written over it.
    sold.move();
    for (const auto& [index, itemId] : {std::pair{0, 101}, {46, 147}, {47, 147}})
        EXPECT_EQ(sold.getPropsDataByIndex(index)->itemId, itemId);
}

TEST_F(Containers, HoroscopeGridsArePricedOnlyWhileLocked) {
    HoroscopeBag horoscopes;
    EXPECT_EQ(horoscopes.getUnlockBagCostGold(15), 10);
    horoscopes.updateBagItemData({}, 13);
    EXPECT_FALSE(horoscopes.updateBagUnlock(16) || horoscopes.updateBagUnlock(-1));
    // Writing grid 13, even with an empty item, takes 2 off the price of grid 15. Grid 16 does not
    // exist and has no price.
    EXPECT_EQ(horoscopes.getUnlockBagCostGold(15), 8);
    EXPECT_EQ(horoscopes.getUnlockBagCostGold(16), -1);

    const std::vector<HoroscopeBag::Grid> tooMany(40, {kStar});
    // Data for more grids than there are is cut to what fits. The same holds for the pet's
    // horoscopes, whose grids end at index 7; an owner who is not there is refused.
    horoscopes.updateBagData(tooMany);
    EXPECT_TRUE(horoscopes.isBagFull() && horoscopes.isObainEmpty());
    EXPECT_TRUE(horoscopes.updatePetEquipedData(kPetId, tooMany));
    EXPECT_EQ(horoscopes.getPetEquipedDataItemByIndex(kPetId, 7)->itemId, kStar);
    EXPECT_FALSE(horoscopes.updatePetEquipedData(2, tooMany) || horoscopes.updatePetEquipedItemData(kPetId, {}, 8));
}

TEST_F(Containers, ThePlayersLevelOpensTalismanGrids) {
    TalismanBag talismans;
    // The level has to be set before the data arrives, because it decides which grids take a
    // charm. At this level grids 0 and 1 are open; the charm sent for grid 2 is dropped.
    state.getCharacterPlayer()->attrib.level = CharmRules::kTalismanUnlockLevel + 9;
    talismans.UpdateEquipData(std::vector<TalismanBag::Grid>(5, {kCharm}));
    EXPECT_EQ(*talismans.GetEquipDataItemByIndex(1), (TalismanBag::Grid{kCharm, 0, 1}));
    EXPECT_EQ(*talismans.GetEquipDataItemByIndex(2), (TalismanBag::Grid{kNoId, 0, 0}));
    // Full means that each open grid holds a charm; the closed ones are not waited for.
    EXPECT_TRUE(talismans.isEquipFull() && talismans.isEquipedSameType(2) && !talismans.isEquipedSameType(3));
    talismans.UpdateEquipUnlockState(1);
    EXPECT_EQ(talismans.GetEquipDataItemByIndex(0)->itemId, kCharm);
    EXPECT_EQ(talismans.GetEquipDataItemByIndex(1)->opened, 0);
}

} // namespace
} // namespace game
