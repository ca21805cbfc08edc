/*
 * Feeds server replies about the player, the pets, the lineup, training and brewing into the
 * client, then checks the state, toasts and posts they leave behind. Most tests pair an accepted
 * reply with a refused or unknown one that carries different values, so a refusal that wrote
 * anything would show in the final comparison. `watch` and `payloadOf` come before the replies
 * they are to record, and `takeToasts` and `takePosts` hand over what has gathered since they were
 * last called.
 */
#include "features/character/CharacterGrowingData.h"
#include "features/character/FighttingVimController.h"
#include "features/character/RecruitController.h"
#include "protocol/community/CityMessages.h"
#include "replies/character/CharacterFixture.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;
using CharacterReplies = CharacterFixture;

// The info notice brings the sex and the attribute notice brings the name, and neither may wipe
// what the other wrote. The second attribute notice raises hp from 100 to 130, which is the rise
// of 30 that is reported.
TEST_F(CharacterReplies, TheTwoPlayerMessagesMakeOneCharacter) {
    state.removeCharacter(kPlayerSlot);
    receive(ActorInfoNotice{.dbId = 5, .sex = 1});
    const auto& rise = payloadOf<FightPowerRise>(notify::kFightPowerRose);
    watch({notify::kUpdateNpcMissionSign, notify::kUpdateFighting});
    receive(ActorAttribNotice{{.nickname = "Bea", .dbId = 5, .level = 3, .hp = 100}});
    receive(ActorAttribNotice{{.nickname = "Bea", .dbId = 5, .level = 3, .hp = 130}});

    // The mission signs are refreshed once for the two attribute notices, while the fighting
    // values are refreshed for both.
    EXPECT_THAT(takePosts(),
                ElementsAre(notify::kUpdateNpcMissionSign, notify::kUpdateFighting, notify::kUpdateFighting));
    EXPECT_EQ(state.characterAttrib(kPlayerSlot).name, "Bea");
    EXPECT_EQ(state.characterAttrib(kPlayerSlot).sex, 1);
    ASSERT_TRUE(rise);
    EXPECT_EQ(rise->to - rise->from, 30u);
}

TEST_F(CharacterReplies, PetsFillTheFreeSlotsAndNeverThePlayers) {
    // The fixture's pet is already known, so this notice updates slot 0 instead of taking a second
    // one. The count of 2 is that pet and the player; the pet with id 0 adds nothing.
    receive(PetAttribNotice{.pet = {.dbId = kPetId, .libId = kFox, .level = 9}});
    receive(PetAttribNotice{.pet = {.dbId = 0}});
    EXPECT_EQ(state.getCharacterCount(), 2);
    EXPECT_EQ(state.characterAttrib(0).level, 9);
    EXPECT_EQ(state.characterAttrib(0).name, "Fox");

    state.removeCharacter(kPlayerSlot);
    // Forty pets are more than there are free slots. Pet 100 takes slot 1, behind the fixture's
    // pet, and filling stops at `kPlayerSlot`, which stays free although the player has been
    // removed.
    for (int dbId = 100; dbId < 140; ++dbId)
        receive(PetAttribNotice{.pet = {.dbId = dbId}});
    EXPECT_EQ(state.characterAttrib(1).dbId, 100);
    EXPECT_EQ(state.getCharacterCount(), kPlayerSlot);
}

TEST_F(CharacterReplies, AFormerPetKeepsItsLatestValuesUntilTheLogout) {
    // Both notices name the same `libId`, so the second replaces the level 4 of the first.
    for (const uint32_t level : {4u, 6u})
        receive(PetAttribNotice{.form = PetAttribNotice::kInvitedForm, .invited = {.libId = 8, .level = level}});
    ASSERT_TRUE(RecruitController::getInstance().findInvited(8));
    EXPECT_EQ(RecruitController::getInstance().findInvited(8)->level, 6u);
    net.clearAll();
    EXPECT_FALSE(RecruitController::getInstance().findInvited(8));
}

TEST_F(CharacterReplies, RecruitingNamesItsOutcome) {
    watch({notify::kRecruitUnlockButton, notify::kRecruitFlushList, notify::kPetAdoptResult});
    // Each refusal unlocks the button before it tells the result; the success further down flushes
    // the list instead.
    for (const auto& [result, key] :
         {std::pair{0, "recruitFail"_key}, {2, "recruitNonPet"_key}, {8, "recruitPetFull"_key}}) {
        receive(PetAdoptReply{result, kFox});
        EXPECT_THAT(takeToasts(), ElementsAre(red(key)));
        EXPECT_THAT(takePosts(), ElementsAre(notify::kRecruitUnlockButton, notify::kPetAdoptResult));
    }
    receive(PetAdoptReply{kSuccess, kFox, PetAdoptMode::Rejoin});
    EXPECT_THAT(takeToasts(), ElementsAre(green("recruitRejoinSucceed"_key)));
    EXPECT_THAT(takePosts(), ElementsAre(notify::kRecruitFlushList, notify::kPetAdoptResult));
}

TEST_F(CharacterReplies, ADismissedPetStopsFollowingEvenAfterARefusedDismissal) {
    // The reply carries a `libId` but no database id, so the queued id supplies it. A refusal has
    // to use up the queued 99, or the next success would act on 99 instead of 7.
    state.queuePetDismissal(99);
    receive(PetAdoptReply{0, 4, PetAdoptMode::Dismiss});
    EXPECT_THAT(sent.ids(), IsEmpty());

    state.queuePetDismissal(kPetId);
    receive(PetAdoptReply{kSuccess, kFox, PetAdoptMode::Dismiss});
    EXPECT_FALSE(state.getPetByLibId(kFox));
    EXPECT_EQ(sent.last<ShowFollowPetRequest>().value().petDbId, kPetId);
}

TEST_F(CharacterReplies, TheLineupFollowsTheServer) {
    receive(LineupReply{LineupReply::Kind::Changed, 12, {kPlayerId}});
    // The seats of this reply replace the lineup, but its 99 does not replace the attack of 12.
    // The unknown kind after it changes neither.
    receive(LineupReply{LineupReply::Kind::Full, 99, {kOpenSeat, kPlayerId}});
    receive(LineupReply{LineupReply::Kind{3}});
    receive(OperateLineupReply{5});
    receive(OperateLineupReply{9});
    EXPECT_EQ(state.lineup, (Lineup{kOpenSeat, kPlayerId}));
    EXPECT_EQ(state.lineupAttack, 12);
    EXPECT_THAT(takeToasts(), ElementsAre(red("embattleFull"_key), red("Cmn_NotEnough_Gold"_key)));
}

TEST_F(CharacterReplies, ATrainingRollIsPaidForAndThenSaved) {
    // The player's training record is found under id 0, although the notice names `kPlayerId`.
    const auto& record = CharacterGrowingData::sharedCharacterGrowingData().GetTrainDataByDBID(0);
    receive(UpdateTrainAttributeNotice{CharacterKind::Player, kPlayerId, {5, 6, 7}});
    // The roll only waits beside the trained values, so the third total stays 7, not 10. It counts
    // as bad although its sum is +2, and the refused roll after it touches neither the record nor
    // the gold.
    receive(TrainAttributeReply{kSuccess, 0, {-1, 0, 3}, true, 98});
    receive(TrainAttributeReply{2, 0, {9, 9, 9}, false, 0});
    EXPECT_EQ(record.GetTotalTrainValue(2), 7);
    EXPECT_TRUE(record.IsBadOfCurrentTrainValue());
    EXPECT_EQ(std::pair(base.money, base.gold), std::pair(1000u, 98u));

    // The saved values are the old ones plus the roll: 5-1, 6+0 and 7+3. Saving also empties the
    // waiting roll.
    receive(SaveNewAttributeReply{kSuccess, 0, {4, 6, 10}});
    EXPECT_EQ(record.GetTotalTrainValue(2), 10);
    EXPECT_TRUE(record.IsCurrentTrainValueEmpty());
}

TEST_F(CharacterReplies, OnlyASuccessfulBrewCountsAPill) {
    const auto& record = CharacterGrowingData::sharedCharacterGrowingData().GetMedicDataByDBID(kPetId);
    watch({notify::kItemBrewResult});
    receive(ItemBrewReply{kSuccess, kPetId, 1, 3, 2, 90});
    // The refused brew carries a count of 3 and a gold balance of 0; neither is taken over, and
    // only one result is posted for the two replies.
    receive(ItemBrewReply{0, kPetId, 1, 3, 3, 0});
    EXPECT_EQ(record.GetMedicItemCount(1, 3), 2);
    EXPECT_EQ(base.gold, 90u);
    EXPECT_EQ(takePosts().size(), 1u);
}

} // namespace
} // namespace game
