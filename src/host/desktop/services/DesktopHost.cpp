#include "host/desktop/services/DesktopHost.h"

#include "app/config/NetConfig.h"
#include "app/sdk/ChannelSdk.h"
#include "app/text/Encoding.h"
#include "app/text/Format.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "host/desktop/services/BuildInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>

#include <random>

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace hostClass;
using engine::Files;
using Text = const std::string&;

/// Made once for each profile.
std::string deviceId() {
    const auto file = Files::writableFolder() / "device-id";
    if (auto id = Files::read(file); id && !id->empty())
        return *id;
    std::random_device random;
    auto id = format("%08x%08x%08x%08x", random(), random(), random(), random());
    Files::write(file, id);
    return id;
}

std::string ipAddress() {
    char address[INET_ADDRSTRLEN] = "127.0.0.1";
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return address;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        if (each->ifa_addr && each->ifa_addr->sa_family == AF_INET && !(each->ifa_flags & IFF_LOOPBACK)) {
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(each->ifa_addr)->sin_addr, address, sizeof address);
            break;
        }
    }
    freeifaddrs(interfaces);
    return address;
}

int64_t freeSpace(const fs::path& folder) {
    std::error_code error;
    const auto space = fs::space(folder, error);
    return error ? 0 : static_cast<int64_t>(space.available);
}

/// Left to itself, the allocator raises this limit to the largest block yet freed, and from then on keeps the memory of
/// every decoded picture and released texture.
void returnLargeBlocksToTheSystem() {
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void logUnavailable(const char* what) {
    engine::logLine("%s is not available on the desktop", what);
}

/// There is no channel operator on the desktop: the payment goes straight to the server named for it, which credits
/// it as the operator's notice would.
void payAtOnce(Text roleId, Text, Text, Text, Text, Text amount) {
    const std::string url = NetConfig::getInstance().getUrlConfig("url_pay");
    if (url.empty())
        return logUnavailable("Payment");
    engine::Http::send(
        {.url = url + "/" + Encoding::escapePathSegment(roleId) + "/" + Encoding::escapePathSegment(amount),
         .tag = "PAY"});
}

} // namespace

DesktopHost::DesktopHost(const Options& options)
    : m_installPath(fs::absolute(options.profile) / "install"), m_managers(*this, m_installPath, options.patience) {
    returnLargeBlocksToTheSystem();
    std::error_code error;
    fs::create_directories(m_installPath, error);
    if (error)
        engine::logLine("Cannot create %s: %s", m_installPath.c_str(), error.message().c_str());
    Files::setAssetRoot(fs::absolute(options.assets));
    Files::setWritableFolder(fs::absolute(options.profile));

    offerDeviceFacts();
    offerSdks(options.account);
    offer(kRenderer, "quit", [this] { m_quitRequested = true; });
    install(this);
}

DesktopHost::~DesktopHost() {
    install(nullptr);
}

void DesktopHost::offerDeviceFacts() {
    for (const HostClass owner : {kAppInfor, kAppHub}) {
        offer(owner, "get_version_code", BuildInfo::versionCode);
        offer(owner, "get_version_name", BuildInfo::versionName);
        offer(owner, "get_uuid", deviceId);
    }
    for (const HostClass owner : {kAppInfor, kNetworkHub}) {
        // The servers may be on this very machine, so only trying them can tell.
        offer(owner, "check_network_connect", [] { return true; });
        offer(owner, "get_ip_address", ipAddress);
    }
    const auto path = [this] { return m_installPath.string(); };
    const auto space = [this] { return freeSpace(m_installPath); };
    offer(kAppInfor, "get_app_install_full_path", path);
    offer(kAppInfor, "get_app_install_full_path_available_size", space);
    offer(kAppHub, "get_app_data_root_path", path);
    offer(kAppHub, "get_app_data_path_available_size", space);
    offer(kAppHub, "get_resource_version", [] { return 0; });
    offer(kAppInfor, "check_sdcard_state", [] { return false; });
}

void DesktopHost::offerSdks(Text account) {
    for (const char* method : {"login", "relogin"})
        offer(kChannelSdk, method, [account] { ChannelSdk::getInstance().loginCallBack(account, account); });
    offer(kChannelSdk, "logout", ChannelSdk::logoutCallBack);
    // No prompt of its own: the game shows its quit dialog.
    offer(kChannelSdk, "callExit", [] { return 0; });
    offer(kChannelSdk, "exit", [this] { m_quitRequested = true; });
    offer(kChannelSdk, "callPay", payAtOnce);
    offer(kThirdPartySdk, "share", [](Text, bool) { logUnavailable("Sharing"); });
    offer(kThirdPartySdk, "realName", [] { logUnavailable("The real-name page"); });
}

} // namespace game
