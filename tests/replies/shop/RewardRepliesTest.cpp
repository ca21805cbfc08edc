/*
 * Checks what reward replies store and what they report, starting from noon on the fixture's fixed
 * day. An accepted reply writes its values into the player state or a shared controller, and a
 * refused one must leave them as they were. The tests therefore often send a refusal with
 * different numbers right after a success. Some refusals raise a toast at once and others pass
 * through a queue, so they are collected in different ways.
 */
#include "features/character/UserLogonBonusData.h"
#include "features/hub/ReplyObjects.h"
#include "features/shop/TreasureDigs.h"
#include "features/shop/VitalityController.h"
#include "protocol/community/RewardMessages.h"
#include "replies/shop/ShopFixture.h"

namespace game {
namespace {

using namespace protocol;
using namespace support;
using namespace testing;

using RewardReplies = ShopFixture;

TEST_F(RewardReplies, TheOnlineAwardCountsDownAcrossMidnight) {
    watch({notify::kShowOnlineAwardButton, notify::kHideOnlineAwardButton});
    setTime(235500);
    // From 23:55:00 on the last day of January to 00:05:00 on the first of February is 600
    // seconds. A date of 0 below counts as today, giving 60.
    receive(OnlineAwardReply{1, {20240201, 500}});
    EXPECT_EQ(state.onlineAwardCountdown, 600);
    receive(OnlineAwardReply{1, {0, 235600}});
    EXPECT_EQ(state.onlineAwardCountdown, 60);
    EXPECT_THAT(takePosts(), AllOf(SizeIs(2), Each(notify::kShowOnlineAwardButton)));
    // Midnight today has passed and 23:55:00 is this very moment, so neither leaves a countdown,
    // and the button is hidden only once.
    receive(OnlineAwardReply{1, {kToday, 0}});
    receive(OnlineAwardReply{1, {kToday, 235500}});
    EXPECT_THAT(takePosts(), ElementsAre(notify::kHideOnlineAwardButton));
}

TEST_F(RewardReplies, AnOnlineAwardAgesAwayCountsDownFromWhatACaptionCanShow) {
    setTime(120000);
    receive(OnlineAwardReply{1, {99991231, 500}});
    // A date in the year 9999 must give a bounded countdown that is still above zero.
    EXPECT_THAT(state.onlineAwardCountdown, AllOf(Gt(0), Lt(1e9)));
}

TEST_F(RewardReplies, TheMoneyTreeAddsItsGainsAndReportsWhatGoldItCost) {
    const auto& money = payloadOf<MsgRspObject_UPDATEMONEY>(notify::kUpdateMoney);
    state.baseInfo.money = 100;
    state.baseInfo.gold = 50;
    // Money, prestige, experience and vim are gains added to what is there: 100 + 10 is 110. The
    // 50 is the gold total and 125 the cooldown in seconds, shown as 2 full minutes.
    receive(MoneyTreeReply{1, MoneyTreeOp::Shake, 10, 20, 30, 40, 50, 4, 125});
    receive(MoneyTreeReply{-3, MoneyTreeOp::Shake, 1, 1, 1, 1, 1, 1, 1});
    const auto& info = state.baseInfo;
    EXPECT_THAT((std::array{info.money, info.prestige, info.vim, info.moneyTreeShakesLeft}),
                ElementsAre(110, 20, 40, 4));
    EXPECT_EQ(state.getCharacterPlayer()->attrib.experience, 30u);
    EXPECT_EQ(state.moneyTreeCooldown.minutes, 2);

    // Clearing the cooldown takes only the gold and the cooldown from the reply, so money stays at
    // 110. The cost is reported with its sign, 44 - 50 = -6.
    receive(MoneyTreeReply{1, MoneyTreeOp::ClearCooldown, 1, 1, 1, 1, 44, 1, 0});
    EXPECT_THAT((std::array{info.money, info.gold, info.moneyTreeCooldown}), ElementsAre(110, 44, 0));
    EXPECT_EQ(money->goldIncrease, -6);
    EXPECT_THAT(takeToasts(), ElementsAre(red("SvrMsgRspCode_MONEYTREE_Fail_CD_Or_NotEnoughCount"_key),
                                          green("SvrMsgRspCode_MONEYTREE_Success_ClearCD"_key)));
}

TEST_F(RewardReplies, WorshipStoresTheTotalsAndReportsOnlyRises) {
    const auto& worship = payloadOf<MsgRspObject_UPDATEMONEY>(notify::kAlchemy);
    state.baseInfo.money = state.baseInfo.gold = 100;
    // These are totals, so money reports 130 - 100 = 30, while the fall in gold to 98 is stored
    // but reported as 0.
    receive(AlchemyReply{1, 130, 98, 2});
    EXPECT_EQ(worship->moneyIncrease, 30u);
    EXPECT_EQ(worship->goldIncrease, 0);
    // A refusal is still posted with its result, but its numbers must not reach the stored totals.
    receive(AlchemyReply{-4, 1, 1, 1});
    EXPECT_EQ(worship->result, -4);
    EXPECT_THAT((std::array{state.getMoney(), state.getGold(), state.baseInfo.worshipUsesToday}),
                ElementsAre(130, 98, 2));
}

TEST_F(RewardReplies, GrantsAreStoredAndRefusalsAreNot) {
    receive(UpdateLogonDataNotice{1, {{}, 3, 1}});
    receive(UpdateLogonDataNotice{-5, {{}, 4, 1}});
    EXPECT_EQ(UserLogonBonusData::sharedUserLogonBonusData().GetLogonCount(), 3u);

    receive(VitalityInfoNotice{1, 120, {3}});
    receive(VitalityAwardReply{1, 0b11});
    receive(VitalityAwardReply{2});
    EXPECT_EQ(VitalityController::getInstance().awardedBits, 0b11);
    EXPECT_EQ(VitalityController::getInstance().vitality, 120u);

    receive(TreasureHuntReply{1, 1, 2, 546});
    receive(TreasureHuntReply{3, 9, 9, 9});
    // FieldsAre unpacks the whole object, so TreasureDigs must have exactly these three fields.
    EXPECT_THAT(TreasureDigs::getInstance(), FieldsAre(1, 2, 546));

    receive(ActivationNotice{1});
    receive(ActivationNotice{6});
    // One toast for each refusal, in the order received: logon bonus, vitality award, treasure
    // hunt and activation. The accepted replies raise none.
    EXPECT_THAT(takeQueuedToasts(*this),
                ElementsAre(red("SvrMsgRspCode_LOGON_BOUNS_AlreadyReceived"_key), red("vitalityNotEnough"_key),
                            failure(text("commonMessageNotEnoughSpaceInPropsBag"_key)),
                            failure(text("missionActivationOffDay"_key))));
}

TEST_F(RewardReplies, TheEggsPrizeIsPosted) {
    const auto& draw = payloadOf<MsgRspObject_LUCKYDRAW>(notify::kLuckyDraw);
    receive(LuckyDrawReply{1, 4, LuckyDrawReply::Prize::Pet, 12, 1});
    // Stops the test here if nothing was posted, because the next line reads through the slot.
    ASSERT_TRUE(draw);
    EXPECT_THAT(std::tie(draw->egg, draw->isPet, draw->prizeId, draw->count), FieldsAre(4, true, 12, 1));
}

} // namespace
} // namespace game
