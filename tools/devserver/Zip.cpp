/*
 * Builds a zip archive wholly in memory and returns its bytes.
 */
#include "devserver/DevServer.h"

#include <zip.h>

namespace devserver {

std::string zipOf(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_source_keep(buffer.get()); // The archive frees its source when it is closed.
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    // The sources refer to the caller's bytes without copying them, so `files` must stay unchanged
    // until zip_close() has read them.
    for (const auto& [path, bytes] : files)
        zip_file_add(archive, path.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_stat_t stat{};
    // The order counts: closing writes the archive into the buffer, and only then are its size and
    // contents there to read.
    if (zip_close(archive) != 0 || zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0)
        throw std::runtime_error("Cannot make a zip file.");
    std::string zip(stat.size, '\0');
    zip_source_read(buffer.get(), zip.data(), zip.size());
    zip_source_close(buffer.get());
    return zip;
}

} // namespace devserver
