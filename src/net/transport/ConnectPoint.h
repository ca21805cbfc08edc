// The receive chain: where a receive thread leaves message bodies for the GL thread.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace game {

class CConnectPoint {
public:
    void InsertToRecvChain(std::span<const uint8_t> body);
    /// Takes out the oldest body.
    std::optional<std::vector<uint8_t>> GetRecvItem();
    size_t GetRecvChainSize() const;

protected:
    void clearRecvChain();

private:
    mutable std::mutex m_mutex;
    std::deque<std::vector<uint8_t>> m_bodies;
};

} // namespace game
