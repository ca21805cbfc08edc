/*
 * Sends the player's requests to the community server. Each request function hands a message
 * builder and its arguments to request, which looks up the connection and calls the builder on it.
 * Some first translate a piece of equipment or a position into what the message carries, or refuse
 * input. Zero means that the builder was called, not that the server agreed; a negative result
 * means that nothing was sent.
 */
#include "features/hub/NetHub.h"

#include "data/adapters/PropsEquipAdapter.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "net/NetWorkGloble.h"
#include "protocol/community/EquipMessages.h"
#include "protocol/community/WorkshopMessages.h"

namespace game::NetHub {
namespace {

using namespace protocol;
using Server = CNetTransForCommunityServer;

// Stands for a missing connection as well as for input refused here, so a caller cannot tell the
// two apart by it.
constexpr int kNotSent = -1;

// The builder is a pointer to a member function of Server, and deduction needs its name to have a
// single overload. Arguments convert as in an ordinary call, so two swapped integers would still
// compile. Whatever the builder returns is dropped.
int request(auto builder, const auto&... arguments) {
    // Fetched for each request instead of being kept, as the connection can come and go between
    // calls.
    Server* server = GetCommunityServer();
    if (!server)
        return kNotSent;
    (server->*builder)(arguments...);
    return 0;
}

} // namespace

CNetTransForCommunityServer* GetCommunityServer() {
    return CNetWorkGloble::sharedNetWork().connectedCommunity();
}

// From here down to the warehouse requests the arguments go out as given, without a check of their
// range, so the caller answers for them.
int PlayerEnterRoom_OnRequest() {
    return request(&Server::Msg_CTOS_PlayerEnterRoom);
}

int Sit_OnRequest(SitKind kind) {
    return request(&Server::Msg_CTOS_Sit, kind);
}

int OnlineAward_OnRequest() {
    return request(&Server::Msg_CTOS_GetOnlineAward);
}

int LogonHortation_OnRequest(uint32_t day) {
    return request(&Server::Msg_CTOS_LogonHortation, day);
}

int Alchemy_OnRequest() {
    return request(&Server::Msg_CTOS_Alchemy);
}

int MoneyTree_OnRequest(MoneyTreeOp op) {
    return request(&Server::Msg_CTOS_MoneyTree, op);
}

int playerTreasureHunt(Shovel shovel) {
    return request(&Server::Msg_CTOS_PlayerTreasureHunt, shovel);
}

int LuckyDraw_OnRequest(int egg) {
    return request(&Server::Msg_CTOS_LuckyDraw, egg);
}

int ActivityGetReward_Request(uint16_t activityId, int order, int serverId) {
    return request(&Server::Msg_CTOS_ActivityRewardGet, activityId, order, serverId);
}

int ActivityFinishProgress_Request(uint16_t activityId, int serverId) {
    return request(&Server::Msg_CTOS_ActivityProgress_Request, activityId, serverId);
}

int VipRotation_Result_Request() {
    return request(&Server::Msg_CTOS_VipRotation_Result_Request);
}

int ItemTrade_OnRequest(TradeOp op, int storeId, int index, int count, int shelfPage, int shelfPlace) {
    return request(&Server::Msg_CTOS_Item_Trade, op, storeId, index, count, shelfPage, shelfPlace);
}

int vipBuyCard_Request(int cardItemId) {
    return request(&Server::Msg_CTOS_BuyVIPCard_Request, cardItemId);
}

int LimitMerchantCommodities_Request() {
    return request(&Server::Msg_CTOS_LimitMerchant_Commodities_Request);
}

int LimitMerchantCommodityBuy(int itemId) {
    return request(&Server::Msg_CTOS_LimitMerchant_CommoditiesBuy_Request, itemId);
}

int BlackMarketBasicInfo_Request(BlackMarketOp op) {
    return request(&Server::Msg_CTOS_BlackMarketBasicInfo_Request, op);
}

int BlackMarketBuyCommodity_Request(int itemId) {
    return request(&Server::Msg_CTOS_BlackMarketBuyCommodity, itemId);
}

int FriendList_Request() {
    return request(&Server::Msg_CTOS_FriendList_Request);
}

int FriendOperation_Request(FriendOp op, int dbId, const std::string& name) {
    return request(&Server::Msg_CTOS_FriendOperation_Request, op, dbId, name);
}

int Friend_ShowDetails_Request(int target, int playerDbId) {
    return request(&Server::Msg_CTOS_FriendDetails_Request, target, playerDbId);
}

int PetAdopt_OnRequest(int libId, PetAdoptMode mode) {
    return request(&Server::Msg_CTOS_So_Pet_Adopt, libId, mode);
}

int ShowFollowPet_OnRequest(int petDbId, bool follow) {
    return request(&Server::Msg_CTOS_ShowFollowPet, petDbId, follow);
}

int TrainAttribute_OnRequest(int type, bool force, int dbId) {
    return request(&Server::Msg_CTOS_Train_Attribute, type, force, dbId);
}

int SaveNewAttribute_OnRequest(int dbId) {
    return request(&Server::Msg_CTOS_Train_Attribute_Save_New_Value, dbId);
}

int ItemBrew_OnRequest(int dbId, int type, int level, uint32_t count, bool goldForMaterials) {
    return request(&Server::Msg_CTOS_Dan_Yao_Item_Brew, dbId, type, level, count, goldForMaterials);
}

int Horoscope_OnRequest(HoroscopeOp op, int first, int second, int third) {
    return request(&Server::Msg_CTOS_Xian_Jue_All_Request, op, first, second, third);
}

int TalismanOP_OnRequest(TalismanOp op, int from, int to) {
    return request(&Server::Msg_CTOS_TalismanOP, op, from, to);
}

int ItemUse_OnRequest(int bagIndex, int petDbId) {
    return request(&Server::Msg_CTOS_SO_Item_Use, bagIndex, petDbId);
}

int ItemMove_OnRequest(int from, int to) {
    return request(&Server::Msg_CTOS_SO_Item_Move, from, to);
}

int ItemSort_OnRequest() {
    return request(&Server::Msg_CTOS_SO_Item_Sort);
}

int PropsMoveToWarehouseOrBag_OnRequest(WarehouseOp op, int from, int to) {
    return request(&Server::Msg_CTOS_PropsMove_Bag_Or_Warehouse, op, from, to);
}

int Warehouse_Arrange_Request() {
    return request(&Server::Msg_CTOS_Warehouse_Sort);
}

int Warehouse_Unlock_Request(int tappedIndex) {
    return request(&Server::Msg_CTOS_Warehouse_Unlock, tappedIndex);
}

int ItemForge_OnRequest(const EquipLocation& piece, bool full) {
    // requestedPlace takes the kind of request as well as the piece, so a place worked out for one
    // message should not be reused for another.
    const RequestedPlace place = requestedPlace(EquipRequest::Strengthen, piece);
    return request(&Server::Msg_CTOS_Equip_Strengthen, place.owner, place.grid, full);
}

int ItemMake_OnRequest(const EquipLocation& piece, int productId, uint32_t count, int flags) {
    const RequestedPlace place = requestedPlace(EquipRequest::Upgrade, piece);
    // The owner leads and the grid comes only after the count, whereas Strengthen has the two side
    // by side.
    return request(&Server::Msg_CTOS_EquipUpgrade, place.owner, productId, count, place.grid, flags);
}

int GemStoneCompose_OnRequest(int productId, uint32_t count, bool goldOption) {
    return request(&Server::Msg_CTOS_Talisman_MeltingGemStone, productId, count, goldOption ? 1 : 0);
}

int ItemSpOp_OnRequest(MosaicOp op, const EquipLocation& piece, const std::array<int32_t, 4>& parameters) {
    const RequestedPlace place = requestedPlace(EquipRequest::Mosaic, piece);
    // Here the grid goes before the owner, the reverse of the other equipment messages.
    return request(&Server::Msg_CTOS_Talisman_MosaicGemStoneOnEquip, op, place.grid, place.owner, parameters);
}

int ItemGridFlag_OnRequest(uint32_t count) {
    const auto locked = static_cast<uint32_t>(kItemGridCount - PropsBag::sharedPropsBag().getUnlockCount());
    // With 6 cells still locked, counts of 1 to 6 are sent, while 0 and 7 are refused.
    if (count == 0 || count > locked)
        return kNotSent;
    return request(&Server::Msg_CTOS_SO_Item_GridFlag, count);
}

int EquipBiptize_OnRequest(PurifyOp op, const PropsEquipAdapter& item, const std::array<bool, 5>& locked) {
    // The item is checked before the connection, so one without data gives -2 or -3 even offline,
    // and -1 is left to mean no connection.
    if (!item.isAnyDataAvailable())
        return -2;
    if (!item.getDataInfor())
        return -3;
    const RequestedPlace place = requestedPlace(EquipRequest::Purification, item.location());
    return request(&Server::Msg_CTOS_EquipPurification, place.owner, op, place.grid, locked);
}

int EquipOn_OnRequest(int slot, int position, EquipSource source, int bagIndex) {
    const GameCharacter* wearer = playerState().getCharacter(slot);
    // kServerChooses has two meanings here: as a position it asks for a free choice, as the result
    // of equipSlotAt it says that the position has no slot. The next test refuses the second, so a
    // bad position does not go out as a free choice.
    const int equipSlot = position == kServerChooses || !wearer ? kServerChooses : wearer->equipSlotAt(position);
    if (!wearer || (position != kServerChooses && equipSlot == kServerChooses))
        return kNotSent;
    if (slot == kPlayerSlot)
        return request(&Server::Msg_CTOS_SO_Equip_On, equipSlot, source, bagIndex);
    // The source comes last in this message, but before the bag index in the player's.
    return request(&Server::Msg_CTOS_PetEquipOn, wearer->getDBID(), equipSlot, bagIndex, source);
}

int EquipOff_OnRequest(int slot, int position, EquipSource source, int bagIndex) {
    const GameCharacter* wearer = playerState().getCharacter(slot);
    // Taking off has no free choice: a missing wearer and a position without a slot both end as
    // kServerChooses, and one test refuses them.
    const int equipSlot = wearer ? wearer->equipSlotAt(position) : kServerChooses;
    if (equipSlot == kServerChooses)
        return kNotSent;
    if (slot == kPlayerSlot)
        return request(&Server::Msg_CTOS_SO_Equip_Off, equipSlot, source, bagIndex);
    // This message carries no source, so that parameter has no effect for a wearer outside
    // kPlayerSlot.
    return request(&Server::Msg_CTOS_PetEquipOff, wearer->getDBID(), equipSlot, bagIndex);
}

} // namespace game::NetHub
