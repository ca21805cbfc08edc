#include "app/host/Host.h"

#include <array>

namespace game {
namespace {

Host* g_host = nullptr;

const char* typeCode(const HostValue& value) {
    constexpr std::array<const char*, std::variant_size_v<HostValue>> kCodes{"V", "Z", "I", "J", "Ljava/lang/String;"};
    return kCodes[value.index()];
}

} // namespace

std::string HostCall::signature() const {
    std::string codes = "(";
    for (const auto& argument : arguments)
        codes += typeCode(argument);
    return codes + ")" + typeCode(result);
}

Host* Host::current() {
    return g_host;
}

void Host::install(Host* host) {
    g_host = host;
}

} // namespace game
