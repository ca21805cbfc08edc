// The diagnostic log, usable from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Writes one line, to the standard error stream unless a sink is set.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// The sink is called by one thread at a time. A null sink restores the standard error stream.
void setLogSink(std::function<void(std::string_view line)> sink);

} // namespace engine
