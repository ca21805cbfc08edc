/*
 * Runs one table of community messages through two checks: that a default message encodes to the
 * expected id and length, and that decoding arbitrary bytes stays bounded. Each row comes from
 * entry, which encodes a default message at once and keeps a function for decoding and encoding
 * again, so both tests can loop over unrelated message types. The tests share no state, since each
 * call of catalogue builds the rows anew. The order of fields within a message is not examined
 * here, only their total size.
 */
#include "protocol/community/AccountMessages.h"
#include "protocol/community/ArenaMessages.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/BattleMessages.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/CityMessages.h"
#include "protocol/community/CrossServerMessages.h"
#include "protocol/community/EquipMessages.h"
#include "protocol/community/EventMessages.h"
#include "protocol/community/FriendMessages.h"
#include "protocol/community/GrowthMessages.h"
#include "protocol/community/HoroscopeMessages.h"
#include "protocol/community/IgnoredMessages.h"
#include "protocol/community/MissionMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/ShopMessages.h"
#include "protocol/community/StageMessages.h"
#include "protocol/community/StarChallengeMessages.h"
#include "protocol/community/TalismanMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "protocol/community/WorldBossMessages.h"

#include <gtest/gtest.h>

#include <random>

namespace protocol {
namespace {

// One row of the table with the message type erased: what remains of it is an encoded default body
// and a function pointer. That lets messages of different types stand in one vector. The member
// order matters, because entry fills the struct by position.
struct Entry {
    // Typed by hand in the table and not taken from the message type, so that comparing it with
    // the encoded body is a real check. It is no unique key: AskInfoRequest and
    // FriendDetailsRequest both have 910122.
    MessageId id;
    // Leaves out the id in front. Branches follow the default values, so this can be far less than
    // a successful reply takes: ArenaEnterReply counts 4, its result alone, though an accepted one
    // goes on with awards and logs. UserLogOnRequest counts 116: three words (12), a name of 48
    // units (96) and two text lengths (8), with both texts empty.
    size_t size; ///< Of the fields of a default message, added up by hand.
    // The encoded default message, id included. It is made when the row is built, so the size test
    // can measure it without knowing the type.
    Body fresh;
    // Decodes a body as the row's message and encodes the result. The output can be longer than
    // the input, because values missing from the input are still written: even an empty body comes
    // back with an id and the fields that do not depend on a branch.
    Body (*recode)(BodyView);
};

// Message appears in no parameter, so it cannot be deduced and each row has to name it. The type
// must be default constructible, as Message{} supplies the body to measure, and must work with
// both encode and decode.
template <class Message>
Entry entry(MessageId id, size_t size) {
    // The lambda captures nothing, which is what allows it to convert to the plain function
    // pointer in Entry; the message type reaches it through the template argument. Adding a
    // capture would break that conversion.
    return {id, size, encode(Message{}), [](BodyView body) { return encode(decode<Message>(body)); }};
}

// Encodes every listed default message on each call. A new message needs a row here to be covered
// by either test. Its size has to be summed from the field widths, not copied from the encoder's
// output, or the check would only confirm itself. PersonMoveRequest, for example, is 10 points of
// two 4-byte floats, 80; ItemMoveReply is 4 words and 2 grids of 56 bytes, 16 + 112 = 128.
std::vector<Entry> catalogue() {
    return {
        entry<PingTestRequest>(910004, 4),
        entry<PingTestReply>(910005, 0),
        entry<UserLogOnRequest>(910006, 116),
        entry<UserLogOnReply>(910007, 4),
        entry<PlayerEnterRoomNotice>(910008, 36),
        entry<CreatePersonNotice>(910012, 132),
        entry<PersonDeleteNotice>(910013, 8),
        entry<ServerTimeNotice>(910026, 8),
        entry<BaseInfoNotice>(910027, 232),
        entry<ActorInfoNotice>(910028, 48),
        entry<GardenInfoNotice>(910029, 16),
        entry<GardenBuildingInfoNotice>(910030, 0),
        entry<GardenFarmInfoNotice>(910031, 0),
        entry<GardenCollectionInfoNotice>(910032, 0),
        entry<BagPageNotice>(910033, 348),
        entry<GardenEquipInfoNotice>(910035, 0),
        entry<ActorAttribNotice>(910036, 272),
        entry<ActorEquipNotice>(910037, 288),
        entry<ActorSkillNotice>(910038, 0),
        entry<GardenLevelUpReply>(910044, 0),
        entry<SitRequest>(910048, 2),
        entry<SitReply>(910049, 6),
        entry<ItemMoveRequest>(910050, 12),
        entry<ItemMoveReply>(910051, 128),
        entry<ItemSortRequest>(910052, 4),
        entry<TalismanArrangeBagReply>(910053, 0),
        entry<ItemGridFlagRequest>(910054, 4),
        entry<ItemGridFlagReply>(910055, 12),
        entry<EquipOnRequest>(910056, 12),
        entry<EquipOnReply>(910057, 16),
        entry<EquipOffRequest>(910058, 12),
        entry<EquipOffReply>(910059, 16),
        entry<GardenRandomGetUserReply>(910063, 0),
        entry<ItemMakeRequest>(910066, 20),
        entry<ItemMakeReply>(910067, 28),
        entry<EquipStrengthenRequest>(910068, 24),
        entry<EquipStrengthenReply>(910069, 88),
        entry<ItemUseRequest>(910070, 8),
        entry<ItemUseReply>(910071, 44),
        entry<ItemTradeRequest>(910072, 24),
        entry<ItemTradeReply>(910073, 48),
        entry<MissionAcceptRequest>(910074, 8),
        entry<MissionAcceptReply>(910075, 4),
        entry<MissionCompleteRequest>(910076, 4),
        entry<MissionCompleteReply>(910077, 4),
        entry<VitalityInfoNotice>(910078, 88),
        entry<MissionUpdateNotice>(910083, 40),
        entry<MissionsCompletedNotice>(910084, 4),
        entry<SetOccRequest>(910085, 8),
        entry<PetAdoptRequest>(910086, 8),
        entry<PetAdoptReply>(910087, 12),
        entry<ItemTradeExRequest>(910095, 8),
        entry<ItemTradeExReply>(910096, 0),
        entry<VitalityAwardRequest>(910101, 4),
        entry<VitalityAwardReply>(910102, 4),
        entry<EquipUpdateNotice>(910103, 60),
        entry<PassSkillUpdateNotice>(910105, 40),
        entry<MosaicRequest>(910120, 28),
        entry<MosaicReply>(910121, 88),
        entry<AskInfoRequest>(910122, 8),
        entry<FriendDetailsRequest>(910122, 8),
        entry<AskInfoReply>(910123, 8),
        entry<BattleRoleSeatNotice>(910128, 20),
        entry<HoroscopeRequest>(910139, 16),
        entry<HoroscopeListNotice>(910140, 8),
        entry<HoroscopeAddReply>(910141, 36),
        entry<HoroscopeStateNotice>(910142, 24),
        entry<HoroscopePickUpReply>(910145, 20),
        entry<HoroscopePickAllReply>(910147, 12),
        entry<HoroscopeMoveReply>(910149, 12),
        entry<HoroscopeComposeAllReply>(910150, 4),
        entry<HoroscopeEquipOnReply>(910151, 12),
        entry<HoroscopeEquipOffReply>(910152, 12),
        entry<CreateNickNameRequest>(910153, 64),
        entry<CreateNickNameReply>(910154, 100),
        entry<HoroscopeEquipMoveReply>(910157, 12),
        entry<SetEquipByIndexNotice>(910159, 68),
        entry<SetItemByIndexNotice>(910160, 64),
        entry<LevelUpNotice>(910161, 8),
        entry<BattleLineupRequest>(910162, 40),
        entry<BattleLineupInfoNotice>(910163, 40),
        entry<EquipPurificationRequest>(910164, 32),
        entry<EquipPurificationReply>(910165, 92),
        entry<StageProgressPageNotice>(910170, 404),
        entry<SweepBeginRequest>(910184, 10),
        entry<SweepBeginReply>(910185, 2),
        entry<SweepCancelRequest>(910186, 0),
        entry<SweepResultNotice>(910187, 14),
        entry<PeachCreateReply>(910196, 2),
        entry<PeachStartReply>(910197, 2),
        entry<PeachMainRequest>(910198, 4),
        entry<PeachMainReply>(910199, 2),
        entry<FulongRealEnterRequest>(910206, 0),
        entry<FulongEnterRequest>(910208, 0),
        entry<FulongEnterReply>(910209, 4),
        entry<FulongResetReviveRequest>(910210, 4),
        entry<FulongResetReviveReply>(910211, 4),
        entry<SendEquipInfoNotice>(910212, 0),
        entry<WorldBossEnterReply>(910214, 4),
        entry<WorldBossInspireRequest>(910217, 4),
        entry<WorldBossInspireReply>(910218, 2),
        entry<WorldBossInfoNotice>(910219, 8),
        entry<WorldBossBattleRequest>(910222, 0),
        entry<WorldBossBattleReply>(910223, 4),
        entry<VipDataUpdateNotice>(910226, 60),
        entry<AlchemyRequest>(910229, 0),
        entry<AlchemyReply>(910230, 16),
        entry<HoroscopePetEquipOnReply>(910231, 16),
        entry<HoroscopePetEquipOffReply>(910232, 16),
        entry<HoroscopePetEquipMoveReply>(910233, 16),
        entry<PetHoroscopeNotice>(910234, 132),
        entry<LineupReply>(910237, 2),
        entry<UpdateMoneyNotice>(910242, 22),
        entry<UpdateLogonDataNotice>(910243, 40),
        entry<LogonHortationRequest>(910244, 4),
        entry<PetEquipOnRequest>(910255, 16),
        entry<PetEquipOnReply>(910256, 20),
        entry<PetEquipOffRequest>(910257, 12),
        entry<PetEquipOffReply>(910258, 16),
        entry<UpdatePetEquipNotice>(910259, 232),
        entry<PetAttribNotice>(910260, 104),
        entry<UpdateItemInfoNotice>(910275, 8),
        entry<FriendListRequest>(910279, 0),
        entry<FriendListReply>(910282, 248),
        entry<FriendOperationRequest>(910284, 108),
        entry<FriendOperationReply>(910285, 8),
        entry<OnlineAwardRequest>(910297, 0),
        entry<OnlineAwardReply>(910298, 60),
        entry<UserRegisterRequest>(910299, 160),
        entry<UserRegisterReply>(910300, 164),
        entry<PlayerEnterRoomRequest>(910301, 4),
        entry<PersonMoveRequest>(910302, 80),
        entry<PersonMoveReply>(910303, 88),
        entry<ChangeCityRequest>(910304, 4),
        entry<ChangeCityReply>(910305, 20),
        entry<TrainAttributeRequest>(910306, 12),
        entry<TrainAttributeReply>(910307, 28),
        entry<SaveNewAttributeRequest>(910308, 4),
        entry<SaveNewAttributeReply>(910309, 20),
        entry<UpdateTrainAttributeNotice>(910310, 32),
        entry<ItemBrewRequest>(910311, 20),
        entry<ItemBrewReply>(910312, 32),
        entry<ItemBrewGridChangedNotice>(910313, 12),
        entry<UpdateDrugBrewProcessNotice>(910314, 20),
        entry<FulongChooseYesterdayBuffRequest>(910315, 4),
        entry<FulongChooseYesterdayBuffReply>(910316, 4),
        entry<FulongChooseDifficultyRequest>(910317, 4),
        entry<FulongChooseDifficultyReply>(910318, 96),
        entry<FulongChooseBuffRequest>(910319, 4),
        entry<FulongChooseBuffReply>(910320, 92),
        entry<FulongChooseBuffErrorReply>(910321, 4),
        entry<FulongGetAwardRequest>(910322, 0),
        entry<FulongAwardReply>(910323, 16),
        entry<FulongWinEnterRequest>(910324, 0),
        entry<FulongBattleResultNotice>(910325, 24),
        entry<ActivityBattleOrderNotice>(910326, 24),
        entry<ActivityBattleAttackNotice>(910327, 24),
        entry<ActivityBattleSkillNotice>(910328, 32),
        entry<FulongLeaveRequest>(910329, 0),
        entry<HoroscopeExchangeReply>(910330, 16),
        entry<HoroscopeOpenBagGridReply>(910331, 12),
        entry<ArenaEnterRequest>(910332, 0),
        entry<ArenaEnterReply>(910333, 4),
        entry<ArenaClearTimeRequest>(910334, 0),
        entry<ArenaClearTimeReply>(910335, 4),
        entry<ArenaBattleRequest>(910336, 4),
        entry<ArenaChallengeReply>(910337, 4),
        entry<ArenaBattleResultNotice>(910338, 32),
        entry<ArenaGetAwardRequest>(910339, 0),
        entry<ArenaGetAwardReply>(910340, 4),
        entry<InitiativeValueNotice>(910341, 4),
        entry<BagGridNotice>(910342, 68),
        entry<ItemMakeAllStoneRequest>(910343, 0),
        entry<WarehouseReply>(910344, 8),
        entry<WarehousePageNotice>(910345, 348),
        entry<WarehouseRequest>(910346, 12),
        entry<BuybackGridNotice>(910347, 68),
        entry<WarehouseGridNotice>(910348, 68),
        entry<BuybackPageNotice>(910349, 344),
        entry<StageProgressNotice>(910350, 18),
        entry<TimeRequest>(910351, 4),
        entry<TimeReply>(910352, 8),
        entry<AvailableCountNotice>(910353, 18),
        entry<MoneyTreeRequest>(910354, 4),
        entry<MoneyTreeReply>(910355, 36),
        entry<OperateLineupRequest>(910356, 4),
        entry<OperateLineupReply>(910357, 4),
        entry<WarehouseUnlockReply>(910359, 12),
        entry<WorldBossTimeNotice>(910360, 2),
        entry<WorldBossResultNotice>(910361, 36),
        entry<HortationCueNotice>(910362, 60),
        entry<ActivityNotice>(910363, 468),
        entry<ActivityTimeOverNotice>(910364, 2),
        entry<BuyVipCardRequest>(910366, 4),
        entry<BuyVipCardReply>(910367, 4),
        entry<SweepInfoNotice>(910368, 12),
        entry<TreasureHuntRequest>(910369, 4),
        entry<TreasureHuntReply>(910370, 16),
        entry<SweepQuickNotice>(910371, 16),
        entry<GameAnnouncementNotice>(910372, 204),
        entry<PassedAwardRequest>(910373, 4),
        entry<PassedAwardReply>(910374, 2),
        entry<ActivityRewardRequest>(910375, 10),
        entry<ActivityRewardReply>(910376, 8),
        entry<ActivityProgressRequest>(910377, 6),
        entry<ActivityProgressReply>(910378, 14),
        entry<SweepCancelNotice>(910379, 0),
        entry<BlackMarketInfoRequest>(910380, 4),
        entry<BlackMarketInfoReply>(910381, 48),
        entry<BlackMarketBuyRequest>(910382, 4),
        entry<BlackMarketBuyReply>(910383, 8),
        entry<FriendDetailsReply>(910384, 12),
        entry<FriendOnlineNotice>(910385, 100),
        entry<ActivationNotice>(910386, 4),
        entry<UpdateTalismanInfoNotice>(910387, 196),
        entry<UpdateTalismanGridNotice>(910388, 20),
        entry<TalismanOpRequest>(910389, 12),
        entry<TalismanOpReply>(910390, 12),
        entry<SystemAnnouncementNotice>(910391, 480),
        entry<LimitMerchantRequest>(910392, 0),
        entry<LimitMerchantReply>(910393, 104),
        entry<LimitMerchantBuyRequest>(910394, 4),
        entry<LimitMerchantBuyReply>(910395, 8),
        entry<WorldBossAutoBattleRequest>(910396, 0),
        entry<VipRotationRequest>(910397, 0),
        entry<VipRotationReply>(910398, 12),
        entry<VipRotationBasicNotice>(910399, 68),
        entry<FulongSweepRequest>(910400, 4),
        entry<FulongSweepReply>(910401, 4),
        entry<EnterChallengeRequest>(910402, 0),
        entry<EnterChallengeReply>(910403, 4),
        entry<EnterGuessRequest>(910404, 4),
        entry<EnterGuessReply>(910405, 4),
        entry<GuessBetRequest>(910406, 16),
        entry<GuessBetReply>(910407, 4),
        entry<CrossBattleRequest>(910408, 4),
        entry<CrossBattleReply>(910409, 4),
        entry<CrossBattleExitNotice>(910410, 0),
        entry<HofInfoRequest>(910411, 4),
        entry<HofInfoReply>(910412, 8),
        entry<ChampionInfoRequest>(910413, 4),
        entry<ChampionInfoReply>(910414, 12),
        entry<GuessResultNotice>(910415, 8),
        entry<CrossStateNotice>(910416, 4),
        entry<LuckyDrawRequest>(910417, 4),
        entry<LuckyDrawReply>(910418, 24),
        entry<ShowFollowPetRequest>(910419, 8),
        entry<ShowFollowPetReply>(910420, 16),
    };
}

// Catches a field that is added, removed or changed in width, because the total moves. Two fields
// swapped, or two widths changed by opposite amounts, leave the total alone and pass here; for the
// messages it tries, CommunityMessagesTest compares the exact bytes.
TEST(CommunityCatalogue, EveryMessageHasItsIdAndSize) {
    // The range is the temporary vector that catalogue returns. The range-based for keeps it alive
    // until the loop ends, so the reference to each row stays valid.
    for (const Entry& entry : catalogue()) {
        EXPECT_EQ(messageId(entry.fresh), entry.id);
        // The id is added here and not in the table: SitRequest, with 2 bytes of fields, must give
        // a body of 6, and SweepCancelRequest, with none, a body of 4. Printing the id tells which
        // row failed, which the two sizes alone would not.
        EXPECT_EQ(entry.fresh.size(), sizeof(MessageId) + entry.size) << entry.id;
    }
}

// The words are those that select branches or make huge counts, so that the noise reaches every list.
TEST(CommunityCatalogue, NoiseOfAnyLengthDecodesToSomethingNoLargerThanABody) {
    // The 1 stands twice, so it comes up in about 2 of 11 draws; many replies carry more only
    // after a result of 1. 0x7FFF0001 serves 16-bit fields: in little-endian order its halves read
    // as 1 and then 32767. 100001 lies just above 100000, where the targets of FriendDetailsReply
    // begin to name players.
    constexpr std::array<int32_t, 11> kWords{0, 1, 1, 2, 3, 4, -1, INT32_MAX, INT32_MIN, 0x7FFF0001, 100001};
    // With a constant seed and an engine whose output the standard defines, each run sees the same
    // noise and a failure can be repeated. All rows draw from this one engine, so inserting a row
    // changes the noise of those after it.
    std::mt19937 random(1);
    for (const Entry& entry : catalogue()) {
        // The length grows by single bytes, so the noise ends at each of the four places within a
        // word and part-way through fields of any width. Length 0 has no id at all, and 1 to 3
        // only part of one. The upper end lies beyond the largest default body in the table, 480 +
        // 4 = 484 bytes.
        for (size_t size = 0; size <= 506; ++size) {
            // The first word, where an id would stand, is noise as well: recode picks the message
            // by its template type, not by what the body says.
            Body noise;
            // Adds whole words until the length is reached or passed, by at most 3 bytes. The
            // plain remainder is used because the results of the standard distribution classes may
            // differ between libraries; its tiny bias does not matter here.
            while (noise.size() < size)
                append(noise, kWords[random() % kWords.size()]);
            // Cuts the last word when the size is no multiple of 4: for 5, the loop leaves 8 bytes
            // and 3 are removed. The bound of 600 leaves room for results longer than the noise,
            // yet lies well below the 1000 bytes at which a body is full. ASSERT ends the test at
            // the first excess instead of reporting it again for further lengths.
            noise.resize(size);
            // A list that trusted its count would fill the body to its limit, if it ended at all.
            ASSERT_LT(entry.recode(noise).size(), 600u) << entry.id << " from " << size << " bytes";
        }
    }
}

} // namespace
} // namespace protocol
