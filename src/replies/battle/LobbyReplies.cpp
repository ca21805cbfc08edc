// The battle-room lobby's replies, which lead from the chapter map to an instance server.
#include "app/Notify.h"
#include "features/battle/BattleController.h"
#include "net/NetWorkGloble.h"
#include "protocol/battle/LobbyMessages.h"
#include "replies/Refusals.h"
#include "replies/ReplyTable.h"

namespace game {
namespace {

using namespace protocol;

// Opens the chapter map's lock again and keeps the lobby connection, so the player can choose
// another dungeon over it. refuseAndClose is for failures after which that connection is of no
// more use.
void refuse(TextKey reason) {
    NetHubMsgToast::showFailure(reason);
    post(notify::kChangeSandTableLock, IntPayload(1));
}

void refuseAndClose(TextKey reason) {
    battleController().campaign.closeBRLServer();
    refuse(reason);
}

void Msg_STOC_AddConnectReturn(const LobbyConnectReply& reply) {
    if (reply.result == kSuccess)
        post(notify::kSandTableEnterRoom, IntPayload(reply.highestOpenMap));
    else
        refuseAndClose(reply.result == LobbyConnectReply::kMapClosed ? "battleMapIsClose"_key : kUnknownRefusal);
}

// Only a level that is too low is acted on. Nothing is done for success because
// Msg_STOC_EnterRoomResult carries the entry further.
void Msg_STOC_CreateRoomResult(const LobbyCreateRoomReply& reply) {
    if (reply.result == LobbyCreateRoomReply::kLevelTooLow)
        refuse("commonMessageLevelIsNotEnough"_key);
}

void Msg_STOC_EnterRoomResult(const LobbyEnterRoomReply& reply) {
    // The order matters: the connection is tried only after a success, as the address and the
    // hand-over data are used then. A connection that can't be started ends like a refusal, which
    // also frees the map.
    if (reply.result != kSuccess ||
        !CNetWorkGloble::sharedNetWork().instance.BuildAndConnect(reply.instanceServer, reply.handOver))
        refuseAndClose(kUnknownRefusal);
}

} // namespace

void addLobbyReplies(ReplyTables& tables) {
    tables.lobby.add(Msg_STOC_AddConnectReturn);
    tables.lobby.add(Msg_STOC_CreateRoomResult);
    tables.lobby.add(Msg_STOC_EnterRoomResult);
    tables.lobby.ignore<LobbyReEnterReply>();
}

} // namespace game
