/*
 * Hashes the bytes in one call and copies the local buffer's text into the result.
 */
#include "app/text/CMD5.h"

#include <md5.h>

#include <cstdint>

namespace game::CMD5 {

std::string hexDigest(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

} // namespace game::CMD5
