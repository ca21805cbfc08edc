#include "replies/hub/NetHubMsgToast.h"

#include "app/text/Text.h"
#include "data/DataTools.h"
#include "data/adapters/HoroscopeAdapter.h"
#include "data/items/HoroscopeBag.h"
#include "data/player/GamePlayNetController.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/HoroscopeMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/TalismanMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "ui/GlobalUIController.h"
#include "ui/toasts/Toast.h"

#include <algorithm>

namespace game::NetHubMsgToast {
namespace {

using namespace protocol;

struct Refusal {
    int result;
    TextKey key;
    std::string_view fallback = {};
};

/// True when the result is one of those listed.
bool showListed(const MsgRspObject& reply, std::initializer_list<Refusal> refusals) {
    const auto found = std::ranges::find(refusals, reply.result, &Refusal::result);
    if (found == refusals.end())
        return false;
    showFailure(found->key, found->fallback);
    return true;
}

/// Nothing for a success. A result that is not listed shows as a code after the operation's name.
void showRefusal(const MsgRspObject& reply, std::string_view operation, std::initializer_list<Refusal> refusals = {}) {
    if (!reply.succeeded() && !showListed(reply, refusals))
        globalUi().showUnknownError(operation, reply.result);
}

/// The same, with one text for all that are not listed.
void showRefusal(const MsgRspObject& reply, TextKey otherwise, std::initializer_list<Refusal> refusals = {}) {
    if (!reply.succeeded() && !showListed(reply, refusals))
        showFailure(otherwise);
}

void toastSvrMsgRspCode_ITEM_GRIDFLAG_RESULT(const MsgRspObject& reply) {
    showRefusal(reply, "PropsBag Unlock", {{-5, "Cmn_NotEnough_Gold"_key}});
}

void toastSvrMsgRspCode_ITEM_MAKE_RESULT(const MsgRspObject& reply) {
    showRefusal(reply, "Item Make",
                {{2, "Cmn_NotEnough_Gold"_key, "Not Enough Gold"},
                 {3, "Cmn_GemStoneComposeFail"_key, "Compose Fail"},
                 {10, "EquipUpgrade_Fail"_key, "EquipUpgrade_Fail"}});
}

void toastSvrMsgRspCode_ITEM_USE_RESULT(const MsgRspObject& reply) {
    constexpr int kUsedWithList = 3;
    if (reply.result != kUsedWithList)
        showRefusal(reply, "Item Use",
                    {{9988005, "SvrMsgRspCode_ITEM_USE_RESULT_Fail_PetLvOverPlayerLv"_key},
                     {-2, "Cmn_LevelLimit"_key},
                     {-1, "Cmn_BagFull"_key}});
}

void showAmount(TextKey key, int64_t amount) {
    if (const std::string words = text(key); !words.empty())
        globalUi().showSimpleTextToast(words + ' ' + std::to_string(amount), kGreen);
}

void toastSvrMsgRspCode_ITEM_TRADE_RESULT(const MsgRspObject_ITEM_TRADE_RESULT& reply) {
    if (!reply.succeeded() && reply.op == TradeOp::BuyVim)
        return showRefusal(
            reply, "Buy Vim",
            {{2, "Vim_BuyResponseFail1"_key}, {3, "Cmn_NotEnough_Gold"_key}, {4, "Vim_BuyResponseFail3"_key}});
    if (!reply.succeeded())
        return showRefusal(reply, "Item Trade");
    switch (reply.op) {
    case TradeOp::Sell: return showAmount("Store_Toast_Sell"_key, reply.amount);
    case TradeOp::Buy: return showAmount("Store_Toast_Buy"_key, reply.amount);
    case TradeOp::BuyBack: return showAmount("Store_Toast_Buyback"_key, reply.amount);
    case TradeOp::BuyVim: return showSuccess("Vim_BuyResponseSuccess"_key);
    }
}

void toastSvrMsgRspCode_ITEM_SP_OP_RESULT(const MsgRspObject_ITEM_SP_OP_RESULT& reply) {
    if (showListed(reply,
                   {{2, "Cmn_GemStoneHoleFull"_key}, {3, "Cmn_NotEnough_Gold"_key}, {4, "Cmn_NotEnough_Money"_key}}))
        return;
    if (reply.op == MosaicOp::SetGem)
        reply.succeeded() ? showSuccess("Cmn_MosaicOn_Success"_key) : showFailure("Cmn_MosaicOn_Fail"_key);
    else if (reply.op == MosaicOp::RemoveGem)
        reply.succeeded() ? showSuccess("Cmn_MosaicOff_Success"_key) : showFailure("Cmn_MosaicOff_Fail"_key);
}

std::string nameOf(WarehouseOp op) {
    switch (op) {
    case WarehouseOp::FromBag: return "BtoW";
    case WarehouseOp::ToBag: return "WtoB";
    case WarehouseOp::Sort: return "arrange";
    case WarehouseOp::Unlock: return "unlock";
    case WarehouseOp::Move: return "WtoW";
    }
    return "UKNW";
}

void toastSvrMsgRspCode_STORAGE_ITEM_SORT_RESULT(const MsgRspObject_STORAGE_ITEM_SORT_RESULT& reply) {
    showRefusal(reply, "Warehouse OP Result > " + nameOf(reply.op),
                {{-1, "Cmn_InvalidIndex"_key}, {-2, "Cmn_SourceIndexHaveNoProps"_key}, {-3, "Cmn_StackMaxed"_key}});
}

void toastSvrMsgRspCode_HOROSCOPE_ADD(const MsgRspObject_HOROSCOPE_ADD& reply) {
    constexpr int kWithoutToast = 15;
    if (reply.succeeded())
        globalUi().showTitleWithContentToast(reply.title, reply.content, reply.titleColor, reply.contentColor);
    else if (reply.result != kWithoutToast)
        showFailure("XianJue_LunDaoResult0"_key);
}

void toastSvrMsgRspCode_HOROSCOPE_PICKUP(const MsgRspObject& reply) {
    reply.succeeded() ? showSuccess("Cmn_PutInBagSuccess"_key) : showFailure("Cmn_PutInBagFail"_key);
}

void toastSvrMsgRspCode_HOROSCOPE_COMPOSEALL(const MsgRspObject& reply) {
    if (!reply.succeeded())
        return showRefusal(reply, "XianJue ComposeAll");
    const HoroscopeGridRef grid = HoroscopeBag::sharedHoroscopeBag().getFirstAvailableInBag();
    if (!grid)
        return;
    const auto horoscope = HoroscopeAdapterFactory::createHoroscopeAdapterById(grid->itemId);
    horoscope->setDataInfor(grid);
    const std::string level = std::to_string(horoscope->getLevel()), unit = text("Cmn_Level_OneWord"_key);
    globalUi().showSimpleTextToast(text("Cmn_CongratulateObain"_key, "Congratulations ! You Got a ") +
                                       (unit.empty() ? "Lv" + level : level + unit) + horoscope->getName() +
                                       text("Cmn_XianJue"_key, "Xian Jue"),
                                   kGreen);
}

void showHoroscopeMove(const MsgRspObject& reply, std::string_view operation) {
    const auto* move = dynamic_cast<const MsgRspObject_HOROSCOPE_MOVE*>(&reply);
    if (move && reply.succeeded())
        globalUi().showSimpleTextToast(move->successText, kGreen);
    else if (move)
        showRefusal(reply, operation);
}

void toastSvrMsgRspCode_TALISMAN(const MsgRspObject_TALISMAN& reply) {
    globalUi().showSimpleTextToast(reply.text, reply.color);
}

void toastSvrMsgRspCode_TALISMAN_OP_RESULT(const MsgRspObject_TALISMAN& reply) {
    if (reply.succeeded())
        return toastSvrMsgRspCode_TALISMAN(reply);
    showRefusal(reply, "Talisman OP Result",
                {{2, "Cmn_NotEnough_Money"_key, "Not Enough Money"},
                 {3, "Cmn_NotEnough_Gold"_key, "Not Enough Gold"},
                 {4, "Cmn_IndexInvalid"_key, "Index Invalid"},
                 {5, "Cmn_BagFull"_key, "Bag Full"},
                 {6, "Cmn_SlotFull"_key, "Smelting Slot Full"},
                 {7, "Cmn_AlreadyEquipedSameTypeTalisman"_key, "Equip Same Type"},
                 {8, "Cmn_TalisLevelLimit"_key, "TalisLevelLimit"},
                 {9, "Cmn_IndexInvaild"_key, "IndexInvaild"}});
}

void toastSvrMsgRspCode_ALCHEMY(const MsgRspObject& reply) {
    showRefusal(reply, "SvrMsgRspCode_ALCHEMY_Fail_Default"_key,
                {{-6, "SvrMsgRspCode_ALCHEMY_Fail_ServerError"_key},
                 {-5, "SvrMsgRspCode_ALCHEMY_Fail_ServerError"_key},
                 {-4, "Cmn_NotEnough_Gold"_key},
                 {-3, "SvrMsgRspCode_ALCHEMY_Fail_CountLimit"_key},
                 {-2, "SvrMsgRspCode_ALCHEMY_Fail_VIPInforError"_key},
                 {-1, "SvrMsgRspCode_ALCHEMY_Fail_UserInforError"_key}});
}

void toastSvrMsgRspCode_UPDATELOGONDATA(const MsgRspObject& reply) {
    showRefusal(reply, "Login Bonus",
                {{-6, "SvrMsgRspCode_LOGON_BOUNS_BagIsFull"_key},
                 {-5, "SvrMsgRspCode_LOGON_BOUNS_AlreadyReceived"_key},
                 {-4, "SvrMsgRspCode_LOGON_BOUNS_InvalidCount"_key},
                 {-3, "SvrMsgRspCode_LOGON_BOUNS_InvalidGift"_key}});
}

void toastSvrMsgRspCode_MONEYTREE(const MsgRspObject_MONEYTREE& reply) {
    if (reply.op == MoneyTreeOp::Shake)
        showRefusal(reply, "MoneyTree",
                    {{-2, "Cmn_LevelLimit"_key}, {-3, "SvrMsgRspCode_MONEYTREE_Fail_CD_Or_NotEnoughCount"_key}});
    else if (reply.op == MoneyTreeOp::ClearCooldown && reply.succeeded())
        showSuccess("SvrMsgRspCode_MONEYTREE_Success_ClearCD"_key);
    else if (reply.op == MoneyTreeOp::ClearCooldown)
        showRefusal(reply, "MoneyTree ClearCD",
                    {{-4, "SvrMsgRspCode_MONEYTREE_Fail_NoNeedClearCD"_key}, {-5, "Cmn_NotEnough_Gold"_key}});
}

void toastSvrMsgRspCode_LUCKYDRAW(const MsgRspObject& reply) {
    showRefusal(reply, "Smash Eggs",
                {{0, "Cmn_DataException"_key, "Data Exception"},
                 {-4, "Cmn_NotPet"_key, "Not Pet"},
                 {-3, "Cmn_PetDataNotFound"_key, "Pet Data Not Found"},
                 {-2, "Cmn_RewardDataNotFound"_key, "Reward Data Not Found"},
                 {-1, "Cmn_NotEnough_Gold"_key, "Not Enough Gold"}});
}

/// A reward whose text is missing ends the list.
void toastSvrMsgRspCode_HORTATIONCUE_RESULT(const MsgRspObject_HORTATIONCUE_RESULT& reply) {
    const SCommunityHortationCue& cue = reply.rewards;
    std::vector<std::string> lines;
    for (const auto& [key, amount] : {std::pair{"Cmn_Money_Add"_key, cue.money},
                                      {"Cmn_Gold_Add"_key, cue.gold},
                                      {"Cmn_Exploit_Add"_key, cue.exploit},
                                      {"Cmn_Exp_Add"_key, cue.experience},
                                      {"Cmn_Vim_Add"_key, cue.vim}})
        if (amount != 0)
            lines.push_back(formatText(key, amount));
    for (size_t i = 0; i < cue.itemIds.size(); ++i)
        if (cue.itemIds[i] != kNoItem && cue.itemCounts[i] != 0)
            lines.push_back(formatText("Cmn_Item_Add"_key, GamePlayNetController::getItemNameByID(cue.itemIds[i]),
                                       cue.itemCounts[i]));

    for (std::string& line : lines) {
        if (line.empty())
            return;
        MutiToastDisplayController::shareMutiToastDisplayController().addToastByContent(
            std::move(line), ToastKind::Success, globalUi().getGlobalToastNode());
    }
}

void toastSvrMsgRspCode_SHOWFOLLOWPET(const MsgRspObject_SHOWFOLLOWPET& reply) {
    if (reply.playerDbId != playerState().getMainPlayerDBID() || reply.op > reply.kFollow)
        return;
    if (reply.result == -1)
        return showFailure("Cmn_NotHavePet"_key, "Not Have Pet");
    if (reply.result != 0 && !reply.succeeded())
        return;
    std::string words = DataTools::getInstance().getActorDataById(reply.petLibId).name + "  ";
    if (reply.op == reply.kStop)
        words += text("Cmn_CANCEL"_key, "Cancel");
    words += text("Cmn_Follow"_key, "Follow");
    if (reply.succeeded())
        words += reply.op == reply.kFollow ? text("Cmn_Success"_key, "Success") : "";
    else
        words += text("Cmn_Fail"_key, "Fail");
    globalUi().showSimpleTextToast(words, reply.succeeded() ? kGreen : kRed);
}

template <class Object>
void show(const MsgRspObject& reply, void (*toast)(const Object&)) {
    if (const auto* object = dynamic_cast<const Object*>(&reply))
        toast(*object);
}

} // namespace

void toastSvrMsgRspCode(const MsgRspObject& reply) {
    switch (reply.messageId) {
    case ItemGridFlagReply::kId: return toastSvrMsgRspCode_ITEM_GRIDFLAG_RESULT(reply);
    case ItemMakeReply::kId: return toastSvrMsgRspCode_ITEM_MAKE_RESULT(reply);
    case ItemUseReply::kId: return toastSvrMsgRspCode_ITEM_USE_RESULT(reply);
    case ItemTradeReply::kId: return show(reply, toastSvrMsgRspCode_ITEM_TRADE_RESULT);
    case MosaicReply::kId: return show(reply, toastSvrMsgRspCode_ITEM_SP_OP_RESULT);
    case WarehouseReply::kId: return show(reply, toastSvrMsgRspCode_STORAGE_ITEM_SORT_RESULT);

    case HoroscopeAddReply::kId: return show(reply, toastSvrMsgRspCode_HOROSCOPE_ADD);
    case HoroscopePickUpReply::kId: return toastSvrMsgRspCode_HOROSCOPE_PICKUP(reply);
    case HoroscopePickAllReply::kId: return showRefusal(reply, "XianJue PickAll");
    case HoroscopeComposeAllReply::kId: return toastSvrMsgRspCode_HOROSCOPE_COMPOSEALL(reply);
    case HoroscopeExchangeReply::kId: return showRefusal(reply, "XianJue Exchange");
    case HoroscopeOpenBagGridReply::kId: return showRefusal(reply, "Cmn_OpenBagFail"_key);
    case HoroscopeMoveReply::kId: return showHoroscopeMove(reply, "XianJue BagMove");
    case HoroscopeEquipOnReply::kId: return showHoroscopeMove(reply, "XianJue PlayerEquipOn");
    case HoroscopeEquipOffReply::kId: return showHoroscopeMove(reply, "XianJue PlayerEquipOff");
    case HoroscopeEquipMoveReply::kId: return showHoroscopeMove(reply, "XianJue PlayerEquipMove");
    case HoroscopePetEquipOnReply::kId: return showHoroscopeMove(reply, "XianJue PetEquipOn");
    case HoroscopePetEquipOffReply::kId: return showHoroscopeMove(reply, "XianJue PetEquipOff");
    case HoroscopePetEquipMoveReply::kId: return showHoroscopeMove(reply, "XianJue PetEquipMove");

    case UpdateTalismanInfoNotice::kId:
    case UpdateTalismanGridNotice::kId: return show(reply, toastSvrMsgRspCode_TALISMAN);
    case TalismanOpReply::kId: return show(reply, toastSvrMsgRspCode_TALISMAN_OP_RESULT);

    case AlchemyReply::kId: return toastSvrMsgRspCode_ALCHEMY(reply);
    case UpdateLogonDataNotice::kId: return toastSvrMsgRspCode_UPDATELOGONDATA(reply);
    case MoneyTreeReply::kId: return show(reply, toastSvrMsgRspCode_MONEYTREE);
    case HortationCueNotice::kId: return show(reply, toastSvrMsgRspCode_HORTATIONCUE_RESULT);
    case LuckyDrawReply::kId: return toastSvrMsgRspCode_LUCKYDRAW(reply);
    case ShowFollowPetReply::kId: return show(reply, toastSvrMsgRspCode_SHOWFOLLOWPET);
    }
}

void showSuccess(TextKey key, std::string_view fallback) {
    globalUi().showSimpleTextToastByConfigTxt(key, kGreen, fallback);
}

void showFailure(TextKey key, std::string_view fallback) {
    globalUi().showSimpleTextToastByConfigTxt(key, kRed, fallback);
}

} // namespace game::NetHubMsgToast
