// Which decoder hears which message: one table for each server.
#pragma once

#include "protocol/Codec.h"

#include <functional>
#include <unordered_map>

namespace game {

class ReplyTable {
public:
    /// The decoder's parameter names its message. An id has one decoder: a second is a programming error and throws.
    template <class Reply>
    void add(void (*decoder)(const Reply&)) {
        enter(Reply::kId, [decoder](protocol::BodyView body) { decoder(protocol::decode<Reply>(body)); });
    }

    /// For messages that are known and have no effect.
    template <class... Replies>
    void ignore() {
        (enter(Replies::kId, [](protocol::BodyView) {}), ...);
    }

    /// False for an id without a decoder.
    bool dispatch(protocol::MessageId id, protocol::BodyView body) const;
    /// In rising order.
    std::vector<protocol::MessageId> ids() const;

private:
    using Decoder = std::function<void(protocol::BodyView)>;

    void enter(protocol::MessageId id, Decoder decoder);

    std::unordered_map<protocol::MessageId, Decoder> m_decoders;
};

struct ReplyTables {
    ReplyTable community, chatCenter, chat, lobby, instance, arena;
};

} // namespace game
