// The failures that a test has ordered. Each is taken once.
#pragma once

#include "devserver/core/Traffic.h"

#include <map>
#include <set>

namespace devserver {

struct Faults {
    std::multimap<protocol::MessageId, int32_t> refusals;
    std::set<protocol::MessageId> cuts, silences;
    /// By the beginning of a path.
    std::multimap<std::string, HttpReply> httpReplies;

    std::optional<int32_t> takeRefusal(protocol::MessageId id) {
        return take(refusals, [id](protocol::MessageId refused) { return refused == id; });
    }
    // erase() gives the number removed, 0 or 1, so asking also uses up the fault.
    bool takeCut(protocol::MessageId id) { return cuts.erase(id); }
    bool takeSilence(protocol::MessageId id) { return silences.erase(id); }
    std::optional<HttpReply> takeHttpReply(std::string_view path) {
        return take(httpReplies, [path](const std::string& prefix) { return path.starts_with(prefix); });
    }

private:
    // Takes the first match in key order, and the oldest among equal keys. With replies for "/a"
    // and "/a/b", a request for "/a/b/c" gets the one for "/a" first, and the next such request
    // gets the other.
    template <class Key, class Value>
    static std::optional<Value> take(std::multimap<Key, Value>& faults, auto matches) {
        for (auto fault = faults.begin(); fault != faults.end(); ++fault)
            if (matches(fault->first))
                return faults.extract(fault).mapped();
        return std::nullopt;
    }
};

} // namespace devserver
