/*
 * Gives tests the folders fixed at build time, and temporary ones that last as long as their
 * object.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace support {

fs::path sourceDir() {
    return TARNVALE_SOURCE_DIR;
}

fs::path buildDir() {
    return TARNVALE_BUILD_DIR;
}

fs::path assetsDir() {
    return buildDir() / "assets";
}

TempDir::TempDir() {
    std::string pattern = fs::temp_directory_path() / "tarnvale-XXXXXX";
    // Replaces the six X's inside the string itself, so the path is known just after this call.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TempDir::~TempDir() {
    // Takes up a failed removal, as a destructor must not throw.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path TempDir::write(std::string_view relativePath, std::string_view bytes) const {
    fs::path file = m_path / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace support
