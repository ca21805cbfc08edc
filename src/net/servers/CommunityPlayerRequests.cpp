/*
 * Sends the community server's requests about the account and the characters: logon, movement,
 * missions, friends, equipment, line-up and training. Each method builds one message for send().
 * Only the three steps that set up a session, namely logon, nickname and occupation, go on to
 * awaitReply(); the others return with nothing pending here.
 */
#include "engine/base/Random.h"
#include "net/servers/CommunityServer.h"
#include "protocol/community/AccountMessages.h"
#include "protocol/community/CharacterMessages.h"
#include "protocol/community/CityMessages.h"
#include "protocol/community/EquipMessages.h"
#include "protocol/community/FriendMessages.h"
#include "protocol/community/GrowthMessages.h"
#include "protocol/community/HoroscopeMessages.h"
#include "protocol/community/MissionMessages.h"
#include "protocol/community/PlayerMessages.h"
#include "protocol/community/TalismanMessages.h"

namespace game {

using namespace protocol;

// Called by CNetWorkGloble::sendKeepAlives() with the whole seconds since the last keep-alive, or
// with the fixed background value of 180.
void CNetTransForCommunityServer::Msg_CTOS_PingTest(uint32_t seconds) {
    send(PingTestRequest{seconds});
}

void CNetTransForCommunityServer::Msg_CTOS_UserLogOn(const std::string& userName, const std::string& openId,
                                                     const std::string& openKey) {
    // The first field is drawn anew for each logon and does not depend on the account.
    send(UserLogOnRequest{Random::between(0, 1), userName, openId, openKey});
    awaitReply();
}

void CNetTransForCommunityServer::Msg_CTOS_UserCreateNickName(const std::string& nickname) {
    send(CreateNickNameRequest{nickname});
    awaitReply();
}

void CNetTransForCommunityServer::Msg_CTOS_SetOcc(int32_t occupation, int32_t sex) {
    send(SetOccRequest{occupation, sex});
    awaitReply();
}

// Unlike the instance server's request of the same name, this one does not call awaitReply().
void CNetTransForCommunityServer::Msg_CTOS_PlayerEnterRoom() {
    send(PlayerEnterRoomRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_PersonMove(std::span<const Vec2> cells, Size tileSize) {
    PersonMoveRequest request;
    // The path has a fixed number of places: cells beyond it are dropped, and places without a
    // cell keep the message's default, as all do for an empty span. Each cell is scaled by the
    // tile size, so cell (3, 5) with tiles of 64 by 32 becomes (192, 160).
    for (size_t i = 0; i < cells.size() && i < request.path.size(); ++i)
        request.path[i] = {cells[i].x * tileSize.width, cells[i].y * tileSize.height};
    send(request);
}

void CNetTransForCommunityServer::Msg_CTOS_SO_ChangeCity(int32_t cityId) {
    send(ChangeCityRequest{cityId});
}

void CNetTransForCommunityServer::Msg_CTOS_TimeRequest(TimeRequestKind kind) {
    send(TimeRequest{kind});
}

void CNetTransForCommunityServer::Msg_CTOS_Sit(SitKind kind) {
    send(SitRequest{kind});
}

void CNetTransForCommunityServer::Msg_CTOS_Ask_Info(AskInfoKind kind) {
    send(AskInfoRequest{kind});
}

void CNetTransForCommunityServer::Msg_CTOS_ShowFollowPet(int32_t petDbId, bool follow) {
    send(ShowFollowPetRequest{petDbId, follow});
}

void CNetTransForCommunityServer::Msg_CTOS_So_Mission_Accept(MissionOp op, int32_t missionId) {
    send(MissionAcceptRequest{op, missionId});
}

void CNetTransForCommunityServer::Msg_CTOS_So_Mission_Complete(int32_t missionId) {
    send(MissionCompleteRequest{missionId});
}

void CNetTransForCommunityServer::Msg_CTOS_FriendList_Request() {
    send(FriendListRequest{});
}

void CNetTransForCommunityServer::Msg_CTOS_FriendOperation_Request(FriendOp op, int32_t dbId, const std::string& name) {
    // Both the id and the name are sent for each operation; which of them counts is not decided
    // here.
    send(FriendOperationRequest{op, dbId, name});
}

void CNetTransForCommunityServer::Msg_CTOS_FriendDetails_Request(int32_t target, int32_t playerDbId) {
    // Both ids have the same type, so exchanging them would compile and ask about the wrong
    // player.
    send(FriendDetailsRequest{target, playerDbId});
}

void CNetTransForCommunityServer::Msg_CTOS_SO_Equip_On(int32_t slot, EquipSource source, int32_t bagIndex) {
    // Slot, source and bag index sit in a nested part of the message, and Msg_CTOS_SO_Equip_Off()
    // fills its own in the same order.
    send(EquipOnRequest{{slot, source, bagIndex}});
}

void CNetTransForCommunityServer::Msg_CTOS_SO_Equip_Off(int32_t slot, EquipSource source, int32_t bagIndex) {
    send(EquipOffRequest{{slot, source, bagIndex}});
}

void CNetTransForCommunityServer::Msg_CTOS_PetEquipOn(int32_t petDbId, int32_t slot, int32_t bagIndex,
                                                      EquipSource source) {
    // For a pet the bag index comes before the source, the reverse of the player's own equip
    // request.
    send(PetEquipOnRequest{petDbId, slot, bagIndex, source});
}

void CNetTransForCommunityServer::Msg_CTOS_PetEquipOff(int32_t petDbId, int32_t slot, int32_t bagIndex) {
    send(PetEquipOffRequest{petDbId, slot, bagIndex});
}

void CNetTransForCommunityServer::Msg_CTOS_So_Pet_Adopt(int32_t libId, PetAdoptMode mode) {
    send(PetAdoptRequest{libId, mode});
}

void CNetTransForCommunityServer::Msg_CTOS_Battle_Lingup(const std::array<int32_t, 9>& lineup) {
    // The line-up goes out whole, with nine entries, so a change to one seat still needs the other
    // eight filled in.
    send(BattleLineupRequest{lineup});
}

void CNetTransForCommunityServer::Msg_CTOS_Open_Battle_Lingup(LineupOp op, uint16_t seat) {
    send(OperateLineupRequest{op, seat});
}

void CNetTransForCommunityServer::Msg_CTOS_Train_Attribute(int32_t type, bool force, int32_t dbId) {
    send(TrainAttributeRequest{type, force, dbId});
}

void CNetTransForCommunityServer::Msg_CTOS_Train_Attribute_Save_New_Value(int32_t dbId) {
    // Keeping a training result is a request of its own. It names only the character and carries
    // no values, so the server has to know the result from the training before.
    send(SaveNewAttributeRequest{dbId});
}

void CNetTransForCommunityServer::Msg_CTOS_Dan_Yao_Item_Brew(int32_t dbId, int32_t type, int32_t level, uint32_t count,
                                                             bool goldForMaterials) {
    send(ItemBrewRequest{dbId, type, level, count, goldForMaterials});
}

void CNetTransForCommunityServer::Msg_CTOS_Xian_Jue_All_Request(HoroscopeOp op, int32_t first, int32_t second,
                                                                int32_t third) {
    // The three numbers are sent for each `op`, and nothing here checks or interprets them.
    send(HoroscopeRequest{op, first, second, third});
}

void CNetTransForCommunityServer::Msg_CTOS_TalismanOP(TalismanOp op, int32_t from, int32_t to) {
    send(TalismanOpRequest{op, from, to});
}

} // namespace game
