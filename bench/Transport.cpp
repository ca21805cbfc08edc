// Frames through a connection, against a bare loop that reads them from a socket.
#include "bench/Measure.h"
#include "bench/Subjects.h"
#include "net/transport/NetClient.h"
#include "support/LoopbackPeer.h"

namespace bench {

using support::LoopbackPeer;

namespace {

const int kRounds = repeats(11), kFrames = repeats(100'000, 1000);
constexpr size_t kBodySize = 64, kLengthSize = 2;

void require(bool ok) {
    if (!ok)
        throw std::runtime_error("The loopback connection failed.");
}

double timeFrames(LoopbackPeer& peer, std::span<const uint8_t> stream, const auto& takeFrame) {
    const Stopwatch watch;
    const std::jthread sender([&] { peer.sendRaw(stream); });
    for (int i = 0; i < kFrames; ++i)
        takeFrame();
    return watch.milliseconds();
}

double timeConnection(std::span<const uint8_t> stream) {
    LoopbackPeer peer;
    game::CNetClient client;
    require(client.Build({LoopbackPeer::kHost, peer.port()}, LoopbackPeer::kHost));
    return timeFrames(peer, stream, [&] {
        while (!client.GetRecvItem()) {
            require(client.IsConnected());
            std::this_thread::yield();
        }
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
    return timeFrames(peer, stream, [&] {
        fill(std::span(frame).first(kLengthSize));
        fill(std::span(frame).first(frame[0] | frame[1] << 8).subspan(kLengthSize));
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
    report("transport_frames_per_ms", median(rates));
}

} // namespace bench
