// Facts about the device. Those that cannot change are asked of the host until it has answered once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class AndroidDeviceInfor {
public:
    static AndroidDeviceInfor& getInstance();
    /// Forgets every answer.
    static void destroyInstance();

    int getVersionCode();
    const std::string& getVersionName();

    const std::string& getUUID();

    bool checkNetworkConnect() const;
    const std::string& getIPAddress();

    /// Asks the host and keeps the answer; -1 when it gives none.
    int checkSDCardState();
    bool isSDCardAvailable() const { return m_sdCardAvailable; }
    const std::string& getSDCardFullPath();
    int64_t getSDCardAvailableSize() const;
    const std::string& getAppInstallFullPath();
    int64_t getAppInstallPathAvailableSize() const;

    /// Where downloads go: the SD card when it is available, else the install path.
    const std::string& getRootPath();
    int64_t getRootAvailableSize() const;
    /// Also true when either size is unknown (0 or less).
    bool hasSpaceFor(int64_t bytes) const;

private:
    int m_versionCode = -1;
    std::string m_versionName;
    std::string m_uuid;
    std::string m_ipAddress;
    bool m_sdCardAvailable = false;
    std::string m_sdCardPath;
    std::string m_installPath;
};

} // namespace game
