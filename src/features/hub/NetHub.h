// The requests that screens make of the community server. The handlers of its replies are in replies/.
#pragma once

#include "data/items/EquipLocation.h"
#include "net/servers/CommunityServer.h"

namespace game {

class PropsEquipAdapter;

/// A request gives 0 once it is sent and -1 when there is no connection. The messages in protocol/community/ say what
/// the arguments mean.
namespace NetHub {

/// Opens the connection when it is down; null when that fails.
CNetTransForCommunityServer* GetCommunityServer();

// The city.
int PlayerEnterRoom_OnRequest();
int Sit_OnRequest(protocol::SitKind kind);

// Rewards and events.
int OnlineAward_OnRequest();
int LogonHortation_OnRequest(uint32_t day);
int Alchemy_OnRequest();
int MoneyTree_OnRequest(protocol::MoneyTreeOp op);
int playerTreasureHunt(protocol::Shovel shovel);
int LuckyDraw_OnRequest(int egg);
int ActivityGetReward_Request(uint16_t activityId, int order, int serverId);
int ActivityFinishProgress_Request(uint16_t activityId, int serverId);
int VipRotation_Result_Request();

// Shops and friends.
int ItemTrade_OnRequest(protocol::TradeOp op, int storeId, int index, int count, int shelfPage, int shelfPlace);
int vipBuyCard_Request(int cardItemId);
int LimitMerchantCommodities_Request();
int LimitMerchantCommodityBuy(int itemId);
int BlackMarketBasicInfo_Request(protocol::BlackMarketOp op);
int BlackMarketBuyCommodity_Request(int itemId);
int FriendList_Request();
int FriendOperation_Request(protocol::FriendOp op, int dbId, const std::string& name);
int Friend_ShowDetails_Request(int target, int playerDbId);

// Pets and growth.
int PetAdopt_OnRequest(int libId, protocol::PetAdoptMode mode);
int ShowFollowPet_OnRequest(int petDbId, bool follow);
int TrainAttribute_OnRequest(int type, bool force, int dbId);
int SaveNewAttribute_OnRequest(int dbId);
int ItemBrew_OnRequest(int dbId, int type, int level, uint32_t count, bool goldForMaterials);
int Horoscope_OnRequest(protocol::HoroscopeOp op, int first, int second, int third);
int TalismanOP_OnRequest(protocol::TalismanOp op, int from, int to);

// The bag, the warehouse and the workshop.
int ItemUse_OnRequest(int bagIndex, int petDbId);
int ItemMove_OnRequest(int from, int to);
int ItemSort_OnRequest();
int PropsMoveToWarehouseOrBag_OnRequest(protocol::WarehouseOp op, int from, int to);
int Warehouse_Arrange_Request();
int Warehouse_Unlock_Request(int tappedIndex);
/// A worn piece is named as each request names it.
int ItemForge_OnRequest(const EquipLocation& piece, bool full);
int ItemMake_OnRequest(const EquipLocation& piece, int productId, uint32_t count, int flags);
/// Makes `count` gems of the next tier, each of five of the tier below; with the gold option the chance is bought.
int GemStoneCompose_OnRequest(int productId, uint32_t count, bool goldOption);
int ItemSpOp_OnRequest(protocol::MosaicOp op, const EquipLocation& piece, const std::array<int32_t, 4>& parameters);
/// -1 also for a count of 0, or of more than are locked.
int ItemGridFlag_OnRequest(uint32_t count);
/// -2 for an item without data, -3 for one that lies in no grid.
int EquipBiptize_OnRequest(protocol::PurifyOp op, const PropsEquipAdapter& item, const std::array<bool, 5>& locked);

// Equipment, by character slot and position on the character screen. -1 also when either does not exist.
/// Position -1 leaves the choice to the server.
int EquipOn_OnRequest(int slot, int position, protocol::EquipSource source, int bagIndex);
int EquipOff_OnRequest(int slot, int position, protocol::EquipSource source, int bagIndex);

} // namespace NetHub
} // namespace game
