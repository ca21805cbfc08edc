#include "host/desktop/services/BuildInfo.h"

#include "app/host/VersionHelper.h"

namespace game::BuildInfo {

int32_t versionCode() {
    const auto numbers = VersionHelper::ParserVersionName(versionName());
    return (numbers.major * 100 + numbers.minor) * 100 + numbers.revision;
}

std::string versionName() {
    return TARNVALE_VERSION;
}

std::string assetsFolder() {
    return TARNVALE_ASSETS_DIR;
}

} // namespace game::BuildInfo
