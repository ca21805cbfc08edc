// The date and time as the servers send them.
#pragma once

#include <cstdint>

namespace protocol {

struct SCommunityTimeInfo {
    static constexpr uint32_t kEmptyDate = 20000101;

    uint32_t date = kEmptyDate; ///< yyyymmdd
    uint32_t time = 0;          ///< hhmmss

    void fields(auto& io) { io(date, time); }
    bool operator==(const SCommunityTimeInfo&) const = default;
};

} // namespace protocol
