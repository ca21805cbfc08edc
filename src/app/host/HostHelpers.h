// The host's small helper classes, and the application's version as they report it.
#pragma once

#include <cstdint>
#include <string>

namespace game {

namespace AppHelperJniHub {
int get_version_code();
std::string get_version_name();
std::string get_uuid();
std::string get_app_data_root_path();
int64_t get_app_data_path_available_size();
/// 0, -1 for an empty text, -10 when the host cannot do it.
int open_url(const std::string& url);
int install_app(const std::string& path);
int get_resource_version();
} // namespace AppHelperJniHub

namespace ExternalStorageHelperJniHub {
bool is_available();
std::string get_root_path();
int64_t get_available_size();
} // namespace ExternalStorageHelperJniHub

namespace NetworkHelperJniHub {
int get_active_network_type();
bool is_connected_of_active_network();
std::string get_ip_address();
} // namespace NetworkHelperJniHub

namespace NetworkHelper {
std::string GetIPAddress();
} // namespace NetworkHelper

namespace AndroidHandlerHelper {
/// 0, or -1 when nothing was opened.
int notify_to_open_url(const std::string& url);
} // namespace AndroidHandlerHelper

namespace HostView {
void setKeyboardVisible(bool visible);
/// Asks the host to end the game once this frame is over.
void quit();
} // namespace HostView

namespace AppHelper {
/// The version of the packaged data, as the host counts it.
int GetResourceVersion();
} // namespace AppHelper

} // namespace game
