#include "host/desktop/services/DesktopManagers.h"

#include "app/host/Managers.h"
#include "engine/base/Log.h"
#include "host/desktop/services/MethodTable.h"
#include "host/desktop/services/Storage.h"
#include "host/desktop/services/Transfer.h"
#include "host/desktop/services/Unzip.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace hostClass;
using Text = const std::string&;

int resultOf(bool succeeded) {
    return succeeded ? 0 : -1;
}

} // namespace

int32_t DesktopManagers::Worker::start(std::function<void(std::stop_token)> job) {
    thread = {};
    downloaded = unzipped = 0;
    thread = std::jthread(std::move(job));
    return 0;
}

DesktopManagers::DesktopManagers(MethodTable& methods, fs::path root, std::chrono::milliseconds patience)
    : m_root(std::move(root)), m_patience(patience) {
    offerAppManager(methods);
    offerDataManager(methods);
    offerServerConfigManager(methods);
    offerVersionManager(methods);
}

void DesktopManagers::finishJobs() {
    for (Worker* worker : {&m_app, &m_data, &m_serverConfig, &m_version})
        if (worker->thread.joinable())
            worker->thread.join();
}

void DesktopManagers::offerAppManager(MethodTable& methods) {
    auto& manager = AndroidAppManager::getInstance();
    methods.offer(kAppManager, "start_check", [&](Text url) {
        return checkSize(m_app, url, std::bind_front(&AndroidAppManager::check_response, &manager));
    });
    methods.offer(kAppManager, "start_download", [&](Text url, Text folder, Text file) {
        return download(m_app, url, m_root / folder / file, manager);
    });
    methods.offer(kAppManager, "get_app_file_downloaded_size", [this] { return m_app.downloaded.load(); });
}

void DesktopManagers::offerDataManager(MethodTable& methods) {
    auto& manager = AndroidDataManager::getInstance();
    methods.offer(kDataManager, "start_check", [&](Text url, int64_t) {
        return checkSize(m_data, url, std::bind_front(&AndroidDataManager::check_response, &manager));
    });
    methods.offer(kDataManager, "start_download", [&](Text url, int64_t, Text root, Text cache, Text file) {
        return download(m_data, url, fs::path(root) / cache / file, manager);
    });
    methods.offer(kDataManager, "get_data_package_downloaded_size", [this] { return m_data.downloaded.load(); });
    methods.offer(kDataManager, "start_unzip", [this](Text root, Text cache, Text file, Text resources) {
        return unpack(fs::path(root) / cache / file, fs::path(root) / resources);
    });
    methods.offer(kDataManager, "stop_unzip", [this] { return resultOf(m_data.thread.request_stop()); });
    methods.offer(kDataManager, "get_unziped_file_size_in_zip", [this] { return m_data.unzipped.load(); });
    methods.offer(kDataManager, "delete_directory", [this](Text folder) { return deleteFolder(folder); });
}

void DesktopManagers::offerServerConfigManager(MethodTable& methods) {
    auto& manager = AndroidServerConfigManager::getInstance();
    methods.offer(kServerConfigManager, "start_get_server_config_infor", [&](Text url) {
        const auto respond = &AndroidServerConfigManager::get_server_config_infor_response;
        return checkSize(m_serverConfig, url, std::bind_front(respond, &manager));
    });
    methods.offer(kServerConfigManager, "start_download_server_config",
                  [&](Text url, Text file) { return download(m_serverConfig, url, file, manager); });
    methods.offer(kServerConfigManager, "get_downloaded_size", [this] { return m_serverConfig.downloaded.load(); });
}

void DesktopManagers::offerVersionManager(MethodTable& methods) {
    auto& manager = AndroidVersionManager::getInstance();
    const auto checkOf = [&](AndroidVersionManager::CheckType type) {
        return [this, &manager, type](Text url, int64_t) {
            return m_version.start([=, this, &manager](std::stop_token stop) {
                const auto text = Transfer{url, m_patience, stop}.text();
                manager.version_check_response(resultOf(text.has_value()), type, text.value_or(""));
            });
        };
    };
    methods.offer(kVersionManager, "start_app_version_check", checkOf(AndroidVersionManager::kApp));
    methods.offer(kVersionManager, "start_data_version_check", checkOf(AndroidVersionManager::kData));
    methods.offer(kVersionManager, "start_server_config_version_check", checkOf(AndroidVersionManager::kServerConfig));
}

int32_t DesktopManagers::checkSize(Worker& worker, Text url, std::function<void(int, int64_t)> respond) {
    return worker.start([=, this](std::stop_token stop) {
        const auto size = Transfer{url, m_patience, stop}.size();
        respond(resultOf(size.has_value()), size.value_or(0));
    });
}

int32_t DesktopManagers::download(Worker& worker, Text url, const fs::path& file, DownloadManager& manager) {
    return worker.start([=, this, &worker, &manager](std::stop_token stop) {
        const bool stored = mayChange(file) && Transfer{url, m_patience, stop}.download(file, worker.downloaded);
        manager.download_response(resultOf(stored));
    });
}

int32_t DesktopManagers::unpack(const fs::path& archive, const fs::path& folder) {
    return m_data.start([=, this](std::stop_token stop) {
        auto& manager = AndroidDataManager::getInstance();
        const auto announce = [&](int64_t size) { manager.unzip_response(0, AndroidDataManager::kUnzipStarted, size); };
        const bool unpacked = mayChange(folder) && unzip(archive, folder, announce, m_data.unzipped, stop);
        manager.unzip_response(resultOf(unpacked), AndroidDataManager::kUnzipEnded, m_data.unzipped);
    });
}

int32_t DesktopManagers::deleteFolder(const fs::path& folder) {
    return m_data.start([=, this](std::stop_token) {
        std::error_code error;
        if (mayChange(folder))
            fs::remove_all(folder, error);
        if (error)
            engine::logLine("Cannot delete %s: %s", folder.c_str(), error.message().c_str());
        AndroidDataManager::getInstance().delete_directory_response();
    });
}

bool DesktopManagers::mayChange(const fs::path& path) const {
    const bool inside = isBelow(path, m_root);
    if (!inside)
        engine::logLine("Refused to change %s, which is not inside the install path", path.c_str());
    return inside;
}

} // namespace game
