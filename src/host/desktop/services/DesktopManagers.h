// The desktop's update managers: version checks, downloads, unzipping and deletion, each manager on a thread.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace game {

class DownloadManager;
class MethodTable;

class DesktopManagers {
public:
    /// Nothing outside `root` is written or deleted. `patience` is how long a server may stay silent.
    DesktopManagers(MethodTable& methods, std::filesystem::path root, std::chrono::milliseconds patience);

    /// Blocks until every job has given its answer.
    void finishJobs();

private:
    /// Runs one job at a time. Its end stops the job and waits for it.
    struct Worker {
        std::atomic<int64_t> downloaded = 0, unzipped = 0;
        std::jthread thread;

        /// Gives the 0 that a start method returns.
        int32_t start(std::function<void(std::stop_token)> job);
    };

    void offerAppManager(MethodTable& methods);
    void offerDataManager(MethodTable& methods);
    void offerServerConfigManager(MethodTable& methods);
    void offerVersionManager(MethodTable& methods);

    int32_t checkSize(Worker& worker, const std::string& url, std::function<void(int result, int64_t size)> respond);
    int32_t download(Worker& worker, const std::string& url, const std::filesystem::path& file,
                     DownloadManager& manager);
    int32_t unpack(const std::filesystem::path& archive, const std::filesystem::path& folder);
    int32_t deleteFolder(const std::filesystem::path& folder);
    bool mayChange(const std::filesystem::path& path) const;

    const std::filesystem::path m_root;
    const std::chrono::milliseconds m_patience;
    Worker m_app, m_data, m_serverConfig, m_version;
};

} // namespace game
