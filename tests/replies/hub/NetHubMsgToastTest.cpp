// Each reply tells its own refusals, by the table beside its handler.
#include "protocol/community/BagMessages.h"
#include "protocol/community/HoroscopeMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/TalismanMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "replies/ReplyFixture.h"
#include "ui/toasts/Toast.h"

namespace game {
namespace {

using namespace protocol;
using support::ShownText;
using testing::ElementsAre;
using testing::IsEmpty;

// Each call pushes one reply through receive and then drains the toasts it raised. Because
// takeToasts empties the list, the calls in one test don't see each other's toasts.
struct ReplyToasts : ReplyFixture {
    std::vector<ShownText> toastsOf(auto reply) {
        receive(std::move(reply));
        return takeToasts();
    }
};

// Matches exactly one red toast made of the unknown-error text and the operation with its code,
// for instance " >> [ Warehouse OP Result > WtoB, 8 ]". It stands for results that have no words
// of their own.
auto isErrorCode(const std::string& operationAndCode) {
    return ElementsAre(ShownText{text("Cmn_ErrorUnknown"_key) + " >> [ " + operationAndCode + " ]", kRed});
}

TEST_F(ReplyToasts, AResultIsNamedOrShownAsACodeOrPassedOver) {
    EXPECT_THAT(toastsOf(ItemGridFlagReply{-5}), ElementsAre(red("Cmn_NotEnough_Gold"_key)));
    // This reply has a default text, so even an unlisted code such as 77 is put into words and no
    // number is shown.
    EXPECT_THAT(toastsOf(AlchemyReply{77}), ElementsAre(red("SvrMsgRspCode_ALCHEMY_Fail_Default"_key)));
    EXPECT_THAT(toastsOf(ItemGridFlagReply{-9}), isErrorCode("PropsBag Unlock, -9"));
    EXPECT_THAT(toastsOf(HoroscopeComposeAllReply{0}), isErrorCode("XianJue ComposeAll, 0"));
    EXPECT_THAT(toastsOf(WarehouseReply{8, WarehouseOp::ToBag}), isErrorCode("Warehouse OP Result > WtoB, 8"));
    // The same reply type as above, but -3 has its own text, so the operation and code are left
    // out.
    EXPECT_THAT(toastsOf(WarehouseReply{-3, WarehouseOp::Move}), ElementsAre(red("Cmn_StackMaxed"_key)));

    // A success, a second kind of success, a message without toasts.
    EXPECT_THAT(toastsOf(ItemGridFlagReply{kSuccess}), IsEmpty());
    EXPECT_THAT(toastsOf(ItemUseReply{3}), IsEmpty());
    EXPECT_THAT(toastsOf(EquipStrengthenReply{0}), IsEmpty());
}

TEST_F(ReplyToasts, TheOperationChoosesTheWords) {
    // Starting from zero, a balance of 120 is also a gain of 120, the number the sell toast has to
    // carry.
    state.baseInfo.money = 0;
    EXPECT_THAT(toastsOf(ItemTradeReply{kSuccess, TradeOp::Sell, 0, 0, 120}),
                ElementsAre(ShownText{text("Store_Toast_Sell"_key) + " 120", kGreen}));
    // Result 2 has words for BuyVim and none for Buy, so a lookup by result alone would give one
    // of these two the wrong toast.
    EXPECT_THAT(toastsOf(ItemTradeReply{2, TradeOp::BuyVim}), ElementsAre(red("Vim_BuyResponseFail1"_key)));
    EXPECT_THAT(toastsOf(ItemTradeReply{2, TradeOp::Buy}), isErrorCode("Item Trade, 2"));
    EXPECT_THAT(toastsOf(MoneyTreeReply{kSuccess, MoneyTreeOp::Shake}), IsEmpty());
    EXPECT_THAT(toastsOf(MoneyTreeReply{kSuccess, MoneyTreeOp::ClearCooldown}),
                ElementsAre(green("SvrMsgRspCode_MONEYTREE_Success_ClearCD"_key)));
    EXPECT_THAT(toastsOf(MosaicReply{0, MosaicOp::RemoveGem}), ElementsAre(red("Cmn_MosaicOff_Fail"_key)));
    EXPECT_THAT(toastsOf(MosaicReply{3, MosaicOp::RemoveGem}), ElementsAre(red("Cmn_NotEnough_Gold"_key)));
}

TEST_F(ReplyToasts, HoroscopeAndTalismanRefusalsSayWhyInTheirOwnWords) {
    EXPECT_THAT(toastsOf(HoroscopeAddReply{0}), ElementsAre(red("XianJue_LunDaoResult0"_key)));
    // The end of auto worship comes as a result code too, but it must not be reported as a
    // refusal.
    EXPECT_THAT(toastsOf(HoroscopeAddReply{HoroscopeAddReply::kAutoWorshipEnded}), IsEmpty());
    EXPECT_THAT(toastsOf(HoroscopePickUpReply{0, 4, 2}), ElementsAre(red("Cmn_PutInBagFail"_key)));
    EXPECT_THAT(toastsOf(HoroscopeOpenBagGridReply{0}), ElementsAre(red("Cmn_OpenBagFail"_key)));
    // The moves and the pick-up of all have no words of their own.
    EXPECT_THAT(toastsOf(HoroscopePickAllReply{0}), isErrorCode("XianJue PickAll, 0"));
    EXPECT_THAT(toastsOf(HoroscopePetEquipOnReply{{0}}), isErrorCode("XianJue PetEquipOn, 0"));

    const std::pair<int, TextKey> talismanRefusals[] = {
        {2, "Cmn_NotEnough_Money"_key}, {3, "Cmn_NotEnough_Gold"_key}, {4, "Cmn_IndexInvalid"_key},
        {5, "Cmn_BagFull"_key},         {6, "Cmn_SlotFull"_key},       {7, "Cmn_AlreadyEquipedSameTypeTalisman"_key},
        {8, "Cmn_TalisLevelLimit"_key}, {9, "Cmn_IndexInvaild"_key}};
    // The failing result is appended to the message, since the rows share one expectation.
    for (const auto& [result, key] : talismanRefusals)
        EXPECT_THAT(toastsOf(TalismanOpReply{result, TalismanOp::EquipOn}), ElementsAre(red(key))) << result;
    EXPECT_THAT(toastsOf(TalismanOpReply{0, TalismanOp::SmeltByGold}), isErrorCode("Talisman OP Result, 0"));
}

TEST_F(ReplyToasts, RewardsAppearOneAfterAnother) {
    DesignTables tables;
    tables.items.add({.id = 40, .name = "Sword"});
    DataTools::getInstance().install(std::move(tables));
    scene();

    // Of the three item slots only the second is shown: the first has a count of 0, and the third
    // has a count of 9 but no item. The gold comes first.
    receive(HortationCueNotice{{.gold = 5, .itemIds = {40, 40, kNoItem}, .itemCounts = {0, 2, 9}}});
    run(1);
    // The colour is asked of the controller, so the test holds whichever colour a success has.
    const Color color = MutiToastDisplayController::findColor(ToastKind::Success);
    EXPECT_THAT(takeToasts(), ElementsAre(ShownText{"Gold +5", color}, ShownText{"Sword x2", color}));
}

} // namespace
} // namespace game
