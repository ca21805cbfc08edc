// Unpacks a data pack, which is outside input.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <stop_token>

namespace game {

/// Writes nothing at all when an entry is absolute, is a link or leads out of the folder. Otherwise tells `announce`
/// the total size and counts the bytes in `written`; each file appears only when it is whole. A failure is logged.
bool unzip(const std::filesystem::path& archive, const std::filesystem::path& folder,
           const std::function<void(int64_t totalSize)>& announce, std::atomic<int64_t>& written, std::stop_token stop);

} // namespace game
