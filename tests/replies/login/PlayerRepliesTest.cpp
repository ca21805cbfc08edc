/*
 * Feeds in the notices that change a player's money, vim, items and level, and checks both the
 * stored state and what is posted to the screens. Stored values are the new totals, while the
 * posted objects carry the change against the earlier ones. Each test therefore sets its starting
 * values before the notice arrives.
 */
#include "data/items/ItemBags.h"
#include "features/hub/NotifyObjects.h"
#include "features/hub/ReplyObjects.h"
#include "features/shop/VIPController.h"
#include "protocol/community/PlayerMessages.h"
#include "replies/ReplyFixture.h"

namespace game {
namespace {

using namespace protocol;
using testing::ElementsAre;
using PlayerReplies = ReplyFixture;

TEST_F(PlayerReplies, AMoneyUpdateReportsRisesAndWaitsForTheWheel) {
    receive(BaseInfoNotice{.dbId = kPlayerId, .gold = 50, .money = 100});
    // payloadOf returns a slot by reference that stays empty until the notification is posted, so
    // it has to be bound before the notice that fills it.
    const auto& update = payloadOf<MsgRspObject_UPDATEMONEY>(notify::kUpdateMoneyReply);
    watch({notify::kUpdateMoney, notify::kUpdateCardDays});

    receive(UpdateMoneyNotice{.money = 130, .gold = 40, .experience = 9, .cardDays = 30});
    // Money rises from 100 to 130 and reports 30. Gold falls from 50 to 40, which is stored but
    // reported as 0.
    EXPECT_EQ(update.value().moneyIncrease, 30u);
    EXPECT_EQ(update->goldIncrease, 0);
    EXPECT_EQ(state.getGold(), 40u);
    EXPECT_EQ(state.getCharacterPlayer()->attrib.experience, 9u);
    EXPECT_THAT(takePosts(), ElementsAre(notify::kUpdateCardDays, notify::kUpdateMoney));

    // While this is false the new total is still stored, but neither the money nor the card days
    // are posted.
    VIPController::sharedVIPController().canUpdateData = false;
    receive(UpdateMoneyNotice{.money = 500, .cardDays = 29});
    EXPECT_EQ(state.getMoney(), 500u);
    EXPECT_THAT(takePosts(), ElementsAre());
}

TEST_F(PlayerReplies, EachKindOfValueUpdateWritesOnlyItsOwn) {
    using enum UpdateItemInfoNotice::Kind;
    using Values = std::array<uint32_t, 4>;
    // The notice carries 7 in all its value fields and the four balances restart at 1, so a 7
    // shows exactly what the kind wrote. BagGrids has to stay last: the bag isn't emptied between
    // rows, and the earlier ones expect -1, the index for an item that isn't there.
    for (const auto& [kind, expected] : {std::pair{Experience, Values{7, 1, 1, 1}},
                                         {Money, {1, 7, 1, 1}},
                                         {ExperienceAndMoney, {7, 7, 1, 1}},
                                         {Gold, {1, 1, 7, 1}},
                                         {Vim, {1, 1, 1, 7}},
                                         {BagGrids, {1, 1, 1, 1}}}) {
        uint32_t& experience = state.getCharacterPlayer()->attrib.experience;
        experience = state.baseInfo.money = state.baseInfo.gold = state.baseInfo.vim = 1;
        receive(UpdateItemInfoNotice{kind, 7, 7, 7, 7, 7, {{4, {.itemId = 40}}, {4000, {.itemId = 41}}}});
        EXPECT_EQ((Values{experience, state.getMoney(), state.getGold(), state.getVim()}), expected);
        EXPECT_EQ(PropsBag::sharedPropsBag().getPropsIndexById(40), kind == BagGrids ? 4 : -1);
    }
}

TEST_F(PlayerReplies, AVimGrantReportsBothChanges) {
    state.baseInfo.vim = 20;
    state.getCharacterPlayer()->attrib.secondVim = 8;
    const auto& update = payloadOf<MsgRspObject_UPDATEVIM>(notify::kUpdateVim);

    receive(TimeReply{0, TimeRequestKind::VimGrant});
    EXPECT_FALSE(update);
    receive(TimeReply{kSuccess, TimeRequestKind::VimGrant, 25, 6});
    // Both changes keep their sign: 25 - 20 is 5 and 6 - 8 is -2.
    EXPECT_EQ(std::pair(update.value().vimChange, update->secondChange), std::pair(5, -2));
}

TEST_F(PlayerReplies, ALevelUpOffersTheFirstBoxThatItAllows) {
    // Item 900 lies in the earlier slot, yet level 20 must offer 899 from slot 6, so bag order
    // doesn't decide.
    PropsBag::sharedPropsBag().updatePropsDataByIndex(2, 900, 1);
    PropsBag::sharedPropsBag().updatePropsDataByIndex(6, 899, 1);
    const auto& offer = payloadOf<OpenBoxOffer>(notify::kShowOpenBox);

    receive(LevelUpNotice{14});
    EXPECT_FALSE(offer);
    receive(LevelUpNotice{20});
    EXPECT_EQ(std::pair(offer.value().itemId, offer->bagIndex), std::pair(899, 6));
}

} // namespace
} // namespace game
