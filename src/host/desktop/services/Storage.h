// Keeps the managers' files inside their folder, and out of sight until they are whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace game {

/// Whether `path` lies strictly inside `folder`, once ".." and links are resolved.
bool isBelow(const std::filesystem::path& path, const std::filesystem::path& folder);

/// Written under another name, and removed unless it is published.
class PendingFile {
public:
    /// Creates the folders on the way.
    explicit PendingFile(std::filesystem::path target);
    PendingFile(const PendingFile&) = delete;
    ~PendingFile();

    bool append(std::string_view bytes);
    /// Replaces the target in one step.
    bool publish();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::ofstream m_stream;
};

} // namespace game
