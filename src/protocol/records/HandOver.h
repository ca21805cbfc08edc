// Where one server sends the client on to another.
#pragma once

#include <cstdint>
#include <string>

namespace protocol {

struct NextServer {
    std::string host;
    int32_t port = -1; ///< -1 for none.

    void fields(auto& io) {
        io.text(host, 32, 31);
        io(port);
    }
    bool operator==(const NextServer&) const = default;
};

/// Given by the lobby and shown to the instance server; only the servers know what the values mean.
struct InstanceHandOver {
    uint32_t first = 0, second = 0, third = 0;

    void fields(auto& io) { io(first, second, third); }
    bool operator==(const InstanceHandOver&) const = default;
};

} // namespace protocol
