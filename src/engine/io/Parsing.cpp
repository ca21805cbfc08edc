/*
 * Logs unreadable input, and inflates zlib or gzip data whose unpacked size is known beforehand.
 */
#include "engine/io/Parsing.h"

#include "engine/base/Log.h"

#define ZLIB_CONST
#include <zlib.h>

namespace engine {

void reportBadInput(std::string_view name, const char* reason) {
    logLine("Cannot read %.*s: %s", static_cast<int>(name.size()), name.data(), reason);
}

std::string inflateExactly(std::string_view stream, size_t size) {
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    // Allocated in full before any input is read, so callers must bound the size.
    std::string bytes(size, '\0');
    z_stream z{};
    z.next_in = reinterpret_cast<const Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = reinterpret_cast<Bytef*>(bytes.data());
    z.avail_out = static_cast<uInt>(size);
    const bool ended = inflateInit2(&z, kZlibOrGzip) == Z_OK && inflate(&z, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&z);
    // Longer output does not reach Z_STREAM_END, and shorter output leaves room unused, so both
    // fail.
    require(ended && z.avail_out == 0, "compressed data is damaged or of the wrong size");
    return bytes;
}

} // namespace engine
