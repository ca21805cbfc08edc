// The community server, which carries the game itself, and every request that it takes.
#pragma once

#include "net/servers/ServerConnection.h"
#include "protocol/community/AccountMessages.h"

#include <array>

namespace protocol {
// The fixed underlying type makes each of these enums complete here, so the builders can take them
// by value without the message headers. It must match the type at the enum's definition, or a
// source that sees both will not compile.
enum class AskInfoKind : int32_t;
enum class BetCurrency : int32_t;
enum class BetSide : int32_t;
enum class BlackMarketOp : int32_t;
enum class EquipSource : int32_t;
enum class FriendOp : uint32_t;
enum class FulongRestart : int32_t;
enum class HoroscopeOp : int32_t;
enum class InspireOp : uint16_t;
enum class InspirePayment : uint16_t;
enum class LineupOp : uint16_t;
enum class MissionOp : int32_t;
enum class MoneyTreeOp : int32_t;
enum class MosaicOp : int32_t;
enum class PeachOp : uint16_t;
enum class PetAdoptMode : int32_t;
enum class PurifyOp : int32_t;
enum class Shovel : int32_t;
enum class SitKind : uint16_t;
enum class TalismanOp : int32_t;
enum class TimeRequestKind : int32_t;
enum class TradeOp : int32_t;
enum class WarehouseOp : int32_t;
// Only declared, so it can be named here by reference but not copied or filled in. Code that makes
// a plan needs the header that defines it.
struct SweepPlan;
} // namespace protocol

namespace game {

/// The builders only send; the messages in protocol/community/ say what their arguments mean.
class CNetTransForCommunityServer : public ServerConnection {
public:
    // The null second text means that a request dropped while the connection is down leaves no
    // line in the log. Passing the ping reply's id keeps that reply from ending a wait: after
    // awaitReply(), a server that answers pings and nothing else still counts as silent once
    // kReplyTimeout has passed.
    CNetTransForCommunityServer() : ServerConnection("Connect failed", nullptr, protocol::PingTestReply::kId) {}

    /// False also when already built.
    bool Build() { return connect(&ServerConfig::social); }

    // The account and the city.
    void Msg_CTOS_PingTest(uint32_t seconds);
    // Returns nothing, like the other builders, so the caller cannot learn from it whether the
    // request went out. OnSendMsg() keeps nothing for later, so a logon sent before the connection
    // is up has to be sent again.
    void Msg_CTOS_UserLogOn(const std::string& userName, const std::string& openId, const std::string& openKey);
    void Msg_CTOS_UserCreateNickName(const std::string& nickname);
    void Msg_CTOS_SetOcc(int32_t occupation, int32_t sex);
    void Msg_CTOS_PlayerEnterRoom();
    /// Each cell is a column and a row. Only the first ten are sent.
    void Msg_CTOS_PersonMove(std::span<const Vec2> cells, Size tileSize);
    void Msg_CTOS_SO_ChangeCity(int32_t cityId);
    void Msg_CTOS_TimeRequest(protocol::TimeRequestKind kind);
    void Msg_CTOS_Sit(protocol::SitKind kind);
    void Msg_CTOS_Ask_Info(protocol::AskInfoKind kind);
    void Msg_CTOS_ShowFollowPet(int32_t petDbId, bool follow);

    // Missions and friends.
    void Msg_CTOS_So_Mission_Accept(protocol::MissionOp op, int32_t missionId);
    void Msg_CTOS_So_Mission_Complete(int32_t missionId);
    void Msg_CTOS_FriendList_Request();
    void Msg_CTOS_FriendOperation_Request(protocol::FriendOp op, int32_t dbId, const std::string& name);
    void Msg_CTOS_FriendDetails_Request(int32_t target, int32_t playerDbId);

    // Characters and their growth.
    void Msg_CTOS_SO_Equip_On(int32_t slot, protocol::EquipSource source, int32_t bagIndex);
    void Msg_CTOS_SO_Equip_Off(int32_t slot, protocol::EquipSource source, int32_t bagIndex);
    // The source comes last here but second in Msg_CTOS_SO_Equip_On. The compiler catches a
    // misplaced source, since a scoped enum does not convert silently, but it accepts a slot and a
    // bag index that are exchanged.
    void Msg_CTOS_PetEquipOn(int32_t petDbId, int32_t slot, int32_t bagIndex, protocol::EquipSource source);
    void Msg_CTOS_PetEquipOff(int32_t petDbId, int32_t slot, int32_t bagIndex);
    void Msg_CTOS_So_Pet_Adopt(int32_t libId, protocol::PetAdoptMode mode);
    // The array type fixes the lineup at nine entries. An initialiser with fewer values still
    // compiles and leaves the rest at 0.
    void Msg_CTOS_Battle_Lingup(const std::array<int32_t, 9>& lineup);
    void Msg_CTOS_Open_Battle_Lingup(protocol::LineupOp op, uint16_t seat);
    // The id comes last here but first in Msg_CTOS_Dan_Yao_Item_Brew. Integers and bools convert
    // silently, so a call in the order id, type, force still compiles: (500, 2, true) would arrive
    // as type 500, force true and id 1.
    void Msg_CTOS_Train_Attribute(int32_t type, bool force, int32_t dbId);
    void Msg_CTOS_Train_Attribute_Save_New_Value(int32_t dbId);
    void Msg_CTOS_Dan_Yao_Item_Brew(int32_t dbId, int32_t type, int32_t level, uint32_t count, bool goldForMaterials);
    void Msg_CTOS_Xian_Jue_All_Request(protocol::HoroscopeOp op, int32_t first, int32_t second, int32_t third);
    void Msg_CTOS_TalismanOP(protocol::TalismanOp op, int32_t from, int32_t to);

    // Bags, trade and the workshop.
    void Msg_CTOS_SO_Item_Move(int32_t from, int32_t to);
    void Msg_CTOS_SO_Item_Sort();
    void Msg_CTOS_SO_Item_GridFlag(uint32_t count);
    void Msg_CTOS_SO_Item_Use(int32_t bagIndex, int32_t petDbId);
    // The last four arguments share one type, so a call that exchanges the index and the count,
    // for instance, compiles and asks for a different trade.
    void Msg_CTOS_Item_Trade(protocol::TradeOp op, int32_t storeId, int32_t index, int32_t count, int32_t shelfPage,
                             int32_t shelfPlace);
    void Msg_CTOS_PropsMove_Bag_Or_Warehouse(protocol::WarehouseOp op, int32_t from, int32_t to);
    void Msg_CTOS_Warehouse_Unlock(int32_t tappedIndex);
    void Msg_CTOS_Warehouse_Sort();
    void Msg_CTOS_Equip_Strengthen(int32_t petDbId, int32_t slot, bool full);
    void Msg_CTOS_EquipUpgrade(int32_t petDbId, int32_t productId, uint32_t count, int32_t index, int32_t flags);
    void Msg_CTOS_Talisman_MeltingGemStone(int32_t productId, uint32_t count, int32_t flags);
    // Takes four parameters whatever the op is, so a caller that has fewer must still decide what
    // the others hold; those left out of an initialiser are 0.
    void Msg_CTOS_Talisman_MosaicGemStoneOnEquip(protocol::MosaicOp op, int32_t index, int32_t petDbId,
                                                 const std::array<int32_t, 4>& parameters);
    void Msg_CTOS_EquipPurification(int32_t petDbId, protocol::PurifyOp op, int32_t index,
                                    const std::array<bool, 5>& locked);

    // Shops, events and rewards.
    void Msg_CTOS_BlackMarketBasicInfo_Request(protocol::BlackMarketOp op);
    void Msg_CTOS_BlackMarketBuyCommodity(int32_t itemId);
    void Msg_CTOS_LimitMerchant_Commodities_Request();
    void Msg_CTOS_LimitMerchant_CommoditiesBuy_Request(int32_t itemId);
    void Msg_CTOS_BuyVIPCard_Request(int32_t cardItemId);
    void Msg_CTOS_VipRotation_Result_Request();
    void Msg_CTOS_LuckyDraw(int32_t egg);
    void Msg_CTOS_PlayerTreasureHunt(protocol::Shovel shovel);
    void Msg_CTOS_Alchemy();
    void Msg_CTOS_MoneyTree(protocol::MoneyTreeOp op);
    void Msg_CTOS_LogonHortation(uint32_t day);
    void Msg_CTOS_GetOnlineAward();
    void Msg_CTOS_VitalityGetAward(uint32_t tier);
    // The activity id has 16 bits here, the order and the server id 32. A wider activity id is cut
    // on the way in: 65537 would arrive as 1.
    void Msg_CTOS_ActivityRewardGet(uint16_t activityId, int32_t order, int32_t serverId);
    void Msg_CTOS_ActivityProgress_Request(uint16_t activityId, int32_t serverId);
    void Msg_CTOS_Peach_Main(protocol::PeachOp op, uint16_t index);

    // Stages and the star challenge.
    void Msg_CTOS_Passed_Award(uint16_t scene, uint16_t map);
    void Msg_CTOS_Sweep_begin(const protocol::SweepPlan& plan);
    void Msg_CTOS_Sweep_Cancel();
    void Msg_CTOS_Fulong_Enter();
    void Msg_CTOS_Fulong_ChooseBuff(int32_t choice);
    void Msg_CTOS_Fulong_ChooseDifficulty(int32_t difficulty);
    void Msg_CTOS_Fulong_WinEnter();
    void Msg_CTOS_Fulong_Reset_Revive(protocol::FulongRestart op);
    // Exchanged arguments compile here too: (true, 30) would arrive as floor 1 with autoSell on.
    void Msg_CTOS_Fulong_Sweep(uint16_t floor, bool autoSell);
    void Msg_CTOS_Fulong_Leave();

    // The arena, the world boss and the cross-server contest.
    void Msg_CTOS_Arena_Enter();
    void Msg_CTOS_Arena_Battle(int32_t opponentId);
    void Msg_CTOS_Arena_ClearTime();
    void Msg_CTOS_Arena_GetAward();
    void Msg_CTOS_WorldBoss_Battle();
    void Msg_CTOS_WorldBoss_AutoBattle();
    void Msg_CTOS_WorldBoss_Inspire_Life(protocol::InspireOp op, protocol::InspirePayment payment);
    void Msg_CTOS_Enter_Challenge();
    void Msg_CTOS_Enter_Guess(int32_t stage);
    // The side and the currency have enum types of their own, so the compiler keeps them apart.
    // The amount is unsigned, so a negative result must be caught before the call: -1 would arrive
    // as 4294967295.
    void Msg_CTOS_Guess_Bet(int32_t stage, protocol::BetSide side, protocol::BetCurrency currency, uint32_t amount);
    void Msg_CTOS_Cross_Battle(int32_t stage);
    void Msg_CTOS_Hof_Info(int32_t stage);
    void Msg_CTOS_Champion_Info(int32_t stage);
};

} // namespace game
