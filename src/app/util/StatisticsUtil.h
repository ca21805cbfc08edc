// The channel tag and the server code by which the operator's HTTP services know this client.
#pragma once

#include <string>

namespace game::StatisticsUtil {

std::string get_operating_channel_name();
/// The stored server id in the operator's numbering.
int get_server_id();

/// Each adds one path segment to the URL.
void append_operating_channel_name(std::string& url);
void append_server_id(std::string& url);

} // namespace game::StatisticsUtil
