// One blocking HTTP request of a manager's worker thread.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace game {

/// Every failure is logged.
struct Transfer {
    std::string url;
    /// How long the server may stay silent.
    std::chrono::milliseconds patience;
    std::stop_token stop;

    /// 0 when the server does not say.
    std::optional<int64_t> size() const;
    std::optional<std::string> text() const;
    /// `received` counts the bytes as they come. The file is untouched unless all of them do.
    bool download(const std::filesystem::path& file, std::atomic<int64_t>& received) const;
};

} // namespace game
