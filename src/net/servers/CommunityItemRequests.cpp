/*
 * Sends the community server's requests for the bag, the warehouse, equipment work, shops and
 * rewards. Each method fills one message and hands it to send() without waiting for a reply. The
 * player's local items are not touched here, so a call by itself changes nothing on the client.
 */
#include "net/servers/CommunityServer.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/EventMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/ShopMessages.h"
#include "protocol/community/WorkshopMessages.h"

namespace game {

using namespace protocol;

void CNetTransForCommunityServer::Msg_CTOS_SO_Item_Move(int32_t from, int32_t to) {
    send(ItemMoveRequest{from, to});
}

void CNetTransForCommunityServer::Msg_CTOS_SO_Item_Sort() {
    send(ItemSortRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_SO_Item_GridFlag(uint32_t count) {
    send(ItemGridFlagRequest{count});
}

void CNetTransForCommunityServer::Msg_CTOS_SO_Item_Use(int32_t bagIndex, int32_t petDbId) {
    send(ItemUseRequest{bagIndex, petDbId});
}

void CNetTransForCommunityServer::Msg_CTOS_Item_Trade(TradeOp op, int32_t storeId, int32_t index, int32_t count,
                                                      int32_t shelfPage, int32_t shelfPlace) {
    // Five of the six values are plain int32_t in a row, so swapping two of them compiles without
    // a warning; keep the order of the message's fields.
    send(ItemTradeRequest{op, storeId, index, count, shelfPage, shelfPlace});
}

void CNetTransForCommunityServer::Msg_CTOS_PropsMove_Bag_Or_Warehouse(WarehouseOp op, int32_t from, int32_t to) {
    send(WarehouseRequest{op, from, to});
}

void CNetTransForCommunityServer::Msg_CTOS_Warehouse_Unlock(int32_t tappedIndex) {
    // Unlock shares WarehouseRequest with the moves: the tapped index goes where a move puts
    // `from`, and the remaining field keeps its default.
    send(WarehouseRequest{WarehouseOp::Unlock, tappedIndex});
}

void CNetTransForCommunityServer::Msg_CTOS_Warehouse_Sort() {
    // Sorting needs no positions, so both index fields stay at their defaults.
    send(WarehouseRequest{WarehouseOp::Sort});
}

void CNetTransForCommunityServer::Msg_CTOS_Equip_Strengthen(int32_t petDbId, int32_t slot, bool full) {
    // Designated initialisers set just these three fields and leave others at the message's
    // defaults. They must follow the order in which the fields are declared.
    send(EquipStrengthenRequest{.petDbId = petDbId, .slot = slot, .full = full});
}

void CNetTransForCommunityServer::Msg_CTOS_EquipUpgrade(int32_t petDbId, int32_t productId, uint32_t count,
                                                        int32_t index, int32_t flags) {
    // The same ItemMakeRequest also carries gem melting below; here each of the five values is
    // given.
    send(ItemMakeRequest{petDbId, productId, count, index, flags});
}

void CNetTransForCommunityServer::Msg_CTOS_Talisman_MeltingGemStone(int32_t productId, uint32_t count, int32_t flags) {
    // The pet and the index are left out by name and keep their defaults, as melting takes neither
    // from the caller.
    send(ItemMakeRequest{.productId = productId, .count = count, .flags = flags});
}

void CNetTransForCommunityServer::Msg_CTOS_Talisman_MosaicGemStoneOnEquip(MosaicOp op, int32_t index, int32_t petDbId,
                                                                          const std::array<int32_t, 4>& parameters) {
    // The array type fixes the number of parameters at four, so a caller has to supply a value
    // even for places that it does not use.
    send(MosaicRequest{op, index, petDbId, parameters});
}

void CNetTransForCommunityServer::Msg_CTOS_EquipPurification(int32_t petDbId, PurifyOp op, int32_t index,
                                                             const std::array<bool, 5>& locked) {
    // The five lock flags are sent with each operation, whichever `op` is chosen.
    send(EquipPurificationRequest{petDbId, op, index, locked});
}

void CNetTransForCommunityServer::Msg_CTOS_BlackMarketBasicInfo_Request(BlackMarketOp op) {
    send(BlackMarketInfoRequest{op});
}

void CNetTransForCommunityServer::Msg_CTOS_BlackMarketBuyCommodity(int32_t itemId) {
    // The inner braces fill a nested part of the message that holds the item id; the limited
    // merchant's purchase below is built the same way.
    send(BlackMarketBuyRequest{{itemId}});
}

void CNetTransForCommunityServer::Msg_CTOS_LimitMerchant_Commodities_Request() {
    send(LimitMerchantRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_LimitMerchant_CommoditiesBuy_Request(int32_t itemId) {
    send(LimitMerchantBuyRequest{{itemId}});
}

void CNetTransForCommunityServer::Msg_CTOS_BuyVIPCard_Request(int32_t cardItemId) {
    send(BuyVipCardRequest{cardItemId});
}

void CNetTransForCommunityServer::Msg_CTOS_VipRotation_Result_Request() {
    send(VipRotationRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_LuckyDraw(int32_t egg) {
    send(LuckyDrawRequest{egg});
}

void CNetTransForCommunityServer::Msg_CTOS_PlayerTreasureHunt(Shovel shovel) {
    send(TreasureHuntRequest{shovel});
}

void CNetTransForCommunityServer::Msg_CTOS_Alchemy() {
    send(AlchemyRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_MoneyTree(MoneyTreeOp op) {
    // The cooldown that GlobalTick counts down is not consulted here, so a caller that cares about
    // it has to look first.
    send(MoneyTreeRequest{op});
}

void CNetTransForCommunityServer::Msg_CTOS_LogonHortation(uint32_t day) {
    // The day goes out exactly as given, with no shift between counting from 0 and from 1.
    send(LogonHortationRequest{day});
}

void CNetTransForCommunityServer::Msg_CTOS_GetOnlineAward() {
    send(OnlineAwardRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_VitalityGetAward(uint32_t tier) {
    send(VitalityAwardRequest{tier});
}

void CNetTransForCommunityServer::Msg_CTOS_ActivityRewardGet(uint16_t activityId, int32_t order, int32_t serverId) {
    // The activity id is 16 bits wide, while `order` and `serverId` are both int32_t and easily
    // swapped.
    send(ActivityRewardRequest{activityId, order, serverId});
}

void CNetTransForCommunityServer::Msg_CTOS_ActivityProgress_Request(uint16_t activityId, int32_t serverId) {
    send(ActivityProgressRequest{activityId, serverId});
}

void CNetTransForCommunityServer::Msg_CTOS_Peach_Main(PeachOp op, uint16_t index) {
    // The index is sent with every operation, so the caller passes one even when `op` has no use
    // for it.
    send(PeachMainRequest{op, index});
}

} // namespace game
