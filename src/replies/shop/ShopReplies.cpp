/*
 * Handles the replies of the two shops, the black market and the limited merchant, and those about
 * VIP data, cards and the prize wheel. Both shops share the rules for when a delivered shelf
 * replaces the one on show and for how a purchase is closed. VIP data is stored first, and a rise
 * in level then sets off further notifications. The wheel needs its prizes from the basic notice
 * before a spin's result can point at one of them.
 */
#include "app/Notify.h"
#include "app/text/ResultText.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "features/shop/BlackMarketController.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "net/HttpHub.h"
#include "replies/ReplyTable.h"
#include "ui/GlobalUIController.h"

namespace game {
namespace {

using namespace protocol;

BlackMarketController& market() {
    return BlackMarketController::sharedBlackMarketController();
}

// Keeps other values from the server out. Without this check restocks would treat any of them like
// FillIfEmpty.
bool isKnown(ShelfUpdate update) {
    return update == ShelfUpdate::Replace || update == ShelfUpdate::FillIfEmpty;
}

bool restocks(Shop shop, ShelfUpdate update) {
    // Replace overwrites whatever is on the shelf. FillIfEmpty reaches the second test and
    // restocks only a shop that has no goods yet, so goods already on show stay.
    return update == ShelfUpdate::Replace || !market().isCommoditiesAvailable(shop);
}

void Msg_STOC_BlackMarketBasicInfo(const BlackMarketInfoReply& reply) {
    if (!isKnown(reply.update))
        return;
    if (restocks(Shop::BlackMarket, reply.update))
        for (size_t i = 0; i < reply.shelf.size(); ++i)
            market().fomatItemBasicInfo(i, reply.shelf[i].itemId, reply.shelf[i].bought != 0);
    // The count and the notification don't depend on the restock: a FillIfEmpty reply to a full
    // shelf still brings the count up to date.
    market().goldRefreshCount = reply.goldRestockCount;
    post(notify::kUpdateBlackMarketCommoditiesInfo);
}

void Msg_STOC_LimitMerchant_Commodities_Response(const LimitMerchantReply& reply) {
    if (!isKnown(reply.update))
        return;
    if (restocks(Shop::LimitMerchant, reply.update))
        market().formatLimitMerchantItems(reply);
    post(notify::kUpdateLimitMerchantCommodity);
}

void settlePurchase(Shop shop, const CommodityReceipt& receipt, notify::Name changed) {
    // The market hears of failures too, so that the purchase is closed either way. The shelf's
    // listeners are told only when something was bought.
    market().confirmBuy(shop, receipt.result == kSuccess);
    if (receipt.result == kSuccess)
        post(changed);
}

void Msg_STOC_BlackMarketBuy_Response(const BlackMarketBuyReply& reply) {
    settlePurchase(Shop::BlackMarket, reply, notify::kUpdateBlackMarketCommoditiesInfo);
}

void Msg_STOC_LimitMerchant_CommoditiesBuy_Response(const LimitMerchantBuyReply& reply) {
    settlePurchase(Shop::LimitMerchant, reply, notify::kUpdateLimitMerchantCommodity);
}

void Msg_STOC_VIPDataUpdate_Response(const VipDataUpdateNotice& notice) {
    // Stored before anything is posted, since the posts below carry no data of their own.
    playerState().vip = notice.vip;
    const bool running = !VIPController::isVIPOutOfTime();
    post(notify::kUpdateVipBasic);
    auto& tips = VIPTips::sharedVIPTips();
    // Only a rise above the known level counts: with 3 known, a notice of 4 shows the tip, while 3
    // or 2 just refreshes the basics and the marks.
    if (const int level = static_cast<int>(notice.vip.level); level > tips.knownLevel()) {
        // Each of these allows more uses a day at a higher level.
        post(notify::kMoneyTree);
        post(notify::kUpdateFulongCount);
        tips.showVIPUpgradeTip(level);
        if (running)
            post(notify::kUpdateWealthUi);
    }
    VIPTips::postVIPMarks();
    // An expired VIP or one without points is left out of the statistics.
    if (running && notice.vip.points != 0)
        HttpHub::Statistics_Request(Statistics::VipPoints, notice.vip.points);
}

void Msg_STOC_VIPBuyCard_Result_Response(const BuyVipCardReply& reply) {
    VIPTips::sharedVIPTips().showVIPBuyCardTip(reply.result);
}

void Msg_STOC_VipRotation_BasicResponse(const VipRotationBasicNotice& notice) {
    auto& vip = VIPController::sharedVIPController();
    // The value means different things by type: an item prize of 900 becomes one piece of item
    // 900, and any other prize of 900 becomes an amount of 900 with no item. transform doesn't
    // check the target's length, so awards must have room for every prize in the notice.
    std::ranges::transform(notice.prizes, vip.awards.begin(), [](WheelPrize prize) {
        return prize.type == WheelPrizeType::Item ? VipAward{prize.type, prize.value, 1}
                                                  : VipAward{prize.type, kNoItem, prize.value};
    });
    vip.rotationUsed = notice.spinsUsed;
}

// A spin that names no cell is posted as failed too, so that the wheel stops rather than running on for ever.
void Msg_STOC_VipRotation_Result_Response(const VipRotationReply& reply) {
    if (reply.result != kSuccess) {
        globalUi().queueToast(
            resultText(reply.result,
                       {{0, "VIP_Rotation_Fial"_key}, {2, "Cmn_NotEnough_Gold"_key}, {3, "Cmn_BagFull"_key}}),
            ToastKind::Failure);
        return post(notify::kVipRotationFailed);
    }
    auto& vip = VIPController::sharedVIPController();
    // An index outside the awards becomes -1, which the check at the end turns into a failed spin.
    vip.rotationResult = hasIndex(vip.awards, reply.prizeIndex) ? reply.prizeIndex : -1;
    // The spin has been used even if it names no cell, so the count is stored and announced before
    // that check.
    vip.rotationUsed = reply.spinsUsed;
    post(notify::kUpdateVipRotationUsedTimes);
    post(notify::kUpdateVipRotationNumbers);
    if (vip.rotationResult < 0)
        post(notify::kVipRotationFailed);
}

} // namespace

void addShopReplies(ReplyTables& tables) {
    tables.community.add(Msg_STOC_BlackMarketBasicInfo);
    tables.community.add(Msg_STOC_BlackMarketBuy_Response);
    tables.community.add(Msg_STOC_LimitMerchant_Commodities_Response);
    tables.community.add(Msg_STOC_LimitMerchant_CommoditiesBuy_Response);
    tables.community.add(Msg_STOC_VIPDataUpdate_Response);
    tables.community.add(Msg_STOC_VIPBuyCard_Result_Response);
    tables.community.add(Msg_STOC_VipRotation_BasicResponse);
    tables.community.add(Msg_STOC_VipRotation_Result_Response);
}

} // namespace game
