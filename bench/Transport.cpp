// Frames through a connection, against a loop that reads and cuts them as the connection does with no thread or
// queue, in processor time: how close the connection comes to what the socket allows.
#include "bench/Measure.h"
#include "bench/Subjects.h"
#include "net/transport/Connection.h"
#include "net/transport/NetClient.h"
#include "support/LoopbackPeer.h"

#include <cstring>
#include <utility>

namespace bench {

using namespace std::chrono_literals;
using support::LoopbackPeer;

namespace {

const int kRounds = repeats(31), kFrames = repeats(100'000, 1000);
constexpr size_t kBodySize = 64;
constexpr size_t kReadSize = game::CConnection::kReadSize;
/// What the frame loop sleeps between frames.
constexpr auto kFrameSleep = 10ms;

void require(bool ok) {
    if (!ok)
        throw std::runtime_error("The loopback connection failed.");
}

// Of the whole process, so that the sender's time and that of every thread on the receiving side are counted, and the
// time that any of them spent waiting for a core is not.
double processorTimeOfFrames(LoopbackPeer& peer, std::span<const uint8_t> stream, const auto& takeFrames) {
    const double start = processorMilliseconds();
    {
        const std::jthread sender([&] { peer.sendRaw(stream); });
        takeFrames();
    }
    return processorMilliseconds() - start;
}

// The GL thread takes what has come once a frame, so it seldom meets the receive thread at the chain. This burst spans
// two or three frames, and where they fell in it would decide how often the two met, so the frame after it takes it
// whole.
double timeConnection(std::span<const uint8_t> stream) {
    LoopbackPeer peer;
    game::CNetClient client;
    require(client.Build({LoopbackPeer::kHost, peer.port()}, LoopbackPeer::kHost));
    return processorTimeOfFrames(peer, stream, [&] {
        while (std::cmp_less(client.GetRecvChainSize(), kFrames)) {
            require(client.IsConnected());
            std::this_thread::sleep_for(kFrameSleep);
        }
        for (int i = 0; i < kFrames; ++i)
            require(client.GetRecvItem().has_value());
    });
}

// The connection's reads and cuts on the receive thread alone: its own 16 KiB reads, each frame unscrambled where it
// lies, and the part of a frame that a read ends in moved ahead of the next read.
double timeLimit(std::span<const uint8_t> stream) {
    LoopbackPeer peer;
    const auto socket = game::Socket::connect({LoopbackPeer::kHost, peer.port()}, game::CNetClient::kConnectTimeout);
    std::array<uint8_t, protocol::kMaxFrameSize + kReadSize> buffer;
    return processorTimeOfFrames(peer, stream, [&] {
        size_t carried = 0;
        for (int frames = 0; frames < kFrames;) {
            const size_t count = socket.receive(std::span(buffer).subspan(carried, kReadSize)).size();
            require(count > 0);
            auto held = std::span(buffer).first(carried + count);
            protocol::FrameCut cut;
            for (; (cut = protocol::cutFrame(held)).size > 0; ++frames)
                held = held.subspan(cut.size);
            require(!cut.bad);
            carried = held.size();
            std::memmove(buffer.data(), held.data(), carried);
        }
    });
}

} // namespace

void receiveFrames(Profile) {
    std::vector<uint8_t> stream;
    for (int i = 0; i < kFrames; ++i)
        require(protocol::appendFrame(stream, std::vector(kBodySize, static_cast<uint8_t>(i))));
    Samples ratios, rates;
    for (int round = 0; round < kRounds; ++round) {
        const double limit = timeLimit(stream), ours = timeConnection(stream);
        ratios.push_back(limit / ours);
        rates.push_back(kFrames / ours);
    }
    report("transport_vs_limit", median(ratios));
    report("transport_frames_per_cpu_ms", median(rates));
}

} // namespace bench
