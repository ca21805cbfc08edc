#include "app/host/Managers.h"

#include "app/host/AndroidDeviceInfor.h"
#include "app/host/Host.h"

namespace game {
namespace {

using namespace hostClass;

constexpr int kNoMethod = -100;

/// 0, -n when the nth text among the arguments is empty, or kNoMethod.
template <class... Args>
int start(HostClass manager, std::string_view method, const Args&... args) {
    int textNumber = 0;
    for (const HostValue& argument : std::initializer_list<HostValue>{args...}) {
        const auto* text = std::get_if<std::string>(&argument);
        textNumber += text != nullptr;
        if (text && text->empty())
            return -textNumber;
    }
    return callHost<int32_t>(manager, method, args...) ? 0 : kNoMethod;
}

/// For the managers that answer every failure with -1.
template <class... Args>
int startOrFail(HostClass manager, std::string_view method, const Args&... args) {
    return start(manager, method, args...) == 0 ? 0 : -1;
}

int64_t progress(HostClass manager, std::string_view method) {
    return callHost<int64_t>(manager, method).value_or(0);
}

} // namespace

void AsyncManager::finish(int result) {
    m_result = result;
    m_done = true;
}

bool DownloadManager::isEnoughSpaceForDownload() const {
    return AndroidDeviceInfor::getInstance().hasSpaceFor(m_downloadSize);
}

void DownloadManager::check_response(int result, int64_t size) {
    if (result == 0)
        m_downloadSize = size;
    finish(result);
}

AndroidAppManager& AndroidAppManager::getInstance() {
    static AndroidAppManager instance;
    return instance;
}

int AndroidAppManager::start_app_check(const std::string& url) {
    return startOrFail(kAppManager, "start_check", url);
}

int AndroidAppManager::start_app_download(const std::string& url, const std::string& folder, const std::string& file) {
    return startOrFail(kAppManager, "start_download", url, folder, file);
}

int64_t AndroidAppManager::get_app_file_downloaded_size() const {
    return progress(kAppManager, "get_app_file_downloaded_size");
}

int AndroidAppManager::notify_to_install_app(const std::string& path) {
    return startOrFail(kAppManager, "notify_to_install_app", path);
}

AndroidDataManager& AndroidDataManager::getInstance() {
    static AndroidDataManager instance;
    return instance;
}

int AndroidDataManager::start_check(const std::string& url, int64_t version) {
    return start(kDataManager, "start_check", url, version);
}

int AndroidDataManager::start_download(const std::string& url, int64_t version, const std::string& root,
                                       const std::string& cacheFolder, const std::string& cacheFile) {
    return start(kDataManager, "start_download", url, version, root, cacheFolder, cacheFile);
}

int64_t AndroidDataManager::get_data_package_downloaded_size() const {
    return progress(kDataManager, "get_data_package_downloaded_size");
}

int AndroidDataManager::start_unzip(const std::string& root, const std::string& cacheFolder,
                                    const std::string& cacheFile, const std::string& resourceFolder) {
    return start(kDataManager, "start_unzip", root, cacheFolder, cacheFile, resourceFolder);
}

int AndroidDataManager::stop_unzip() {
    return start(kDataManager, "stop_unzip");
}

int64_t AndroidDataManager::get_unziped_file_size_in_zip() const {
    return progress(kDataManager, "get_unziped_file_size_in_zip");
}

int AndroidDataManager::delete_directory(const std::string& path) {
    return start(kDataManager, "delete_directory", path);
}

void AndroidDataManager::unzip_response(int result, int state, int64_t size) {
    m_result = result;
    if (result == 0 && state == kUnzipStarted)
        m_unzipSize = size;
    else if (state == kUnzipEnded)
        m_done = true;
}

AndroidServerConfigManager& AndroidServerConfigManager::getInstance() {
    static AndroidServerConfigManager instance;
    return instance;
}

int AndroidServerConfigManager::start_get_server_config_infor(const std::string& url) {
    return start(kServerConfigManager, "start_get_server_config_infor", url);
}

int AndroidServerConfigManager::start_download_server_config(const std::string& url, const std::string& path) {
    return start(kServerConfigManager, "start_download_server_config", url, path);
}

int64_t AndroidServerConfigManager::get_downloaded_size() const {
    return progress(kServerConfigManager, "get_downloaded_size");
}

void AndroidServerConfigManager::get_server_config_infor_response(int result, int64_t size) {
    m_downloadSize = size;
    finish(result);
}

AndroidVersionManager& AndroidVersionManager::getInstance() {
    static AndroidVersionManager instance;
    return instance;
}

int AndroidVersionManager::start_app_version_check(const std::string& url, int64_t version) {
    return startOrFail(kVersionManager, "start_app_version_check", url, version);
}

int AndroidVersionManager::start_data_version_check(const std::string& url, int64_t version) {
    return startOrFail(kVersionManager, "start_data_version_check", url, version);
}

int AndroidVersionManager::start_server_config_version_check(const std::string& url, int64_t version) {
    return startOrFail(kVersionManager, "start_server_config_version_check", url, version);
}

std::string AndroidVersionManager::versionInfor(CheckType type) const {
    std::scoped_lock lock(m_mutex);
    return m_texts[type - kApp];
}

void AndroidVersionManager::version_check_response(int result, int type, const std::string& text) {
    if (type >= kApp && type <= kServerConfig) {
        std::scoped_lock lock(m_mutex);
        m_texts[type - kApp] = result == 0 ? text : "";
    }
    finish(result);
}

} // namespace game
