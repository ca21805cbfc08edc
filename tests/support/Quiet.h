// Whether anything is still on its way between a client and the stand-in server.
#pragma once

#include "devserver/core/Traffic.h"
#include "net/transport/NetClient.h"

namespace support {

/// A connection that the server does not list is about to be accepted, or about to read as closed.
inline bool isQuiet(const game::CNetClient& client, const devserver::TrafficByPort& server) {
    const game::Traffic ours = client.traffic();
    const auto theirs = server.find({ours.localPort, ours.peerPort});
    return !client.IsConnected() || (theirs != server.end() && theirs->second.requests == ours.requestsQueued &&
                                     theirs->second.replyBytes == ours.bytesDelivered);
}

} // namespace support
