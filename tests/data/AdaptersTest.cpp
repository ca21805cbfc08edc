/*
 * Checks the adapters that turn items, horoscopes and talismans into the prices, texts and
 * verdicts shown to the player. An adapter gets its data in one of several ways: a bare id, a
 * trade entry, a snapshot that it keeps, or a grid that it shares with a container. Most tests set
 * one of these and read the derived values, and several switch between them to show what changes.
 * The bag, the player state and the item tables come from the SmallGame fixture.
 */
#include "data/SmallGame.h"
#include "data/adapters/HoroscopeAdapter.h"
#include "data/adapters/PropsKinds.h"
#include "data/adapters/TalismanAdapter.h"

namespace game {
namespace {

using testing::ElementsAre;
using Adapters = SmallGame;

// True when the object's dynamic class is Expected itself. A class derived from it gives false,
// which a dynamic_cast would not tell apart. The adapter must not be null, since it is
// dereferenced unchecked.
template <class Expected>
bool isExactly(const Ptr<DataItemAdapter>& adapter) {
    const DataItemAdapter& made = *adapter;
    return typeid(made) == typeid(Expected);
}

TEST_F(Adapters, TheFactoriesPickTheClassByKind) {
    using PropsAdapterFactory::createPropsAdapterById;
    EXPECT_TRUE(isExactly<PropsEquipAdapter>(createPropsAdapterById(kSword)));
    EXPECT_TRUE(isExactly<PropsGemStoneMosaicAdapter>(createPropsAdapterById(kRuby)));
    EXPECT_TRUE(isExactly<PropsStuffAdapter>(createPropsAdapterById(kOre)));
    // An id without an item still gives an adapter, the plain base one, so callers need no null
    // check for it.
    EXPECT_TRUE(isExactly<PropsAdapter>(createPropsAdapterById(9999)));
    EXPECT_TRUE(isExactly<HoroscopeExpAdapter>(HoroscopeAdapterFactory::createHoroscopeAdapterById(301)));
    EXPECT_TRUE(isExactly<HoroscopeNormalAdapter>(HoroscopeAdapterFactory::createHoroscopeAdapterById(0)));
}

TEST_F(Adapters, CountAndPriceFollowTheBinding) {
    PropsAdapter ore;
    const auto seen = [&] { return std::pair<int, int>(ore.getCount(), ore.getPrice()); };
    EXPECT_FALSE(ore.isAnyDataAvailable());
    ore.setDataID(kOre);
    ore.setCount(4);
    EXPECT_EQ(seen(), std::pair(4, 7));
    // Each way of setting data replaces the one before: the trade entry brings its own price of
    // 30, and the count of 4 is gone.
    ore.setTradeEntry({kOre, 30});
    EXPECT_EQ(seen(), std::pair(0, 30));
    ore.setDataInfor(bag.getPropsDataByIndex(0));
    // The grid changes after it was bound, and the adapter shows 9 at once because it reads the
    // shared grid, not a copy. The price falls back from the trade entry's 30 to the item's own 7.
    bag.updatePropsDataByIndex(0, kOre, 9);
    EXPECT_EQ(seen(), std::pair(9, 7));
    EXPECT_EQ(ore.getPriceTxt(), "Price: 7");
    ore.resetAll();
    EXPECT_FALSE(ore.isAnyDataAvailable());
}

// The adapters share ownership of the grids they show. Clearing the state destroys the pet, which
// the weak pointer proves, yet both adapters still read their ids.
TEST_F(Adapters, AGridOutlivesTheCharacterThatHeldIt) {
    const Weak<GameCharacterPet> pet = state.getCharacterPet(0);
    pet->SetEquip(1, {kSword, 1});
    pet->horoscopes.set(0, {kStar});
    PropsEquipAdapter sword;
    sword.setDataInfor(state.getItemGridInfoByEquipPos(1, 0));
    HoroscopeAdapter star;
    star.setDataInfor(pet->horoscopes.at(0));

    state.clear();
    EXPECT_FALSE(pet);
    EXPECT_EQ(std::pair(sword.getID(), star.getID()), std::pair(kSword, kStar));
}

TEST_F(Adapters, EquipmentSellsForItsGemsAndMostOfItsStrengthening) {
    PropsEquipAdapter sword;
    sword.setDataID(kSword);
    EXPECT_EQ(sword.getPrice(), 500);
    SCommunityEquipGridInfo grid{kSword, 1, {.quality = 1, .holeCount = 2, .gemIds = {kRuby, kJade, kRuby, kNoId}}};
    sword.setSnapshot(grid);
    EXPECT_EQ(sword.getPrice(), 800);
    // Both unlocked holes are filled. The fourth gem place is empty but locked, so it is not
    // offered.
    EXPECT_EQ(sword.getFirstIndexOfEmptyAndUnlockHole(), -1);

    grid.equip.strengthenLevel = 2;
    // This count is above the range of a signed 32-bit int and far above the four gem places. It
    // has to be limited before it serves as an index bound; all four then count as unlocked and
    // index 3 is the empty one.
    grid.equip.holeCount = 4000000000;
    sword.setSnapshot(grid);
    EXPECT_EQ(sword.getPrice(), 900 + 120);
    EXPECT_EQ(sword.getFirstIndexOfEmptyAndUnlockHole(), 3);
}

TEST_F(Adapters, EquipmentDescribesItself) {
    PropsEquipAdapter sword;
    sword.setSnapshot({kSword,
                       1,
                       {.strengthenLevel = 10,
                        .quality = 3,
                        .addedValues = {1, 532},
                        .addedTypes = {14, 13},
                        .holeCount = 2,
                        .gemIds = {kNoId, kRuby, kNoId, kNoId}}});
    EXPECT_THAT(sword.getPropertyiesTxtComputeByStrengthenLv(true), ElementsAre("Attack: +188"));
    // Values and types pair up by index: 532 belongs to type 13 and is shown as Life, while the
    // pair of 1 and 14 yields no line.
    EXPECT_THAT(sword.getAddPropertyiesTxt(), ElementsAre("Life: +532"));
    EXPECT_THAT(sword.getBufferEffectTxt(), ElementsAre("Attack: +5"));
    // The first argument is added to the current level, so 10 and 1 give 11.
    EXPECT_EQ(sword.getStrengthenLevelTxt(1, true), "Strengthen:11Lv");
    EXPECT_EQ(sword.getJobNeedTxt(), "Job Need: Warrior Sword");
    EXPECT_EQ(sword.getPurificationAddPropertyNeedStoneID(), 531);
    EXPECT_TRUE(sword.getPurificationAddPropertyRangeValue(1) && !sword.getPurificationAddPropertyRangeValue(5));

    using enum PropsAdapter::MosaicCheck;
    // The finer ruby is refused because the sword already carries a ruby, although the ids differ.
    EXPECT_EQ(sword.checkMosaicOnMyHole(kFineRuby), SameKindAlreadySet);
    EXPECT_EQ(sword.checkMosaicOnMyHole(kJade), Fits);
    EXPECT_EQ(sword.checkMosaicOnMyHole(kOre), NotAGem);
}

TEST_F(Adapters, AnUpgradeNamesAllThatIsShort) {
    PropsEquipAdapter sword;
    sword.setDataID(kSword);
    // An adapter with only an id has no grid to upgrade, hence -1, even though the item is known.
    EXPECT_EQ(sword.checkUpgrade(), -1);
    bag.updatePropsDataByIndex(0, kSword, 1);
    bag.updatePropsDataByIndex(1, kOre, 3);
    sword.setDataInfor(bag.getPropsDataByIndex(0));
    // The result combines everything that is lacking in one number, so it is not the first
    // obstacle alone.
    EXPECT_EQ(sword.checkUpgrade(), 37);

    state.baseInfo.money = 1000;
    // Materials in the warehouse count together with the bag's: three ore there and two here are
    // enough.
    Warehouse::sharedWarehouse().updateDataItemByIndex(0, {kOre, 2});
    EXPECT_EQ(sword.checkUpgrade(), 0);

    // The slot is emptied first, so that EquipOn moves the sword out of bag grid 0 without putting
    // a worn piece back.
    state.getCharacterPet(0)->SetEquip(1, {});
    state.getCharacterPet(0)->EquipOn(0, 1);
    sword.setDataInfor(state.getItemGridInfoByEquipPos(1, 0));
    sword.setPropsBelong(PropsBelong::Pet);
    // For a worn piece the belonging alone is not enough. Until the owner's id is set the pet
    // cannot be found, and with it the pet's level becomes the one thing lacking.
    EXPECT_EQ(sword.checkUpgrade(), -1);
    sword.setBelongID(kPetId);
    EXPECT_EQ(sword.checkUpgrade(), UpgradeLack::kLevel);
    EXPECT_EQ(sword.getBelongNickName(), "Fox");
}

// Apart from an empty dragged grid, the target settles the result. A charm at full level or an
// experience charm may be swallowed, but neither can do the swallowing.
TEST_F(Adapters, TheTargetDecidesWhatADroppedHoroscopeDoes) {
    const auto move = [](int draggedId, int targetId) {
        HoroscopeAdapter dragged, target;
        dragged.setDataID(draggedId);
        target.setSnapshot({targetId});
        return HoroscopeAdapter::check_move(&dragged, &target);
    };
    using enum CharmMove;
    EXPECT_EQ(move(kNoId, kStar), Invalid);
    EXPECT_EQ(move(kStar, kNoId), ToEmptyGrid);
    EXPECT_EQ(move(kFullStar, kStar), Swallow);
    EXPECT_EQ(move(301, kStar), Swallow);
    EXPECT_EQ(move(kStar, kFullStar), TargetAtFullLevel);
    EXPECT_EQ(move(kStar, 301), TargetIsExperience);
    EXPECT_EQ(move(kStar, 302), TargetIsPieces);
}

TEST_F(Adapters, CharmsDescribeThemselves) {
    HoroscopeAdapter star;
    star.setSnapshot({kRisenStar, 50});
    EXPECT_EQ(star.getBufferNameWithValue(), "Attack+15");
    EXPECT_EQ(star.getUpgradeTotalExpTxt(), "UpgradeNeedExp: 50/240");
    EXPECT_EQ(star.getIcon(), "icon_xianjue_item_defend_normal.png");
    // With the same id before and after, the gain is the difference of the experience, 40 - 10.
    // When the id changes the charm has risen a level, and the experience, here lower than before,
    // is not compared.
    EXPECT_EQ(star.set_swallow_success_content({kStar, 10}, {kStar, 40}), "Swallow Success, Obain exp 30");
    EXPECT_EQ(star.set_swallow_success_content({kStar, 100}, {kRisenStar, 10}),
              "Swallow Success, Xian Jue Level Up To 2 Lv");

    TalismanAdapter charm;
    // A third field of 0 marks the grid as locked. The next snapshot leaves that field at its
    // default and holds a charm.
    charm.setSnapshot({kNoId, 0, 0});
    EXPECT_TRUE(charm.isLocked() && !charm.isAnyDataAvailable() && !charm.isHaveBuf());
    charm.setSnapshot({kCharm, 3});
    EXPECT_TRUE(charm.isHaveBuf() && !charm.isBufAvailable(1) && !charm.isBufAvailable(2));
    EXPECT_FALSE(charm.isEffectIDAvailable());
    EXPECT_EQ(charm.getUpgradeTotalExpTxt(), "UpgradeNeedExp: 3/12");
}

} // namespace
} // namespace game
