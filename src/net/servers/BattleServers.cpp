/*
 * Opens the battle connections and turns each Msg_CTOS_ call into one typed message for send().
 * Requests that log in, enter or create a room are followed by awaitReply(); pings, the exit,
 * stage battles and the arena requests are not. The lobby and the instance server log in as part
 * of connecting, whereas the arena only connects.
 */
#include "net/servers/BattleServers.h"

#include "engine/base/Log.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/battle/InstanceMessages.h"
#include "protocol/battle/LobbyMessages.h"

namespace game {

using namespace protocol;

bool CNetTransForBRLServer::BuildAndConnect(int32_t playerId, int32_t sceneId) {
    if (isBuilt())
        logLine("CNetTransForBRLServer::Build But m_Build Is True");
    // Release() comes first because connect() does not succeed on a connection that is still
    // built. The earlier connection is therefore gone even when this returns false.
    Release();
    if (!connect(&ServerConfig::battleRoom))
        return false;
    Msg_CTOS_AddConnect(playerId, sceneId);
    return true;
}

void CNetTransForBRLServer::Msg_CTOS_AddConnect(int32_t playerId, int32_t sceneId) {
    send(LobbyConnectRequest{playerId, sceneId});
    awaitReply();
}

void CNetTransForBRLServer::Msg_CTOS_Ping() {
    send(LobbyPingRequest{});
}

void CNetTransForBRLServer::Msg_CTOS_CreateRoom(int32_t playerId, int32_t sceneId, int32_t mapId) {
    send(LobbyCreateRoomRequest{playerId, sceneId, mapId});
    awaitReply();
}

bool CNetTransForInstantServer::BuildAndConnect(const NextServer& address, const InstanceHandOver& handOver) {
    if (isBuilt())
        logLine("CNetTransForInstantServer::Build But m_Build Is True");
    Release();
    // The address comes from the caller, not from ServerConfig as for the lobby and the arena.
    if (!connect({address.host, address.port})) {
        logLine("BuildAndConnect faile!!!ServerIP==%s;dwPort==%u", address.host.c_str(),
                static_cast<unsigned>(address.port));
        return false;
    }
    // Stored only after a successful connect and before the login is sent, so it is in place by
    // the time Msg_CTOS_EnterInstantServer() is called.
    m_handOver = handOver;
    Msg_CTOS_AddConnect();
    return true;
}

void CNetTransForInstantServer::Msg_CTOS_AddConnect() {
    send(InstanceConnectRequest{});
    awaitReply();
}

void CNetTransForInstantServer::Msg_CTOS_Ping() {
    send(InstancePingRequest{});
}

// Sends the hand-over of the latest successful BuildAndConnect(), so that call has to come first.
void CNetTransForInstantServer::Msg_CTOS_EnterInstantServer() {
    send(InstanceEnterRequest{m_handOver});
    awaitReply();
}

void CNetTransForInstantServer::Msg_CTOS_PlayerEnterRoom() {
    send(InstanceEnterRoomRequest{});
    awaitReply();
}

void CNetTransForInstantServer::Msg_CTOS_ExitInstantServer(uint32_t value) {
    send(InstanceExitRequest{value});
}

void CNetTransForInstantServer::Msg_CTOS_MakeBattleInfo(EnemyKind kind, int32_t enemyId) {
    send(StageBattleRequest{kind, enemyId});
}

void CNetTransForInstantServer::Msg_CTOS_ResetHero() {
    send(ResetHeroRequest{});
}

// Nothing is released here: a caller that wants a fresh connection has to call Release() before.
bool CNetTransForArenaServer::Build() {
    return connect(&ServerConfig::arena);
}

void CNetTransForArenaServer::Msg_CTOS_Ping() {
    send(ArenaPingRequest{});
}

void CNetTransForArenaServer::Msg_CTOS_Arena_GetOpp(bool first, int32_t playerId, const std::string& nickname) {
    if (first)
        send(ArenaFirstOpponentsRequest{playerId, nickname});
    else
        send(ArenaOpponentsRequest{playerId});
}

void CNetTransForArenaServer::Msg_CTOS_Rank(int32_t playerId, RankKind kind) {
    send(RankRequest{playerId, kind});
}

} // namespace game
