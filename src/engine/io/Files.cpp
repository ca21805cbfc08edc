/*
 * Reads and writes whole files, with two folder settings kept in one static object. Every path to
 * read, write or test goes through fullPath, so the asset root must be set before relative paths
 * lead anywhere useful. Reads share requireFile, which throws, and the two public readers differ
 * in what they make of its failure. Writes fill a draft beside the target and then rename it over
 * the target.
 */
#include "engine/io/Files.h"

#include "engine/base/Log.h"
#include "engine/io/Parsing.h"

#include <unistd.h>

#include <cstring>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Folders {
    fs::path assets, writable;
};

Folders& folders() {
    static Folders instance;
    return instance;
}

// write() may take only part of the bytes or be interrupted by a signal, so this loops until none
// are left. The fsync gets the data to disk before the caller renames the draft.
bool writeToDisk(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return ::fsync(descriptor) == 0;
}

} // namespace

std::string requireFile(const std::string& path, size_t maxSize) {
    const fs::path full = Files::fullPath(path);
    std::error_code error;
    const auto size = fs::file_size(full, error);
    require(!error, "no such file");
    // The limit is checked before the buffer is allocated.
    require(size <= maxSize, "the file is too large");
    std::string bytes(size, '\0');
    std::ifstream stream(full, std::ios::binary);
    require(stream.read(bytes.data(), std::ssize(bytes)).good(), "the file is unreadable");
    return bytes;
}

void Files::setAssetRoot(fs::path folder) {
    folders().assets = std::move(folder);
}

const fs::path& Files::assetRoot() {
    return folders().assets;
}

void Files::setWritableFolder(fs::path folder) {
    folders().writable = std::move(folder);
}

const fs::path& Files::writableFolder() {
    return folders().writable;
}

fs::path Files::fullPath(const fs::path& path) {
    return assetRoot() / path;
}

bool Files::exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(fullPath(path), error);
}

std::optional<std::string> Files::read(const fs::path& path, size_t maxSize) {
    try {
        return requireFile(path, maxSize);
    } catch (const BadInput&) {
        return std::nullopt;
    }
}

std::optional<std::string> Files::readOrLog(const fs::path& path, size_t maxSize) {
    return readOrReport(path.native(), [&] { return requireFile(path, maxSize); });
}

bool Files::write(const fs::path& path, std::string_view bytes) {
    const fs::path target = fullPath(path);
    std::error_code ignored;
    fs::create_directories(target.parent_path(), ignored);

    // In the target's own folder, since rename cannot cross file systems.
    std::string draft = target.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data());
    const bool written =
        descriptor >= 0 && writeToDisk(descriptor, bytes) && ::rename(draft.c_str(), target.c_str()) == 0;
    // Logged first, because closing and removing the draft may change errno.
    if (!written)
        logLine("Cannot write %s: %s", target.c_str(), std::strerror(errno));
    if (descriptor >= 0) {
        ::close(descriptor);
        if (!written)
            fs::remove(draft, ignored);
    }
    return written;
}

} // namespace engine
