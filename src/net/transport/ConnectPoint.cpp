/*
 * A queue of message bodies, in order of arrival, with each access under one mutex.
 */
#include "net/transport/ConnectPoint.h"

namespace game {

void CConnectPoint::InsertToRecvChain(std::span<const uint8_t> body) {
    // The span is only borrowed, so the body is copied, and before locking, so that the other
    // thread does not wait for the allocation.
    std::vector copy(body.begin(), body.end());
    std::scoped_lock lock(m_mutex);
    m_bodies.push_back(std::move(copy));
}

std::optional<std::vector<uint8_t>> CConnectPoint::GetRecvItem() {
    std::scoped_lock lock(m_mutex);
    if (m_bodies.empty())
        return std::nullopt;
    auto body = std::move(m_bodies.front());
    m_bodies.pop_front();
    return body;
}

size_t CConnectPoint::GetRecvChainSize() const {
    std::scoped_lock lock(m_mutex);
    return m_bodies.size();
}

void CConnectPoint::clearRecvChain() {
    std::scoped_lock lock(m_mutex);
    m_bodies.clear();
}

} // namespace game
