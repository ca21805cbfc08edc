// The folders that tests read from and write to.
#pragma once

#include <filesystem>
#include <string_view>

namespace support {

std::filesystem::path sourceDir();
std::filesystem::path buildDir();
/// The generated sample pack.
std::filesystem::path assetsDir();

/// A fresh folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return m_path; }
    /// Creates the folders on the way and returns the file's full path.
    std::filesystem::path write(std::string_view relativePath, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};

} // namespace support
