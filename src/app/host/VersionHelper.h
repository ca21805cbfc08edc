// Reads version names, and the version texts of the update servers, whose fields each end with "@".
#pragma once

#include <string>
#include <string_view>

namespace game {

struct VersionNumbers {
    int major = 2, minor = 0, revision = 0;
};

/// In each of these `result` is 0, -2 for an empty text, or -3, -4, -5 when the first, second, third field is missing.
struct AppVersionInfor {
    int result = 0;
    int code = -1;
    std::string name;
    std::string apkName;
};

struct DataVersionInfor {
    int result = 0;
    int version = -1;
    std::string displayVersion;
};

struct ServerConfigVersionInfor {
    int result = 0;
    int version = -1;
};

namespace VersionHelper {
/// "3.1.7". The numbers that cannot be read keep their defaults.
VersionNumbers ParserVersionName(std::string_view name);
AppVersionInfor parse_app_version_infor(std::string_view text);
DataVersionInfor parse_data_version_infor(std::string_view text);
ServerConfigVersionInfor parse_server_config_version_infor(std::string_view text);
} // namespace VersionHelper

} // namespace game
