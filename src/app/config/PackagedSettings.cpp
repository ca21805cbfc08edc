/*
 * Looks up each setting in the XML file anew on every call and caches nothing. Reading goes
 * through readEntries(), which takes the path as given, so the SD card and install folders are not
 * searched.
 */
#include "app/config/PackagedSettings.h"

#include "app/files/XmlEntries.h"
#include "app/util/StatisticsUtil.h"
#include "engine/base/Log.h"

#include <sstream>

namespace game::PackagedSettings {
namespace {

constexpr char kFile[] = "base/data/client_settings.xml";

std::string optionalSetting(const char* key) {
    // An unreadable file counts as an empty table, and operator[] turns an absent key into an
    // empty string.
    return toDictionary(readEntries(kFile).value_or(XmlEntries{}))[key];
}

std::string setting(const char* key) {
    auto value = optionalSetting(key);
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
    // The parts are hexadecimal words separated by whitespace: "1f 20" fills the first two with 31
    // and 32.
    for (uint32_t& part : key)
        words >> std::hex >> part;
    return key;
}

std::string channelCode() {
    const std::string code = optionalSetting("channel_code");
    return code.empty() ? StatisticsUtil::get_operating_channel_name() : code;
}

std::string probeHost() {
    return setting("probe_host");
}

} // namespace game::PackagedSettings
