// Encrypts what must not be stored in the clear, under a key file that only the user can read.
#pragma once

#include <string>
#include <string_view>

namespace game::Secrets {

std::string seal(std::string_view secret);
/// Empty when the bytes were changed or sealed under another key.
std::string open(std::string_view sealed);

} // namespace game::Secrets
