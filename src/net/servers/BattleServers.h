// The short-lived connections of the battle screens: the lobby, the instance server that it hands out, and the arena.
#pragma once

#include "net/servers/ServerConnection.h"
#include "protocol/records/HandOver.h"

namespace protocol {
enum class EnemyKind : uint32_t;
enum class RankKind : int32_t;
} // namespace protocol

namespace game {

class CNetTransForBRLServer : public ServerConnection {
public:
    CNetTransForBRLServer() : ServerConnection("Connect failed") {}

    /// Replaces any earlier connection, and logs in.
    bool BuildAndConnect(int32_t playerId, int32_t sceneId);

    void Msg_CTOS_Ping();
    /// The hero dungeon is map -1.
    void Msg_CTOS_CreateRoom(int32_t playerId, int32_t sceneId, int32_t mapId);

private:
    void Msg_CTOS_AddConnect(int32_t playerId, int32_t sceneId);
};

class CNetTransForInstantServer : public ServerConnection {
public:
    CNetTransForInstantServer()
        : ServerConnection("Connect InstantServer failed",
                           "InstantServer OnSendMsg But pConnect->IsConnected()=FALSE ") {}

    /// Replaces any earlier connection, and logs in. `handOver` is kept for Msg_CTOS_EnterInstantServer().
    bool BuildAndConnect(const protocol::NextServer& address, const protocol::InstanceHandOver& handOver);

    void Msg_CTOS_Ping();
    void Msg_CTOS_EnterInstantServer();
    void Msg_CTOS_PlayerEnterRoom();
    void Msg_CTOS_ExitInstantServer(uint32_t value);
    void Msg_CTOS_MakeBattleInfo(protocol::EnemyKind kind, int32_t enemyId);
    void Msg_CTOS_ResetHero();

private:
    void Msg_CTOS_AddConnect();

    protocol::InstanceHandOver m_handOver;
};

class CNetTransForArenaServer : public ServerConnection {
public:
    CNetTransForArenaServer() : ServerConnection("Connect InstantServer failed") {}

    /// False also when already built.
    bool Build();

    void Msg_CTOS_Ping();
    /// `first` is for a connection that was built just now; only then is the nickname sent.
    void Msg_CTOS_Arena_GetOpp(bool first, int32_t playerId, const std::string& nickname);
    void Msg_CTOS_Rank(int32_t playerId, protocol::RankKind kind);
};

} // namespace game
