#include "replies/hub/NetHubMsgToast.h"

#include "protocol/community/BagMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "replies/ReplyFixture.h"
#include "ui/toasts/Toast.h"

namespace game {
namespace {

using namespace protocol;
using support::ShownText;
using testing::ElementsAre;
using ReplyToasts = ReplyFixture;

std::vector<ShownText> toastsOf(const MsgRspObject& reply) {
    NetHubMsgToast::toastSvrMsgRspCode(reply);
    return takeToasts();
}

auto isErrorCode(const std::string& operationAndCode) {
    return ElementsAre(ShownText{text("Cmn_ErrorUnknown"_key) + " >> [ " + operationAndCode + " ]", kRed});
}

TEST_F(ReplyToasts, AResultIsNamedOrShownAsACodeOrPassedOver) {
    EXPECT_THAT(toastsOf({910055, -5}), ElementsAre(red("Cmn_NotEnough_Gold"_key)));
    EXPECT_THAT(toastsOf({910230, 77}), ElementsAre(red("SvrMsgRspCode_ALCHEMY_Fail_Default"_key)));
    EXPECT_THAT(toastsOf({910055, -9}), isErrorCode("PropsBag Unlock, -9"));
    EXPECT_THAT(toastsOf({910150, 0}), isErrorCode("XianJue ComposeAll, 0"));
    EXPECT_THAT(toastsOf(MsgRspObject_STORAGE_ITEM_SORT_RESULT{{910344, 8}, WarehouseOp::ToBag}),
                isErrorCode("Warehouse OP Result > WtoB, 8"));

    // A success, a second kind of success, a message without toasts, an object of the wrong class.
    for (const MsgRspObject& reply : {MsgRspObject{910055, 1}, {910071, 3}, {910069, 0}, {910073, 0}})
        EXPECT_THAT(toastsOf(reply), ElementsAre()) << reply.messageId;
}

TEST_F(ReplyToasts, TheOperationChoosesTheWords) {
    EXPECT_THAT(toastsOf(MsgRspObject_ITEM_TRADE_RESULT{{910073, 1}, TradeOp::Sell, 120}),
                ElementsAre(ShownText{text("Store_Toast_Sell"_key) + " 120", kGreen}));
    EXPECT_THAT(toastsOf(MsgRspObject_ITEM_TRADE_RESULT{{910073, 2}, TradeOp::BuyVim}),
                ElementsAre(red("Vim_BuyResponseFail1"_key)));
    EXPECT_THAT(toastsOf(MsgRspObject_ITEM_TRADE_RESULT{{910073, 2}, TradeOp::Buy}), isErrorCode("Item Trade, 2"));
    EXPECT_THAT(toastsOf(MsgRspObject_MONEYTREE{{910355, 1}, MoneyTreeOp::Shake}), ElementsAre());
    EXPECT_THAT(toastsOf(MsgRspObject_MONEYTREE{{910355, 1}, MoneyTreeOp::ClearCooldown}),
                ElementsAre(green("SvrMsgRspCode_MONEYTREE_Success_ClearCD"_key)));
    EXPECT_THAT(toastsOf(MsgRspObject_ITEM_SP_OP_RESULT{{910121, 0}, MosaicOp::RemoveGem}),
                ElementsAre(red("Cmn_MosaicOff_Fail"_key)));
}

TEST_F(ReplyToasts, RewardsAppearOneAfterAnother) {
    DesignTables tables;
    tables.items.add({.id = 40, .name = "Sword"});
    DataTools::getInstance().install(std::move(tables));
    scene();

    NetHubMsgToast::toastSvrMsgRspCode(
        MsgRspObject_HORTATIONCUE_RESULT{{910362}, {.gold = 5, .itemIds = {40, 40, kNoItem}, .itemCounts = {0, 2, 9}}});
    run(1);
    const Color color = MutiToastDisplayController::findColor(ToastKind::Success);
    EXPECT_THAT(takeToasts(), ElementsAre(ShownText{"Gold +5", color}, ShownText{"Sword x2", color}));
}

} // namespace
} // namespace game
