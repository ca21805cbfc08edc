/*
 * Runs the connections through their life: tick() lets each one work once per frame and then adds
 * up the time to the next keep-alive, BackPing() sends keep-alives without frames, and clearAll()
 * takes everything down at logout.
 */
#include "net/NetWorkGloble.h"

#include "app/config/GlobalOnlineData.h"
#include "engine/base/Log.h"
#include "net/time/GameClock.h"

namespace game {
namespace {

constexpr float kKeepAliveSeconds = 30;
constexpr uint32_t kBackgroundKeepAliveSeconds = 180;

} // namespace

CNetWorkGloble& CNetWorkGloble::sharedNetWork() {
    static CNetWorkGloble network;
    return network;
}

bool CNetWorkGloble::BuildNetTransForCommunity() {
    // A drop during the logon brings no reconnect dialog, so nothing else would ever release the dead connection.
    if (community.isLost() && !CGameClock::sharedGameClock().isSynchronised())
        community.Release();
    if (community.Build())
        return true;
    logLine("pMainApp->m_bNeedReconnection = TRUE;");
    return false;
}

CNetTransForCommunityServer* CNetWorkGloble::connectedCommunity() {
    // A connection that is already up or on its way is reused; only otherwise is a new one built.
    // Callers must check for null.
    if (community.IsConnecting() || BuildNetTransForCommunity())
        return &community;
    logLine("BuildNetTransForCommunity Failed!!!!!!");
    return nullptr;
}

void CNetWorkGloble::tick(float dt) {
    for (ServerConnection* connection : connections())
        connection->Tick();

    m_sinceKeepAlive += dt;
    // The exchange reads the elapsed time and restarts the count in one step. Fractions are cut
    // off, and a long gap sends one keep-alive, not several: 95.4 seconds are reported as 95.
    if (m_sinceKeepAlive >= kKeepAliveSeconds)
        sendKeepAlives(static_cast<uint32_t>(std::exchange(m_sinceKeepAlive, 0)));
}

void CNetWorkGloble::BackPing() {
    logLine("==CNetWorkGloble::BackPing==");
    sendKeepAlives(kBackgroundKeepAliveSeconds);
    CGameClock::sharedGameClock().advance();
}

// Only community and chat are told the seconds; the battle connections send a bare ping, and
// chatCenter gets none.
void CNetWorkGloble::sendKeepAlives(uint32_t seconds) {
    if (community.IsConnecting())
        community.Msg_CTOS_PingTest(seconds);
    if (chat.IsConnecting())
        chat.Msg_CTOS_PingTest(seconds);
    if (instance.IsConnecting())
        instance.Msg_CTOS_Ping();
    if (lobby.IsConnecting())
        lobby.Msg_CTOS_Ping();
    if (arena.IsConnecting())
        arena.Msg_CTOS_Ping();
}

void CNetWorkGloble::clearAll() {
    releaseAll();
    // The reset is optional, and calling an empty std::function would throw.
    if (m_logoutReset)
        m_logoutReset();
    CGameClock::sharedGameClock().Clear();
    inBackground = false;
    accountError = false;
    GlobalOnlineData::GetInstance().dailyAnnouncementShown = false;
}

void CNetWorkGloble::releaseAll() {
    for (ServerConnection* connection : connections())
        connection->Release();
}

} // namespace game
