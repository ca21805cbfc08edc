/*
 * Runs the game's server connections against loopback peers, one for each server. The fixture
 * lists the peers' ports in a configuration file, and enterGame() opens the community connection
 * and sets the clock, whose time closes each message sent. Replies queue up until network.tick()
 * dispatches them to the handler that fills heard. Most tests turn on that gap between a message's
 * arrival and its dispatch.
 */
#include "net/NetWorkGloble.h"

#include "engine/io/Files.h"
#include "net/time/GameClock.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/LoopbackPeer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace std::chrono_literals;
using protocol::Body;
using protocol::MessageId;
using support::eventually;
using support::LoopbackPeer;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a body of 32-bit values; the first one is the message id.
Body words(std::initializer_list<uint32_t> values) {
    Body body;
    for (const uint32_t value : values)
        protocol::append(body, value);
    return body;
}

class Network : public testing::Test {
protected:
    static constexpr uint32_t kDate = 20140105, kTime = 80309;

    Network() {
        Files::setAssetRoot(folder.path());
        // This host name is expected later in the chat centre's opening text, although the peer's
        // real address is the loopback one.
        folder.write("base/data/client_settings.xml", "<settings><setting probe_host='gate.example'/></settings>");
        listServer(communityPeer.port());
        for (ServerConnection* connection : network.connections())
            connection->setReplyHandler([this](MessageId id, protocol::BodyView) {
                // Recorded before onReply runs, so a message whose handler drops the connection
                // still counts as heard.
                heard.push_back(id);
                onReply(id);
            });
    }
    // The clock is shared by the process; left synchronised, it would refuse the next test's
    // server time.
    ~Network() override { clock.Clear(); }

    void listServer(int communityPort) {
        const auto address = [](const std::string& prefix, int port) {
            return " " + prefix + "IP='127.0.0.1' " + prefix + "Port='" + std::to_string(port) + "'";
        };
        folder.write("base/data/server_config.xml", "<servers><server ID='3' State='0' resIp='unused'" +
                                                        address("", 1) + address("SocialServer", communityPort) +
                                                        address("ChatServer", chatCenterPeer.port()) +
                                                        address("BRLServer", lobbyPeer.port()) +
                                                        address("ArenaServer", arenaPeer.port()) + "/></servers>");
        // Cleared first, so that a test can list the server again with another port.
        NetConfig::getInstance().clearServerConfig();
        NetConfig::getInstance().loadDefaultServerConfig();
        ServerConnection::chooseServer(3);
    }

    void enterGame() {
        ASSERT_TRUE(network.BuildNetTransForCommunity());
        // The clock is never ticked by the fixture, so messages keep this date and time unless a
        // test moves it.
        clock.SetServerTime({kDate, kTime});
    }

    void buildTheOthers() {
        ASSERT_TRUE(network.chatCenter.Build());
        ASSERT_TRUE(network.chat.Build({LoopbackPeer::kHost, chatPeer.port()}));
        ASSERT_TRUE(network.lobby.BuildAndConnect(7, 1));
        ASSERT_TRUE(network.instance.BuildAndConnect({LoopbackPeer::kHost, instancePeer.port()}, {}));
        ASSERT_TRUE(network.arena.Build());
    }

    /// Once the client has seen the close, it holds all that came before.
    static void sendAndHangUp(LoopbackPeer& peer, ServerConnection& connection, std::vector<MessageId> ids) {
        for (const MessageId id : ids)
            peer.send(words({id}));
        peer.hangUp();
        // Waits for the client to notice the close, so the messages are queued but not yet
        // dispatched.
        ASSERT_TRUE(eventually([&] { return !connection.IsConnecting(); }));
    }

    support::LogCapture log;
    support::TempDir folder;
    SteppedClock time;
    CGameClock& clock = CGameClock::sharedGameClock();
    LoopbackPeer communityPeer, chatCenterPeer, chatPeer, lobbyPeer, instancePeer, arenaPeer;
    CNetWorkGloble network;
    std::vector<MessageId> heard;
    std::function<void(MessageId)> onReply = [](MessageId) {};
};

TEST_F(Network, OneFrameDispatchesAllThatHasArrivedServerByServer) {
    enterGame();
    buildTheOthers();
    // Sent in the reverse of the expected order, so that 1 to 8 can only come from the order of
    // the servers and not from the order of arrival.
    sendAndHangUp(arenaPeer, network.arena, {8});
    sendAndHangUp(instancePeer, network.instance, {7});
    sendAndHangUp(lobbyPeer, network.lobby, {6});
    sendAndHangUp(chatPeer, network.chat, {5});
    sendAndHangUp(chatCenterPeer, network.chatCenter, {4});
    sendAndHangUp(communityPeer, network.community, {1, 2, 3});
    network.tick(0);
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(Network, ALossIsReportedOnlyAfterTheLastRepliesAndLastsUntilTheLogout) {
    enterGame();
    sendAndHangUp(communityPeer, network.community, {910007});
    // The connection is already closed, but the loss is recorded only by a tick, after the reply
    // still in the queue has been dispatched.
    EXPECT_FALSE(network.isConnectionLost());

    network.tick(0);
    EXPECT_THAT(heard, ElementsAre(910007));
    EXPECT_TRUE(network.isConnectionLost());
    EXPECT_FALSE(network.BuildNetTransForCommunity());

    // Sent while the connection is lost. The next login receives ping 2 first, which shows that
    // ping 1 was not kept for it.
    network.community.Msg_CTOS_PingTest(1);
    network.clearAll();
    EXPECT_FALSE(network.isConnectionLost());
    enterGame();
    network.community.Msg_CTOS_PingTest(2);
    EXPECT_EQ(communityPeer.receive(), words({910004, 2, kDate, kTime}));
}

TEST_F(Network, AConnectionThatDroppedDuringTheLogonCanBeOpenedAgain) {
    ASSERT_TRUE(network.BuildNetTransForCommunity());
    // Neither a server time nor a tick has come yet, so no loss is recorded and a new build is
    // accepted.
    sendAndHangUp(communityPeer, network.community, {});
    EXPECT_TRUE(network.BuildNetTransForCommunity());
}

TEST_F(Network, AHandlerMayReleaseAndRebuildTheConnectionThatItIsCalledFrom) {
    enterGame();
    onReply = [&](MessageId id) {
        if (id != 2)
            return;
        // Message 3 is still queued when 2 is handled and goes with the released connection.
        // Message 4 arrives over the rebuilt one.
        network.community.Release();
        EXPECT_TRUE(network.BuildNetTransForCommunity());
    };
    sendAndHangUp(communityPeer, network.community, {1, 2, 3});
    network.tick(0);
    sendAndHangUp(communityPeer, network.community, {4});
    network.tick(0);
    EXPECT_THAT(heard, ElementsAre(1, 2, 4));
}

TEST_F(Network, TheLogoutReleasesEverythingAndLateRepliesNeverReachTheNextLogin) {
    enterGame();
    buildTheOthers();
    // Still queued when the logout comes, so it must be dropped with the connection.
    sendAndHangUp(communityPeer, network.community, {1});
    network.inBackground = network.accountError = true;
    int resets = 0;
    // The reset runs after the connections are released, and may rely on finding them all closed.
    network.setLogoutReset([&] {
        ++resets;
        for (const ServerConnection* connection : network.connections())
            EXPECT_FALSE(connection->isBuilt() || connection->IsConnecting());
    });

    network.clearAll();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(clock.isSynchronised() || network.inBackground || network.accountError);
    // Plays a reply that arrives after the release; like the queued one, it must not be heard
    // after the next login.
    network.community.OnReceiveMsg(words({2}));
    enterGame();
    network.tick(0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Network, EveryServerButTheChatCentreGetsAKeepAliveEachThirtySeconds) {
    enterGame();
    buildTheOthers();
    // Takes the opening messages off the peers, so that the keep-alives are next to be received.
    EXPECT_EQ(lobbyPeer.receive(), words({970002, 7, 1, kDate, kTime}));
    EXPECT_EQ(instancePeer.receive(), words({80002, kDate, kTime}));

    // 29.5 + 0.5 reaches 30 and sends the first round; the count restarts, and 29 + 2.75 gives
    // 31.75, sent as 31 because the fraction is cut.
    for (const float dt : {29.5f, 0.5f, 29.f, 2.75f})
        network.tick(dt);
    for (const uint32_t seconds : {30, 31}) {
        EXPECT_EQ(communityPeer.receive(), words({910004, seconds, kDate, kTime}));
        EXPECT_EQ(chatPeer.receive(), words({600004, seconds, kDate, kTime}));
        EXPECT_EQ(instancePeer.receive(), words({80004, kDate, kTime}));
        EXPECT_EQ(lobbyPeer.receive(), words({970004, 0, kDate, kTime}));
        EXPECT_EQ(arenaPeer.receive(), words({82004, 0, kDate, kTime}));
    }
    network.chatCenter.Msg_CTOS_AddConnect(7);
    // This is the first message the chat centre receives, which proves that neither round reached
    // it.
    EXPECT_EQ(chatCenterPeer.receive(), words({620002, 7, kDate, kTime}));
    EXPECT_THAT(chatCenterPeer.transcript(), testing::HasSubstr("Host:gate.example:8005"));
}

TEST_F(Network, TheBackgroundPingOnlyPingsAndAdvancesTheCalendar) {
    enterGame();
    ASSERT_TRUE(network.arena.Build());
    sendAndHangUp(arenaPeer, network.arena, {1});
    time.advance(40s);
    // Called from another thread and joined, so its work is finished before the checks.
    std::jthread([&] { network.BackPing(); }).join();

    // The ping carries a fixed 180, not the 40 s that passed, and is stamped before the calendar
    // moves. 08:03:09 plus 40 s stays within the minute, so kTime + 40 is a valid time below.
    EXPECT_EQ(communityPeer.receive(), words({910004, 180, kDate, kTime}));
    EXPECT_EQ(clock.timeInfo().time, kTime + 40);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Network, TheBackgroundPingMayOverlapLoginsAndLogouts) {
    // The thread is stopped and joined when this object leaves the scope, before the fixture's
    // members are destroyed.
    const std::jthread host([&](std::stop_token stop) {
        while (!stop.stop_requested())
            network.BackPing();
    });
    for (int i = 0; i < 50; ++i) {
        enterGame();
        clock.tick(0);
        network.tick(30);
        // Either the background ping or the one forced by tick(30) may come first; both have this
        // id.
        ASSERT_EQ(protocol::messageId(communityPeer.receive().value()), 910004u);
        network.clearAll();
        communityPeer.hangUp();
    }
}

TEST_F(Network, ABuiltConnectionIsKeptByTheCommunityAndReplacedByTheLobby) {
    enterGame();
    // The second build is refused, but the open connection still works, as the ping shows.
    EXPECT_FALSE(network.BuildNetTransForCommunity());
    network.community.Msg_CTOS_PingTest(1);
    EXPECT_EQ(communityPeer.receive(), words({910004, 1, kDate, kTime}));

    ASSERT_TRUE(network.lobby.BuildAndConnect(7, 1));
    EXPECT_EQ(lobbyPeer.receive(), words({970002, 7, 1, kDate, kTime}));
    ASSERT_TRUE(network.lobby.BuildAndConnect(7, 2));
    // The peer is still serving the first connection, which has nothing more to say. After hanging
    // up it takes the second, whose message ends in 2.
    EXPECT_EQ(lobbyPeer.receive(), std::nullopt);
    lobbyPeer.hangUp();
    EXPECT_EQ(lobbyPeer.receive(), words({970002, 7, 2, kDate, kTime}));
}

TEST_F(Network, NothingIsBuiltWithoutAnEntryAPortOrAListener) {
    const auto failsWith = [&](const char* line) {
        EXPECT_FALSE(network.BuildNetTransForCommunity());
        EXPECT_FALSE(network.community.isBuilt());
        EXPECT_THAT(log.lines(), testing::Contains(line));
    };
    listServer(-1);
    failsWith("LoginServerPort == ULONG_MAX");
    // The temporary peer is gone when this statement ends, which leaves a port that nobody listens
    // on.
    listServer(LoopbackPeer().port());
    failsWith("Connect failed");
    // Only server 3 is listed, so 4 has no entry.
    ServerConnection::chooseServer(4);
    failsWith("!m_ClientCfg");
}

} // namespace
} // namespace game
