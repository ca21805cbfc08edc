// Frames through a connection, against a bare loop that reads them from a socket, in processor time.
#include "bench/Measure.h"
#include "bench/Subjects.h"
#include "net/transport/NetClient.h"
#include "support/LoopbackPeer.h"

#include <utility>

namespace bench {

using namespace std::chrono_literals;
using support::LoopbackPeer;

namespace {

const int kRounds = repeats(31), kFrames = repeats(100'000, 1000);
constexpr size_t kBodySize = 64, kLengthSize = 2;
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

double timeBareSocket(std::span<const uint8_t> stream) {
    LoopbackPeer peer;
    const auto socket = game::Socket::connect({LoopbackPeer::kHost, peer.port()}, game::CNetClient::kConnectTimeout);
    const auto fill = [&](std::span<uint8_t> space) {
        while (!space.empty()) {
            const size_t count = socket.receive(space).size();
            require(count > 0);
            space = space.subspan(count);
        }
    };
    std::array<uint8_t, protocol::kMaxFrameSize> frame;
    return processorTimeOfFrames(peer, stream, [&] {
        for (int i = 0; i < kFrames; ++i) {
            fill(std::span(frame).first(kLengthSize));
            fill(std::span(frame).first(frame[0] | frame[1] << 8).subspan(kLengthSize));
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
        const double bare = timeBareSocket(stream), ours = timeConnection(stream);
        ratios.push_back(bare / ours);
        rates.push_back(kFrames / ours);
    }
    report("transport_vs_socket", median(ratios));
    report("transport_frames_per_cpu_ms", median(rates));
}

} // namespace bench
