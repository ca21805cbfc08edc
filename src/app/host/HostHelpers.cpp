#include "app/host/HostHelpers.h"

#include "app/host/AndroidDeviceInfor.h"
#include "app/host/Host.h"

namespace game {
namespace {

using namespace hostClass;

int handToAppHub(std::string_view method, const std::string& text) {
    if (text.empty())
        return -1;
    return callHost<int32_t>(kAppHub, method, text) ? 0 : -10;
}

} // namespace

int AppHelperJniHub::get_version_code() {
    return callHost<int32_t>(kAppHub, "get_version_code").value_or(0);
}

std::string AppHelperJniHub::get_version_name() {
    return callHost<std::string>(kAppHub, "get_version_name").value_or("");
}

std::string AppHelperJniHub::get_uuid() {
    return callHost<std::string>(kAppHub, "get_uuid").value_or("");
}

std::string AppHelperJniHub::get_app_data_root_path() {
    return callHost<std::string>(kAppHub, "get_app_data_root_path").value_or("");
}

int64_t AppHelperJniHub::get_app_data_path_available_size() {
    return callHost<int64_t>(kAppHub, "get_app_data_path_available_size").value_or(0);
}

int AppHelperJniHub::open_url(const std::string& url) {
    return handToAppHub("open_url", url);
}

int AppHelperJniHub::install_app(const std::string& path) {
    return handToAppHub("install_app", path);
}

int AppHelperJniHub::get_resource_version() {
    return callHost<int32_t>(kAppHub, "get_resource_version").value_or(0);
}

bool ExternalStorageHelperJniHub::is_available() {
    return callHost<bool>(kStorageHub, "is_available").value_or(false);
}

std::string ExternalStorageHelperJniHub::get_root_path() {
    return callHost<std::string>(kStorageHub, "get_root_path").value_or("");
}

int64_t ExternalStorageHelperJniHub::get_available_size() {
    return callHost<int64_t>(kStorageHub, "get_available_size").value_or(0);
}

int NetworkHelperJniHub::get_active_network_type() {
    return callHost<int32_t>(kNetworkHub, "get_active_network_type").value_or(-1);
}

bool NetworkHelperJniHub::is_connected_of_active_network() {
    return callHost<bool>(kNetworkHub, "check_network_connect").value_or(false);
}

std::string NetworkHelperJniHub::get_ip_address() {
    return callHost<std::string>(kNetworkHub, "get_ip_address").value_or("");
}

std::string NetworkHelper::GetIPAddress() {
    return AndroidDeviceInfor::getInstance().getIPAddress();
}

int AndroidHandlerHelper::notify_to_open_url(const std::string& url) {
    return !url.empty() && callHost<int32_t>(kHandler, "notify_to_open_url", url) ? 0 : -1;
}

void HostView::setKeyboardVisible(bool visible) {
    callHost(kRenderer, "setKeyboardVisible", visible);
}

void HostView::quit() {
    callHost(kRenderer, "quit");
}

int AppHelper::GetResourceVersion() {
    return AppHelperJniHub::get_resource_version();
}

} // namespace game
