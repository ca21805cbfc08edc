#include "host/desktop/services/Unzip.h"

#include "engine/io/Parsing.h"
#include "host/desktop/services/Storage.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::require;

constexpr uint64_t kMaxTotalSize = uint64_t{16} << 30;
constexpr size_t kChunkSize = 64 << 10;

struct Entry {
    zip_uint64_t index;
    fs::path target;
    uint64_t size;
};

bool isLink(zip_t& zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(&zip, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// Folder entries are checked and left out: a file makes its own folders.
std::vector<Entry> checkedFiles(zip_t& zip, const fs::path& folder) {
    std::vector<Entry> files;
    const zip_int64_t count = zip_get_num_entries(&zip, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        require(zip_stat_index(&zip, index, 0, &stat) == 0, "an entry is damaged");
        std::string name = stat.name;
        std::ranges::replace(name, '\\', '/');
        const fs::path path(name);
        require(path.is_relative() && std::count(path.begin(), path.end(), "..") == 0, "an entry leaves its folder");
        require(!isLink(zip, index), "an entry is a link");
        if (name.ends_with('/'))
            continue;
        require(isBelow(folder / path, folder), "an entry leaves its folder");
        files.push_back({stat.index, folder / path, stat.size});
    }
    return files;
}

int64_t totalSize(const std::vector<Entry>& files) {
    uint64_t total = 0;
    for (const Entry& file : files) {
        require(file.size <= kMaxTotalSize - total, "the pack is too large");
        total += file.size;
    }
    return static_cast<int64_t>(total);
}

void extract(zip_t& zip, const Entry& entry, std::atomic<int64_t>& written, const std::stop_token& stop) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(&zip, entry.index, 0), zip_fclose);
    require(source != nullptr, "an entry cannot be opened");
    PendingFile file(entry.target);
    std::string chunk(kChunkSize, '\0');
    uint64_t left = entry.size;
    // The checksum is tested by the read that finds the end.
    while (const zip_int64_t count = zip_fread(source.get(), chunk.data(), chunk.size())) {
        require(!stop.stop_requested(), "unzipping was stopped");
        require(count > 0 && static_cast<uint64_t>(count) <= left, "an entry is damaged");
        require(file.append({chunk.data(), static_cast<size_t>(count)}), "a file cannot be written");
        left -= count;
        written += count;
    }
    require(left == 0, "an entry is damaged");
    require(file.publish(), "a file cannot be written");
}

} // namespace

bool unzip(const fs::path& archive, const fs::path& folder, const std::function<void(int64_t)>& announce,
           std::atomic<int64_t>& written, std::stop_token stop) {
    const auto unpack = [&] {
        const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
        require(zip != nullptr, "it is no zip file");
        const auto files = checkedFiles(*zip, folder);
        announce(totalSize(files));
        for (const Entry& file : files)
            extract(*zip, file, written, stop);
        return true;
    };
    return engine::readOrReport(archive.native(), unpack).has_value();
}

} // namespace game
