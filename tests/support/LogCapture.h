// Collects the log's lines for a test to look at.
#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace support {

class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](std::string_view line) {
            std::scoped_lock lock(m_mutex);
            m_lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }

    std::vector<std::string> lines() const {
        std::scoped_lock lock(m_mutex);
        return m_lines;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace support
