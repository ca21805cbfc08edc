/*
 * Keeps the bag, the buy-back store, the warehouse and the player's totals in step with the
 * server, then posts the notifications that redraw them. Whole pages go through storePage, which
 * calls a function with the index and content of each grid; notices about one grid write it
 * directly. Replies to using and trading bring new totals and not changes, so a gain or a price
 * has to be worked out while the old total is replaced. Refusals change no totals, though most
 * handlers still notify the screens.
 */
#include "data/DataTools.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/IgnoredMessages.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"
#include "replies/character/ReplySteps.h"

namespace game {
namespace {

using namespace protocol;

// The bag.

PropsBag& bag() {
    return PropsBag::sharedPropsBag();
}

/// Also offers to open a box that the player's level has passed.
void receiveBagGrid(int index, const SCommunityEquipGridInfo& grid) {
    // A grid that the bag doesn't take ends here, so no box is offered for something that isn't
    // stored.
    if (!bag().updatePropsDataByIndex(index, grid))
        return;
    const SItemData* item = DataTools::getInstance().getItemDataById(grid.itemId);
    // The item is null for an id without data, hence the first test. The level test is strict: a
    // box for level 30 is offered from level 31, not at 30.
    if (item && item->IsGift() && item->levelNeeded < playerState().getMainPlayerLevel())
        VIPController::sharedVIPController().offerToOpenBox(OpenBoxOffer(grid.itemId, index));
}

void Msg_STOC_SO_Garden_ItemInfo(const BagPageNotice& notice) {
    // Here the count is the new total, while the reply to an unlock brings the number of grids
    // added. Count and grids are both stored before the screens are told.
    bag().setUnlockCount(static_cast<int>(notice.unlockedCount));
    // Since each grid passes through receiveBagGrid, loading a page can also raise offers to open
    // boxes.
    storePage(notice.page, notice.grids, receiveBagGrid);
    post(notify::kGardenItemInfo);
    post(notify::kFlushBagItems);
}

void Msg_STOC_Talisman_MeltingGemStone_UpdataData(const BagGridNotice& notice) {
    receiveBagGrid(notice.index, notice.grid);
    post(notify::kFlushBagItems);
    post(notify::kGardenItemInfoSingle, MsgRspObject(notice.kId));
}

// Unlike the other bag notices, this one neither offers boxes nor posts a notification, so the new
// grid shows when something else redraws the bag.
void Msg_STOC_SO_Equip_Update(const EquipUpdateNotice& notice) {
    bag().updatePropsDataByIndex(notice.index, notice.grid);
}

void Msg_STOC_SO_Item_Move(const ItemMoveReply& reply) {
    // A move changes two grids, and the server sends the new content of both. After a refusal the
    // stored grids stay, and the flush below redraws them as they were.
    if (reply.result == kSuccess) {
        bag().updatePropsDataByIndex(reply.first.index, reply.first.grid);
        bag().updatePropsDataByIndex(reply.second.index, reply.second.grid);
    }
    post(notify::kFlushBagItems);
}

void Msg_STOC_SO_Item_GridFlag_Result(const ItemGridFlagReply& reply) {
    if (reply.result == kSuccess) {
        // The cap is applied while the count is still unsigned. A count of 4000000000 would turn
        // negative if it were cast to int first; this way it becomes kItemGridCount.
        const auto added = static_cast<int>(std::min<uint32_t>(reply.count, kItemGridCount));
        bag().setUnlockCount(bag().getUnlockCount() + added);
        playerState().baseInfo.gold = reply.gold;
    }
    post(notify::kFlushBagItems);
    post(notify::kUpdateMoney);
    showRefusalOrCode(reply.result, "PropsBag Unlock", {{-5, "Cmn_NotEnough_Gold"_key}});
}

// Using and trading.

/// Stores a new total and gives its rise.
uint32_t raiseTo(uint32_t& total, uint32_t newTotal) {
    // exchange stores the new total and hands back the old one. From 100 to 150 it leaves 150 in
    // place, and increase(100, 150) gives 50.
    return increase(std::exchange(total, newTotal), newTotal);
}

/// Stores a new total and gives its fall.
uint32_t lowerTo(uint32_t& total, uint32_t newTotal) {
    // The same with the sides swapped: from 100 to 70 it calls increase(70, 100) and gives 30.
    // newTotal is a copy, so it doesn't matter which argument is evaluated first.
    return increase(newTotal, std::exchange(total, newTotal));
}

void Msg_STOC_SO_Item_Use_Result(const ItemUseReply& reply) {
    // Neither success nor refusal: the item reports a number. It goes out as firstValue, the
    // totals stay, and the toast for refusals is skipped.
    constexpr int kReportsValue = 3;

    const MsgRspObject head(reply.kId, reply.result);
    MsgRspObject_ITEM_USE_RESULT gained{head};
    if (head.succeeded()) {
        SCommunityUserBaseInfo& base = playerState().baseInfo;
        // The reply's totals replace the stored ones, and the differences become the gains in the
        // notifications.
        gained.money = raiseTo(base.money, reply.money);
        gained.gold = raiseTo(base.gold, reply.gold);
        gained.prestige = raiseTo(base.prestige, reply.prestige);
        gained.vim = raiseTo(base.vim, reply.vim);
    } else if (reply.result == kReportsValue) {
        gained.firstValue = static_cast<int>(reply.values[0]);
    }
    // The notifications go out after a failure too. They carry the head with the result, which
    // tells a listener whether the gains mean anything.
    post(notify::kItemUseResult, gained);
    post(notify::kUpdateMoney, MsgRspObject_UPDATEMONEY{head, gained.money, gained.gold});
    post(notify::kUpdateVim, MsgRspObject_UPDATEVIM{head, static_cast<int>(gained.vim)});
    post(notify::kUpdateLevel);
    post(notify::kUpdatePlayerExp);
    post(notify::kCharacterAttributeFlush);
    if (reply.result != kReportsValue)
        showRefusalOrCode(reply.result, "Item Use",
                          {{9988005, "SvrMsgRspCode_ITEM_USE_RESULT_Fail_PetLvOverPlayerLv"_key},
                           {-2, "Cmn_LevelLimit"_key},
                           {-1, "Cmn_BagFull"_key}});
    if (head.succeeded() && reply.itemId == VIPTips::kHourExperienceItem)
        VIPTips::showVIPHourExperienceTip();
}

/// Gives the money or gold that changed hands.
uint32_t applyTrade(const ItemTradeReply& reply) {
    // Call this only for a trade that succeeded, as it writes the reply's totals. Selling raises
    // the money, and buying or buying back lowers it. Buying vim is paid in gold, counts towards
    // today's purchases and stores the new vim, so the amount returned is gold there.
    SCommunityUserBaseInfo& base = playerState().baseInfo;
    switch (reply.op) {
    case TradeOp::Sell: return raiseTo(base.money, reply.money);
    case TradeOp::Buy:
    case TradeOp::BuyBack: return lowerTo(base.money, reply.money);
    case TradeOp::BuyVim:
        ++base.vimPurchasesToday;
        base.vim = reply.vim;
        return lowerTo(base.gold, reply.gold);
    }
    // Reached only by an op outside the four cases; nothing has been changed then.
    return 0;
}

void showAmount(TextKey key, int64_t amount) {
    // A key without words gives no toast, rather than a bare number.
    if (const std::string words = text(key); !words.empty())
        globalUi().showSimpleTextToast(words + ' ' + std::to_string(amount), kGreen);
}

void toastTrade(const MsgRspObject_ITEM_TRADE_RESULT& trade) {
    // Comes before the general test because the codes of a vim purchase have texts of their own.
    // Other failed trades are shown by their result code.
    if (trade.op == TradeOp::BuyVim && !trade.succeeded())
        return showRefusalOrCode(
            trade.result, "Buy Vim",
            {{2, "Vim_BuyResponseFail1"_key}, {3, "Cmn_NotEnough_Gold"_key}, {4, "Vim_BuyResponseFail3"_key}});
    if (!trade.succeeded())
        return showRefusalOrCode(trade.result, "Item Trade");
    switch (trade.op) {
    case TradeOp::Sell: return showAmount("Store_Toast_Sell"_key, trade.amount);
    case TradeOp::Buy: return showAmount("Store_Toast_Buy"_key, trade.amount);
    case TradeOp::BuyBack: return showAmount("Store_Toast_Buyback"_key, trade.amount);
    // The amount held here is the gold paid and not the vim gained, so the toast leaves it out.
    case TradeOp::BuyVim: return NetHubMsgToast::showSuccess("Vim_BuyResponseSuccess"_key);
    }
}

void Msg_STOC_Item_Trade_Result(const ItemTradeReply& reply) {
    const MsgRspObject head(reply.kId, reply.result);
    // Must be read before applyTrade replaces the vim. From 20 to 80 the notification then says
    // 60; for a failed trade the difference is 0.
    const uint32_t vimBefore = playerState().getVim();
    MsgRspObject_ITEM_TRADE_RESULT trade{head, reply.op};
    // Without success the amount keeps its initial value and no total is touched.
    if (head.succeeded())
        trade.amount = applyTrade(reply);
    const MsgRspObject_UPDATEVIM vim{head, static_cast<int>(playerState().getVim() - vimBefore)};
    post(notify::kItemTradeResult, trade);
    post(notify::kUpdateMoney);
    if (reply.op == TradeOp::BuyVim)
        post(notify::kUpdateVim, vim);
    toastTrade(trade);
}

void Msg_STOC_Garden_Buyback_Iteminfo_Single(const BuybackGridNotice& notice) {
    BuyBack& sold = BuyBack::sharedBuyBack();
    // An index without a slot in the store is dropped before anything moves.
    if (!sold.getPropsDataByIndex(notice.index))
        return;
    // move() has to come before the write: run afterwards, it would act on the new grid as well.
    // It is needed only when the store is full.
    if (sold.isBagFull())
        sold.move();
    sold.updatePropsDataByIndex(notice.index, notice.grid);
}

void Msg_STOC_Garden_Buyback_Iteminfo(const BuybackPageNotice& notice) {
    storePage(notice.page, notice.grids,
              [](int index, const auto& grid) { BuyBack::sharedBuyBack().updatePropsDataByIndex(index, grid); });
}

// The warehouse.

Warehouse& warehouse() {
    return Warehouse::sharedWarehouse();
}

// Takes the total number of unlocked grids, not the number added. Both the sorted page and the
// unlock reply end here, so the flush follows the new count.
void Warehouse_Unlock_Response(uint32_t unlockedCount) {
    warehouse().setUnlockCount(static_cast<int>(unlockedCount));
    post(notify::kFlushWarehouseItems);
}

void Msg_STOC_Garden_Storage_Iteminfo_Single(const WarehouseGridNotice& notice) {
    warehouse().updateDataItemByIndex(notice.index, notice.grid);
    post(notify::kFlushWarehouseItems);
}

void Msg_STOC_Warehouse_SortResult_Info(const WarehousePageNotice& notice) {
    storePage(notice.page, notice.grids,
              [](int index, const auto& grid) { warehouse().updateDataItemByIndex(index, grid); });
    // Comes after the grids because it posts the flush, which then finds the whole page and the
    // count in place.
    Warehouse_Unlock_Response(notice.unlockedCount);
}

// Short labels for the message that showRefusalOrCode builds. The last one serves a value outside
// the enum, which the switch lets through.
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

void Msg_STOC_Warehouse_SortResult(const WarehouseReply& reply) {
    // Reports the outcome only. The items themselves arrive with the grid and page notices, so
    // nothing is stored here.
    post(notify::kStorageItemSortResult, MsgRspObject_STORAGE_ITEM_SORT_RESULT{{reply.kId, reply.result}, reply.op});
    showRefusalOrCode(
        reply.result, "Warehouse OP Result > " + nameOf(reply.op),
        {{-1, "Cmn_InvalidIndex"_key}, {-2, "Cmn_SourceIndexHaveNoProps"_key}, {-3, "Cmn_StackMaxed"_key}});
}

void Msg_STOC_Warehouse_UnlockResult(const WarehouseUnlockReply& reply) {
    if (reply.result == reply.kNotEnoughGold)
        NetHubMsgToast::showFailure("Cmn_NotEnough_Gold"_key);
    // Here a negative result is a refusal, and zero or more is a success. A refusal returns before
    // the gold and the count are stored, as they would overwrite good values.
    if (reply.result < 0)
        return;
    playerState().baseInfo.gold = reply.gold;
    Warehouse_Unlock_Response(reply.unlockedCount);
    post(notify::kUpdateMoney);
}

} // namespace

void addBagReplies(ReplyTables& tables) {
    ReplyTable& table = tables.community;
    table.add(Msg_STOC_SO_Garden_ItemInfo);
    table.add(Msg_STOC_Talisman_MeltingGemStone_UpdataData);
    table.add(Msg_STOC_SO_Equip_Update);
    table.add(Msg_STOC_SO_Item_Move);
    table.add(Msg_STOC_SO_Item_GridFlag_Result);
    table.add(Msg_STOC_SO_Item_Use_Result);
    table.add(Msg_STOC_Item_Trade_Result);
    table.add(Msg_STOC_Garden_Buyback_Iteminfo_Single);
    table.add(Msg_STOC_Garden_Buyback_Iteminfo);
    table.add(Msg_STOC_Garden_Storage_Iteminfo_Single);
    table.add(Msg_STOC_Warehouse_SortResult_Info);
    table.add(Msg_STOC_Warehouse_SortResult);
    table.add(Msg_STOC_Warehouse_UnlockResult);
    table.ignore<TalismanArrangeBagReply, ItemTradeExReply>();
}

} // namespace game
