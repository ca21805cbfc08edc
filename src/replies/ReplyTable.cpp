/*
 * Keeps one decoder for each message id in a hash map, filled while the tables are built and only
 * read afterwards.
 */
#include "replies/ReplyTable.h"

#include <algorithm>
#include <stdexcept>

namespace game {

void ReplyTable::enter(protocol::MessageId id, Decoder decoder) {
    // When the id is taken, try_emplace() keeps the first decoder and returns false in second,
    // which becomes the exception.
    if (!m_decoders.try_emplace(id, std::move(decoder)).second)
        throw std::logic_error("Two decoders for message " + std::to_string(id));
}

bool ReplyTable::dispatch(protocol::MessageId id, protocol::BodyView body) const {
    const auto found = m_decoders.find(id);
    if (found == m_decoders.end())
        return false;
    found->second(body);
    return true;
}

std::vector<protocol::MessageId> ReplyTable::ids() const {
    std::vector<protocol::MessageId> result;
    result.reserve(m_decoders.size());
    for (const auto& entry : m_decoders)
        result.push_back(entry.first);
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace game
