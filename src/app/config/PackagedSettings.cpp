#include "app/config/PackagedSettings.h"

#include "app/files/XmlEntries.h"
#include "engine/base/Log.h"

#include <sstream>

namespace game::PackagedSettings {
namespace {

constexpr char kFile[] = "base/data/client_settings.xml";

std::string setting(const char* key) {
    auto value = toDictionary(readEntries(kFile).value_or(XmlEntries{}))[key];
    if (value.empty())
        engine::logLine("%s lacks the setting %s", kFile, key);
    return value;
}

} // namespace

std::string defaultPassword() {
    return setting("default_password");
}

engine::TextureKey textureKey() {
    engine::TextureKey key{};
    std::istringstream words(setting("texture_key"));
    for (uint32_t& part : key)
        words >> std::hex >> part;
    return key;
}

std::string probeHost() {
    return setting("probe_host");
}

} // namespace game::PackagedSettings
