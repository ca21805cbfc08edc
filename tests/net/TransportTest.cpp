/*
 * Runs the client's connection code against a peer on the loopback interface and checks what
 * reaches each end, also when one side closes early. The fixture connects the client with build(),
 * and the tests drive the peer by hand, with raw bytes where a frame has to be split or malformed.
 * Received bodies turn up in a queue at their own pace, so the tests wait through holds() or
 * drops() before they empty it with takeAll(). The look-up tests replace a static resolver hook
 * and reset it before they end.
 */
#include "net/transport/NetClient.h"
#include "support/LogCapture.h"
#include "support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <filesystem>
#include <future>

namespace game {
namespace {

using namespace std::chrono_literals;
using support::eventually;
using support::LoopbackPeer;
using testing::Contains;
using testing::HasSubstr;
using Body = std::vector<uint8_t>;

// The low byte goes everywhere and the high byte to index 1, so numbers up to 65535 stay distinct:
// 300 gives 44, 1, 44, 44. The size must be at least 2, because index 1 is written without a
// check.
Body numbered(int number, size_t size = 4) {
    Body body(size, static_cast<uint8_t>(number));
    body[1] = static_cast<uint8_t>(number >> 8);
    return body;
}

// A frame is 8 bytes longer than its body, so bodies of 4, 506 and 4 bytes make a stream of 12 +
// 514 + 12 = 538 bytes.
Body framed(const std::vector<Body>& bodies) {
    Body stream;
    for (const Body& body : bodies)
        EXPECT_TRUE(protocol::appendFrame(stream, body));
    return stream;
}

// While /proc/self/fd is listed, the iterator's own descriptor is among the entries. It is in both
// counts that a test compares, so it cancels out.
auto countEntries(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

class Transport : public testing::Test {
protected:
    bool build() { return client.Build({LoopbackPeer::kHost, peer.port()}, "gate.example"); }
    bool drops() {
        return eventually([&] { return !client.IsConnected(); });
    }
    bool holds(size_t count) {
        return eventually([&] { return client.GetRecvChainSize() == count; });
    }
    // Does not wait for more, so a caller first has to know that everything has arrived.
    std::vector<Body> takeAll() {
        std::vector<Body> bodies;
        while (auto body = client.GetRecvItem())
            bodies.push_back(*body);
        return bodies;
    }

    // Members are destroyed in reverse order, so the client goes first, while the peer and the log
    // still exist.
    support::LogCapture log;
    LoopbackPeer peer;
    CNetClient client;
};

TEST_F(Transport, TheWholeOpeningTextPrecedesTheFirstFrame) {
    const std::string host(100, 'h');
    ASSERT_TRUE(client.Build({"localhost", peer.port()}, host));
    client.send(Body{0x41});
    peer.receive();
    // The length of 9 is given because the second byte is zero, where a plain C string would end.
    EXPECT_EQ(peer.transcript(), "GET / HTTP/1.1\r\nHost:" + host + ":8005\r\n\r\n" +
                                     std::string("\x09\x00\xF1\xF6\xF1\xF6\xF6\xF6\xB5", 9));
}

TEST_F(Transport, FramesArriveWholeWhetherSplitAtAnyByteOrMerged) {
    ASSERT_TRUE(build());
    const std::vector bodies{numbered(1), numbered(2, 506), numbered(3)};
    const Body stream = framed(bodies);
    const size_t firstFrameSize = framed({bodies[0]}).size();
    // Starting after the first 12 bytes leaves a whole frame in the first part, whose arrival can
    // be waited for. The split then moves on byte by byte up to 537, through headers and bodies as
    // well as between frames.
    for (size_t split = firstFrameSize; split < stream.size(); ++split) {
        // The arrival of the first frame shows that the client has read the part before the split.
        peer.sendRaw(std::span(stream).first(split));
        ASSERT_TRUE(eventually([&] { return client.GetRecvChainSize() > 0; }));
        peer.sendRaw(std::span(stream).subspan(split));
        ASSERT_TRUE(holds(bodies.size()));
        ASSERT_EQ(takeAll(), bodies) << "split at " << split;
    }
}

TEST_F(Transport, ABadFrameClosesTheConnectionAndNothingFromItOnIsDelivered) {
    // The first two bytes are the frame's length, low byte first and counting themselves: {3, 2}
    // is 3 + 2 * 256 = 515, one more than the 514 of a full body of 506. In the entries about
    // packs this length equals the number of bytes listed, so the frame is complete.
    const std::map<std::string, Body> badFrames{
        {"length 2", {2, 0}},
        {"length 515", {3, 2}},
        {"pack of 3", {7, 0, 0xF5, 0xF8, 0xF5, 0xF8, 0xF8}},
        {"pack longer than its frame", {8, 0, 0xF2, 0xF7, 0xF2, 0xF7, 0xF7, 0xF7}},
        {"pack shorter than its frame", {9, 0, 0xF2, 0xF6, 0xF2, 0xF6, 0xF6, 0xF6, 0}},
        {"second pack length differs", {9, 0, 0xF1, 0xF6, 0xF2, 0xF6, 0xF6, 0xF6, 0}},
        {"first pack length differs", {9, 0, 0xF2, 0xF6, 0xF1, 0xF6, 0xF6, 0xF6, 0}},
    };
    for (const auto& [name, bad] : badFrames) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(build());
        // The bad frame stands between two good ones. The first must still be delivered, the
        // second must not, since nothing after a bad frame shows reliably where the next one
        // starts.
        Body stream = framed({numbered(1)});
        stream.insert(stream.end(), bad.begin(), bad.end());
        ASSERT_TRUE(protocol::appendFrame(stream, numbered(2)));
        peer.sendRaw(stream);

        ASSERT_TRUE(drops());
        EXPECT_EQ(takeAll(), std::vector<Body>{numbered(1)});
        EXPECT_EQ(peer.receive(), std::nullopt);
        peer.hangUp();
    }
}

TEST_F(Transport, EveryFrameLeavesWithoutALaterOneToPushIt) {
    ASSERT_TRUE(build());
    for (int i = 0; i < 3000; ++i) {
        // Each frame is awaited before the next is sent, so no later one can carry it along.
        client.send(numbered(i));
        ASSERT_EQ(peer.receive(), numbered(i));
    }
}

TEST_F(Transport, ABurstKeepsItsOrderAndLosesOnlyAnOversizedBody) {
    ASSERT_TRUE(build());
    EXPECT_FALSE(client.send(Body(507)));
    // Sizes run from 2 to 506 and start over: i = 504 gives 506, i = 505 gives 2. Reading starts
    // only after all the sends, so the order has to survive queueing.
    for (int i = 0; i < 5000; ++i)
        client.send(numbered(i, 2 + i % 505));
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(peer.receive(), numbered(i, 2 + i % 505));
    EXPECT_THAT(log.lines(), Contains("nSize < 0 || nSize > MAX_MPACK_DATA_SIZE 507"));
}

TEST_F(Transport, QueuedFramesLeaveInBatchesOfWholeFrames) {
    // This kind of socket keeps the bounds of each write.
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
    const Socket far(ends[1]);
    CConnection connection;
    connection.Init(Socket(ends[0]));
    // All ten are queued before the sender starts, which makes the batches predictable. A body of
    // 292 gives a frame of 300, so the first write holds six frames (1800 bytes) and the second
    // the other four (1200).
    for (int i = 0; i < 10; ++i)
        connection.PushToSend(Body(292));

    // The thread is joined when the scope ends, so SendToConnection() has to return by then. That
    // is why DisConnected() is called before the end.
    const std::jthread sender([&] { connection.SendToConnection(); });
    Body buffer(4096);
    EXPECT_EQ(far.receive(buffer).size(), 1800u);
    EXPECT_EQ(far.receive(buffer).size(), 1200u);
    connection.DisConnected();
}

TEST_F(Transport, WritingToAPeerThatClosedAtOnceOnlyDropsTheConnection) {
    for (int round = 0; round < 50; ++round) {
        ASSERT_TRUE(build());
        peer.hangUp();
        // The first sends may still succeed, because the peer's close takes a moment to show, so
        // sending is repeated until it fails.
        ASSERT_TRUE(eventually([&] { return !client.send(numbered(round)); }));
        EXPECT_FALSE(client.IsConnected());
    }
}

TEST_F(Transport, AWriteOnAClosedSocketFailsWithoutASignal) {
    const Socket socket = Socket::connect({LoopbackPeer::kHost, peer.port()}, CNetClient::kConnectTimeout);
    ASSERT_TRUE(socket);
    socket.shutDown();
    // Writing after a shutdown raises SIGPIPE by default, which would end the whole test program,
    // so merely getting a result back is part of the check.
    EXPECT_FALSE(socket.sendAll(numbered(1)));
}

TEST_F(Transport, APeerThatNeverReadsBlocksNeitherSendingNorReleasing) {
    ASSERT_TRUE(build());
    // Far more than the kernel's buffers hold.
    const Body body(506);
    // These frames come to 30000 * 514 bytes, about 15 MB, and send() has to accept them all
    // although nobody reads.
    for (int i = 0; i < 30000; ++i)
        ASSERT_TRUE(client.send(body));
    client.Destroy();
    peer.hangUp();

    ASSERT_TRUE(build());
    client.send(numbered(1));
    EXPECT_EQ(peer.receive(), numbered(1));
}

TEST_F(Transport, WhatArrivedBeforeAReleaseNeverReachesTheNextConnection) {
    ASSERT_TRUE(build());
    peer.send(numbered(1));
    // Announces a frame of 12 bytes but delivers 3. If they were kept across the release, the next
    // connection's first bytes would be taken for the rest of this frame.
    peer.sendRaw(Body{12, 0, 1});
    ASSERT_TRUE(holds(1));
    client.Destroy();
    peer.hangUp();

    ASSERT_TRUE(build());
    peer.send(numbered(2));
    peer.hangUp();
    ASSERT_TRUE(drops());
    EXPECT_EQ(takeAll(), std::vector<Body>{numbered(2)});
}

TEST_F(Transport, AThousandConnectionsLeaveNoDescriptorAndNoThread) {
    // A sanitizer starts a thread of its own along with the first of ours.
    ASSERT_TRUE(build());
    peer.hangUp();
    // Threads are counted before the release, as an upper limit. Descriptors are counted after it,
    // because they must return to exactly that number.
    const auto threadsAtMost = countEntries("/proc/self/task");
    client.Destroy();
    const auto descriptors = countEntries("/proc/self/fd");

    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(build());
        client.send(numbered(i));
        // Even rounds let the peer close first, odd rounds the client, so both orders are covered.
        if (i % 2 == 0)
            peer.hangUp();
        client.Destroy();
        if (i % 2 != 0)
            peer.hangUp();
    }
    EXPECT_EQ(countEntries("/proc/self/fd"), descriptors);
    EXPECT_TRUE(eventually([&] { return countEntries("/proc/self/task") <= threadsAtMost; }));
}

TEST_F(Transport, ARefusedConnectLeavesNothingOpen) {
    // The temporary peer is gone at the end of this statement, which leaves a port that it no
    // longer listens on.
    const int closedPort = LoopbackPeer().port();
    const auto descriptors = countEntries("/proc/self/fd");
    EXPECT_FALSE(client.Build({LoopbackPeer::kHost, closedPort}, ""));
    EXPECT_FALSE(client.Build({"", peer.port()}, ""));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(countEntries("/proc/self/fd"), descriptors);
    EXPECT_THAT(log.lines(), Contains("GetHost[] failed"));
}

TEST_F(Transport, AConnectThatGetsNoAnswerTimesOut) {
    const support::SilentListener silent;
    EXPECT_FALSE(Socket::connect({LoopbackPeer::kHost, silent.port()}, 20ms));
    EXPECT_THAT(log.lines(), Contains(HasSubstr("timed out")));
}

TEST_F(Transport, AConnectThatGetsNoAnswerEndsWhenItsCallerGivesUp) {
    const support::SilentListener silent;
    int asked = 0;
    // Says yes at the third question. A final count of exactly 3 shows that it was asked
    // repeatedly during the wait and not again after the yes.
    const auto thirdTime = [&] { return ++asked == 3; };
    EXPECT_FALSE(Socket::connect({LoopbackPeer::kHost, silent.port()}, CNetClient::kConnectTimeout, thirdTime));
    EXPECT_EQ(asked, 3);
    EXPECT_THAT(log.lines(), Contains(HasSubstr("Operation canceled")));
}

// A resolver that holds every look-up until it is let go, as one behind a network that swallows its questions does.
class HangingResolver {
public:
    HangingResolver() {
        // The look-up holds its own share of the state, so one that is still waiting when the
        // resolver is destroyed has something valid to use.
        Socket::setNameLookup([state = m_state](const std::string&) -> std::optional<uint32_t> {
            state->letGo.wait_for(10s);
            state->answered = true;
            return std::nullopt;
        });
    }
    ~HangingResolver() {
        m_promise.set_value();
        Socket::setNameLookup(nullptr);
    }

    bool hasAnswered() const { return m_state->answered; }

private:
    struct State {
        std::shared_future<void> letGo;
        std::atomic<bool> answered = false;
    };
    std::promise<void> m_promise;
    // Has to be declared after m_promise, because its initializer takes the future from it.
    std::shared_ptr<State> m_state = std::make_shared<State>(m_promise.get_future().share());
};

TEST_F(Transport, ALookUpThatGetsNoAnswerEndsWhenItTimesOutOrItsCallerGivesUp) {
    int asked = 0;
    const struct {
        std::string host;
        std::chrono::milliseconds timeout;
        Socket::GiveUp giveUp;
        std::string logged;
    } cases[] = {
        {"slow.example", 20ms, {}, "Connection timed out"},
        {"closing.example", CNetClient::kConnectTimeout, [&] { return ++asked == 3; }, "Operation canceled"},
    };
    for (const auto& [host, timeout, giveUp, logged] : cases) {
        // Each case gets a fresh resolver that has not answered. If it still has not afterwards,
        // connect() returned while the look-up was held and not because the look-up failed.
        const HangingResolver resolver;
        EXPECT_FALSE(Socket::connect({host, peer.port()}, timeout, giveUp)) << host;
        EXPECT_FALSE(resolver.hasAnswered()) << host;
        EXPECT_THAT(log.lines(), Contains("GetHost[" + host + "]: " + logged));
    }
    EXPECT_EQ(asked, 3);
}

TEST_F(Transport, AServerIsReachedByTheAddressThatItsNameStandsFor) {
    Socket::setNameLookup([](const std::string& host) -> std::optional<uint32_t> {
        if (host == "gate.example")
            return htonl(INADDR_LOOPBACK);
        return std::nullopt;
    });
    // EXPECT goes on after a failure where ASSERT would return, so the look-up is reset in either
    // case.
    EXPECT_TRUE(client.Build({"gate.example", peer.port()}, "gate.example"));
    EXPECT_FALSE(Socket::connect({"elsewhere.example", peer.port()}, CNetClient::kConnectTimeout));
    Socket::setNameLookup(nullptr);
    EXPECT_THAT(log.lines(), Contains("GetHost[elsewhere.example] failed"));
}

} // namespace
} // namespace game
