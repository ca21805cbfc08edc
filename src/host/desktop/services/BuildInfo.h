// What the build knows about itself.
#pragma once

#include <cstdint>
#include <string>

namespace game::BuildInfo {

/// 10203 for version 1.2.3.
int32_t versionCode();
std::string versionName();
/// Where the build puts the sample pack.
std::string assetsFolder();

} // namespace game::BuildInfo
