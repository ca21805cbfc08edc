// Whole files, read and written. An absolute path is taken as it is, a relative one from the packaged assets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Files {
    static constexpr size_t kMaxFileSize = 128 << 20;

    /// The host sets both folders once, before the application starts.
    static void setAssetRoot(std::filesystem::path folder);
    static const std::filesystem::path& assetRoot();
    static void setWritableFolder(std::filesystem::path folder);
    static const std::filesystem::path& writableFolder();

    static std::filesystem::path fullPath(const std::filesystem::path& path);
    /// True only for a regular file.
    static bool exists(const std::filesystem::path& path);
    /// Nothing, and no log line, for a file that is missing, unreadable or larger than `maxSize`.
    static std::optional<std::string> read(const std::filesystem::path& path, size_t maxSize = kMaxFileSize);
    /// As read(), for a file that should be there: a failure is logged with its reason.
    static std::optional<std::string> readOrLog(const std::filesystem::path& path, size_t maxSize = kMaxFileSize);
    /// Creates the folders on the way and replaces the file atomically, readable by its owner only. Logs a failure.
    static bool write(const std::filesystem::path& path, std::string_view bytes);
};

} // namespace engine
