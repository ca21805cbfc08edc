/*
 * Checks the rules behind a character's growth: pill effects and refining, logon bonuses, fight
 * power and the lists of recruitable pets. The refining, logon and recruit tests first install
 * small design tables into the DataTools singleton, because items, recipes and actors are looked
 * up there. Player state, bags, invitations and the fight power controller are shared too, so what
 * one test writes can reach a later one in the same process. The fight power tests use a fixture
 * that changes hp between two controller calls and collects the announced rises.
 */
#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/CharacterGrowingData.h"
#include "features/character/FightPower.h"
#include "features/character/FighttingVimController.h"
#include "features/character/RecruitLists.h"
#include "features/character/UserLogonBonusData.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

TEST(Medicine, PillsAreCountedByLevelAndEachIsWorthLess) {
    CharacterMedicData pills;
    EXPECT_EQ(pills.GetMedicEffectTotalValue(0), 0);

    pills.SetAllMedicValue({0x8FFFFFEF, ~0u, ~0u});
    pills.UdpateMedicItemValue(0, 3, 2);
    pills.UdpateMedicItemValue(0, 8, 2);
    // Index 3 lies past the three raw values passed above, so this call must leave the results for
    // indexes 0 and 1 as they were.
    pills.UdpateMedicItemValue(3, 1, 2);
    EXPECT_EQ(pills.GetMedicItemCount(0, 3), 2);
    EXPECT_EQ(pills.GetMedicItemCount(0, 2), 0);
    // The first pill of the level adds 10 and the second 5, while the other twelve add nothing.
    // This 15 is the first term of the total below.
    EXPECT_EQ(pills.GetMedicEffectTotalValueAtLevel(0, 1), 10 + 5) << "only two of the fourteen count";
    EXPECT_EQ(pills.GetMedicEffectTotalValue(0), 15 + (20 + 15) + 180);
    EXPECT_EQ(pills.GetMedicEffectTotalValue(1), 0);
}

TEST(Medicine, TheRefiningCheckNamesAllThatIsLacking) {
    constexpr int kHerb = 100, kRoot = 101, kUnknown = 999;
    DesignTables tables;
    tables.items.add({.id = kHerb});
    tables.items.add({.id = kRoot});
    tables.recipes.add({.materialIds = {kHerb, kUnknown, kRoot, 0}, .materialCounts = {5, 1, 1, 1}, .destItemId = 41});
    tables.recipes.add({.materialIds = {0, 0, 0, 0}, .destItemId = 34});
    DataTools::getInstance().install(std::move(tables));

    using namespace RefineLack;
    CharacterMedicData pills;
    PropsBag::sharedPropsBag().updatePropsDataByIndex(0, kHerb, 3);
    Warehouse::sharedWarehouse().updateDataItemByIndex(0, {kHerb, 2});
    // Bag and warehouse are added up, so 3 + 2 herbs meet the 5 needed. The missing root sets 32
    // along with kAnyMaterial, and level 4 is one too low. The material without an item row is not
    // reported: one root and level 5 bring the mask to 0.
    EXPECT_EQ(pills.CheckMedicNingLian(1, 3, 4), kCharacterLevel | kAnyMaterial | 32);
    PropsBag::sharedPropsBag().updatePropsDataByIndex(1, kRoot, 1);
    EXPECT_EQ(pills.CheckMedicNingLian(1, 3, 5), 0);
    pills.UdpateMedicItemValue(1, 3, 4);
    EXPECT_EQ(pills.CheckMedicNingLian(1, 3, 5), kLevelFull);
    EXPECT_EQ(pills.CheckMedicNingLian(2, 3, 5), -1) << "no material";
    EXPECT_EQ(pills.CheckMedicNingLian(0, 3, 5), -1) << "no recipe";
}

TEST(LogonBonus, TodayIsTheLastDayCounted) {
    DesignTables tables;
    tables.items.add({.id = 909, .name = "Casket"});
    DataTools::getInstance().install(std::move(tables));

    UserLogonBonusData bonus;
    EXPECT_TRUE(bonus.IsReceivedLogonBonusToday());
    // The count selects a bit counted from 0: count 2 reads bit 1, which is set, and count 3 reads
    // bit 2, which is clear. Count 6 is not received although bit 5 is set.
    for (const auto& [count, taken] : {std::pair{2u, true}, {3u, false}, {6u, false}}) {
        bonus.UpdateLogonBonusInfo({.logonCount = count, .receivedBits = 0b100011});
        EXPECT_EQ(bonus.IsReceivedLogonBonusToday(), taken) << count;
    }
    EXPECT_EQ(bonus.GetLogonBonusNameWithCount(2, 1), "Casket*1");
    EXPECT_EQ(bonus.GetLogonBonusNameWithCount(5, 1), "");
}

TEST(FightPower, WeighsEachValueAndIgnoresGrowthBelowTheUntrained) {
    const auto power = [](const auto& attrib) { return FightPower::shown(FightPower::caculateFightVim(attrib)); };
    EXPECT_EQ(power(SPlayerAttrib{.level = 10, .physical = 60, .magic = 49, .supernatural = 70}), 155u);
    EXPECT_EQ(power(SPlayerAttrib{.divineAttack = 100, .divineDefence = 100}), 416u);
    EXPECT_EQ(power(SDBCommunityAttr{.hp = 7, .physicalAttack = 1, .magicDefence = 2, .ratings = {1, 1, 1, 1, 1, 1}}),
              7u + 15 + 18);
    // A negative sum must come out as 0, since the shown value is unsigned and could otherwise
    // wrap to a huge number.
    EXPECT_EQ(power(SPlayerAttrib{.hp = -5}), 0u);
    EXPECT_EQ(FightPower::caculateFirstAttack({.level = 10, .physical = 60, .magic = 50, .supernatural = 70}), 86u);
}

class FightPowerRises : public testing::Test {
protected:
    FightPowerRises() { playerState().addCharacter(kPlayerSlot, 900); }

    // The controller is told to note the power before hp changes and to compare afterwards. With
    // the two calls in another order there would be no old value to measure the rise from.
    void changeTo(float hp) {
        controller.setFightVimValue();
        playerState().getCharacterPlayer()->attrib.hp = hp;
        controller.updateToNewFightVim();
    }

    FighttingVimController& controller = FighttingVimController::sharedFighttingController();
    std::vector<std::pair<uint32_t, uint32_t>> rises;
    // Declared after rises, so it is destroyed first and the callback cannot write to a vector
    // that is gone.
    Subscription listening = observe(notify::kFightPowerRose,
                                     [this](const FightPowerRise& rise) { rises.emplace_back(rise.from, rise.to); });
};

// The first value, 100, and the fall to 120 are not announced. In battle 130 and 140 are held
// back, and the update after it reports them as one rise from 120 to 140.
TEST_F(FightPowerRises, AreAnnouncedOnceAndAfterABattle) {
    for (const float hp : {100.f, 150.f, 120.f})
        changeTo(hp);
    controller.setInBattle(true);
    changeTo(130);
    changeTo(140);
    controller.setInBattle(false);
    controller.updateToNewFightVim();
    EXPECT_THAT(rises, ElementsAre(testing::Pair(100, 150), testing::Pair(120, 140)));
}

TEST_F(FightPowerRises, AreNotAnnouncedFromALogoutToTheNextCity) {
    controller.setInBattle(true);
    // Clearing must also end the battle set above, or the rise to 300 would still be held back.
    // Until the map has loaded, the rise from 100 to 200 stays silent.
    controller.clear();
    changeTo(100);
    changeTo(200);
    post(notify::kMapLoadingFinish);
    changeTo(300);
    EXPECT_THAT(rises, ElementsAre(testing::Pair(200, 300)));
}

TEST_F(FightPowerRises, CountOnlyThePetsInTheLineup) {
    for (const int dbId : {1, 2}) {
        playerState().addCharacter(dbId, dbId);
        playerState().getCharacterPet(dbId)->attrib.hp = 10 * dbId;
    }
    changeTo(100);
    // Pets stand in the lineup as their id plus kLineupPetOffset. Only pet 2 is seated, so the sum
    // is 100 + 20 and pet 1's 10 is left out.
    playerState().lineup = {900, kOpenSeat, kLineupPetOffset + 2, -1};
    EXPECT_EQ(controller.calculateCurrentFightVim(), 120u);
}

TEST(RecruitLists, OfferThePetsOfTheCitiesReachedAndThoseThatMayRejoin) {
    DesignTables tables;
    for (const auto& [id, scene] :
         {std::pair{2, 10006}, {3, 4}, {4, 10007}, {5, 4}, {6, 10005}, {21, 4}, {152, 10008}, {153, 4}, {60, 4}})
        tables.actors.add({.id = id, .kind = ActorKind::RecruitablePet, .level = 1, .unlockProgress = 1.f * scene});
    tables.actors.add({.id = 7, .kind = ActorKind::Boss});
    DataTools::getInstance().install(std::move(tables));
    playerState().addCharacter(0, 77);
    playerState().getCharacterPet(0)->attrib.libId = 5;
    std::vector<protocol::StageProgress> progress{{10, 4, 1, 5, 5}, {36, 10006, 1, 2, 5}};
    EXPECT_TRUE(RecruitLists::initPetList(progress).special.empty());

    for (const int libId : {5, 6, 21, 152})
        RecruitController::getInstance().setInvited({.libId = libId, .level = 30});
    const auto row = [](int libId, PetAdoptMode mode, int level, bool locked) {
        using testing::Field;
        return testing::AllOf(Field(&SRecruitInfo::libId, libId), Field(&SRecruitInfo::mode, mode),
                              Field(&SRecruitInfo::level, level), Field(&SRecruitInfo::locked, locked));
    };
    using enum PetAdoptMode;
    const RecruitLists lists = RecruitLists::initPetList(progress);
    // Pet 5 is missing because the player already has it, and pet 4 because its city is not
    // reached. Pet 6 is listed through its invitation, at the invited level 30. Pet 2 belongs to
    // the highest city, still at stage 2 of 5, so it is locked and comes last.
    EXPECT_THAT(lists.general,
                ElementsAre(row(3, Recruit, 1, false), row(6, Rejoin, 30, false), row(2, Recruit, 1, true)));
    EXPECT_THAT(lists.special, ElementsAre(row(21, Rejoin, 30, false), row(152, Rejoin, 30, false)));

    progress[1].stageReached = 5;
    EXPECT_FALSE(RecruitLists::initPetList(progress).general.back().locked);
}

} // namespace
} // namespace game
