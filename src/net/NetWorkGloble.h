// The owner of the six server connections: dispatches their replies each frame and keeps them alive.
#pragma once

#include "engine/scene/FrameHook.h"
#include "net/servers/BattleServers.h"
#include "net/servers/ChatServers.h"
#include "net/servers/CommunityServer.h"

namespace game {

/// Used on the GL thread, except where an operation says otherwise.
class CNetWorkGloble final : public FrameHook {
public:
    static CNetWorkGloble& sharedNetWork();

    CNetTransForCommunityServer community;
    CChatCenterTransForChatServer chatCenter;
    CNetTransForChatServer chat;
    CNetTransForBRLServer lobby;
    CNetTransForInstantServer instance;
    CNetTransForArenaServer arena;

    /// Raised by the application while it is in the background, where no connection dialog is shown.
    std::atomic<bool> inBackground = false;
    /// Raised, on any thread, when the channel's login gives an account name that is refused.
    std::atomic<bool> accountError = false;

    /// In the order of dispatch.
    std::array<ServerConnection*, 6> connections() {
        return {&community, &chatCenter, &chat, &lobby, &instance, &arena};
    }

    /// Opens the community connection. There is no reconnecting in the middle of a game: once the player has entered,
    /// this fails until clearAll().
    bool BuildNetTransForCommunity();
    /// Opens the community connection when it is down; null when that fails.
    CNetTransForCommunityServer* connectedCommunity();
    /// True once the community connection has dropped and its last replies have been dispatched, until it is released.
    bool isConnectionLost() const { return community.isLost(); }

    void tick(float dt) override;
    /// The keep-alive while frames are not running. The host may call it on any thread.
    void BackPing();

    /// `reset` clears what the later layers know of the account; clearAll() calls it with the connections released.
    void setLogoutReset(std::function<void()> reset) { m_logoutReset = std::move(reset); }
    /// The logout reset.
    void clearAll();
    /// Ends every connection and its threads.
    void releaseAll();

private:
    void sendKeepAlives(uint32_t seconds);

    float m_sinceKeepAlive = 0;
    std::function<void()> m_logoutReset;
};

} // namespace game
