/*
 * Puts questions to the host and keeps the answers that stay the same, so that a repeated getter
 * needs no further call. A member still empty or at -1 counts as unanswered and is asked for
 * again. The SD card flag starts as false and is set by checkSDCardState(), which must run before
 * the root getters can choose the card.
 */
#include "app/host/AndroidDeviceInfor.h"

#include "app/host/Host.h"

namespace game {
namespace {

using hostClass::kAppInfor;

const std::string& askOnce(std::string& kept, std::string_view method) {
    // A failed call and an empty answer both leave the string empty, so the next call asks again.
    if (kept.empty())
        kept = callHost<std::string>(kAppInfor, method).value_or("");
    return kept;
}

} // namespace

AndroidDeviceInfor& AndroidDeviceInfor::getInstance() {
    static AndroidDeviceInfor instance;
    return instance;
}

void AndroidDeviceInfor::destroyInstance() {
    getInstance() = {};
}

int AndroidDeviceInfor::getVersionCode() {
    if (m_versionCode < 0)
        m_versionCode = callHost<int32_t>(kAppInfor, "get_version_code").value_or(m_versionCode);
    return m_versionCode;
}

const std::string& AndroidDeviceInfor::getVersionName() {
    return askOnce(m_versionName, "get_version_name");
}

const std::string& AndroidDeviceInfor::getUUID() {
    return askOnce(m_uuid, "get_uuid");
}

bool AndroidDeviceInfor::checkNetworkConnect() const {
    return callHost<bool>(kAppInfor, "check_network_connect").value_or(false);
}

const std::string& AndroidDeviceInfor::getIPAddress() {
    return askOnce(m_ipAddress, "get_ip_address");
}

int AndroidDeviceInfor::checkSDCardState() {
    const auto available = callHost<bool>(kAppInfor, "check_sdcard_state");
    // Without an answer the last known state stays in force, and only the result of -1 tells the
    // caller.
    m_sdCardAvailable = available.value_or(m_sdCardAvailable);
    return available ? 0 : -1;
}

const std::string& AndroidDeviceInfor::getSDCardFullPath() {
    return askOnce(m_sdCardPath, "get_sdcard_full_path");
}

int64_t AndroidDeviceInfor::getSDCardAvailableSize() const {
    // 0 stands for an unknown size, which hasSpaceFor() depends on.
    return callHost<int64_t>(kAppInfor, "get_sdcard_available_size").value_or(0);
}

const std::string& AndroidDeviceInfor::getAppInstallFullPath() {
    return askOnce(m_installPath, "get_app_install_full_path");
}

int64_t AndroidDeviceInfor::getAppInstallPathAvailableSize() const {
    return callHost<int64_t>(kAppInfor, "get_app_install_full_path_available_size").value_or(0);
}

const std::string& AndroidDeviceInfor::getRootPath() {
    return m_sdCardAvailable ? getSDCardFullPath() : getAppInstallFullPath();
}

int64_t AndroidDeviceInfor::getRootAvailableSize() const {
    return m_sdCardAvailable ? getSDCardAvailableSize() : getAppInstallPathAvailableSize();
}

bool AndroidDeviceInfor::hasSpaceFor(int64_t bytes) const {
    const int64_t available = getRootAvailableSize();
    // An unknown size must not block a download: 0 passes for any request, while 100 available
    // bytes pass for 100 and fail for 101.
    return available <= 0 || available >= bytes;
}

} // namespace game
