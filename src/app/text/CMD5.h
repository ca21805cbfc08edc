// The MD5 digest, which names the device's guest account. It protects nothing.
#pragma once

#include <string>
#include <string_view>

namespace game::CMD5 {

/// 32 lower-case hexadecimal digits.
std::string hexDigest(std::string_view bytes);

} // namespace game::CMD5
