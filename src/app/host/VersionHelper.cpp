#include "app/host/VersionHelper.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace game::VersionHelper {
namespace {

constexpr int kEmptyText = -2;

int leadingNumber(std::string_view text) {
    return static_cast<int>(
        std::clamp<int64_t>(std::strtoll(std::string(text).c_str(), nullptr, 10), INT32_MIN, INT32_MAX));
}

void store(std::string_view field, int& number) {
    number = leadingNumber(field);
}

void store(std::string_view field, std::string& text) {
    text = field;
}

/// False, and nothing is taken, unless `end` follows at least one character.
bool takeField(std::string_view& text, char end, auto& field) {
    const size_t length = text.find(end);
    if (length == 0 || length == text.npos)
        return false;
    store(text.substr(0, length), field);
    text.remove_prefix(length + 1);
    return true;
}

int readFields(std::string_view text, auto&... fields) {
    if (text.empty())
        return kEmptyText;
    int failure = kEmptyText;
    return ((--failure, takeField(text, '@', fields)) && ...) ? 0 : failure;
}

} // namespace

VersionNumbers ParserVersionName(std::string_view name) {
    VersionNumbers numbers;
    if (takeField(name, '.', numbers.major) && takeField(name, '.', numbers.minor))
        numbers.revision = leadingNumber(name);
    return numbers;
}

AppVersionInfor parse_app_version_infor(std::string_view text) {
    AppVersionInfor infor;
    infor.result = readFields(text, infor.code, infor.name, infor.apkName);
    return infor;
}

DataVersionInfor parse_data_version_infor(std::string_view text) {
    DataVersionInfor infor;
    infor.result = readFields(text, infor.version, infor.displayVersion);
    return infor;
}

ServerConfigVersionInfor parse_server_config_version_infor(std::string_view text) {
    if (text.empty())
        return {kEmptyText};
    return {0, leadingNumber(text)};
}

} // namespace game::VersionHelper
