// What reaches the stand-in server, and what its HTTP side offers.
#pragma once

#include "devserver/core/Options.h"
#include "protocol/Codec.h"

#include <map>

namespace devserver {

struct ReceivedRequest {
    Service service = Service::Community;
    protocol::MessageId id = 0;
    std::string account; ///< Empty before the connection has said whose it is.
    protocol::Body body;
};

/// What one connection has carried, counting the replies that still wait for the socket.
struct ConnectionTraffic {
    uint64_t requests = 0, replyBytes = 0;
};
/// The open connections, by the ports of the client's end and the server's. A client may use one port number for
/// its connections to two services.
using TrafficByPort = std::map<std::pair<int, int>, ConnectionTraffic>;

struct HttpHit {
    std::string method;
    std::string path; ///< Still percent-escaped.
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";

    /// What a captive portal or a broken proxy puts in the place of an answer.
    static HttpReply html() { return {200, "<html><body>Please sign in to the network.</body></html>", "text/html"}; }
};

struct ListedServer {
    int id = 1;
    std::string name;
    int state = 0; ///< 0 is recommended, 1 full.
    /// Otherwise the entry names a closed port.
    bool reachable = true;
};

} // namespace devserver
