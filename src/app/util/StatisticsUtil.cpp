/*
 * Appends the channel tag and the shifted server id to a URL as path segments.
 */
#include "app/util/StatisticsUtil.h"

#include "app/settings/SafeAccountInfor.h"

namespace game::StatisticsUtil {
namespace {

constexpr char kChannelTag[] = "ro5q";
constexpr int kServerIdOffset = 2020000;

void appendSegment(std::string& url, const std::string& segment) {
    // One slash parts the segments whether or not the URL ends in one: "a" and "a/" both become
    // "a/ro5q".
    url += url.ends_with('/') ? segment : "/" + segment;
}

} // namespace

std::string get_operating_channel_name() {
    return kChannelTag;
}

int get_server_id() {
    // A stored id of 5 gives 2020005.
    return SafeAccountInfor::getServerId() + kServerIdOffset;
}

void append_operating_channel_name(std::string& url) {
    appendSegment(url, get_operating_channel_name());
}

void append_server_id(std::string& url) {
    appendSegment(url, std::to_string(get_server_id()));
}

} // namespace game::StatisticsUtil
