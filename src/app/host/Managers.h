// The host's background work: version checks, downloads, unzipping. The game starts a job and polls for its end.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace game {

/// A start operation returns 0 once the host has the job, and a negative number when nothing was started and so no
/// answer will come. The `_response` operations are the host's callbacks and may run on any thread.
class AsyncManager {
public:
    void clearDone() { m_done = false; }
    /// True once for each finished job; its result and sizes can be read from then on.
    bool takeDone() { return m_done.exchange(false); }
    /// That of the last callback: 0 is success, -1 before the first.
    int result() const { return m_result; }

protected:
    void finish(int result);

    std::atomic<int> m_result = -1;
    std::atomic<bool> m_done = false;
};

/// A manager that first asks for a file's size and then fetches it.
class DownloadManager : public AsyncManager {
public:
    /// As the last check announced it.
    int64_t downloadSize() const { return m_downloadSize; }
    void clearDownloadSize() { m_downloadSize = 0; }
    bool isEnoughSpaceForDownload() const;

    void check_response(int result, int64_t size);
    void download_response(int result) { finish(result); }

protected:
    std::atomic<int64_t> m_downloadSize = 0;
};

class AndroidAppManager : public DownloadManager {
public:
    static AndroidAppManager& getInstance();

    int start_app_check(const std::string& url);
    int start_app_download(const std::string& url, const std::string& folder, const std::string& file);
    int64_t get_app_file_downloaded_size() const;
    int notify_to_install_app(const std::string& path);
};

class AndroidDataManager : public DownloadManager {
public:
    enum UnzipState { kUnzipStarted = 0, kUnzipEnded = 2 };

    static AndroidDataManager& getInstance();

    int start_check(const std::string& url, int64_t version);
    int start_download(const std::string& url, int64_t version, const std::string& root, const std::string& cacheFolder,
                       const std::string& cacheFile);
    int64_t get_data_package_downloaded_size() const;

    int start_unzip(const std::string& root, const std::string& cacheFolder, const std::string& cacheFile,
                    const std::string& resourceFolder);
    int stop_unzip();
    int64_t get_unziped_file_size_in_zip() const;
    /// Announced while the unzip runs.
    int64_t unzipSize() const { return m_unzipSize; }
    void clearUnzipSize() { m_unzipSize = 0; }

    int delete_directory(const std::string& path);

    void unzip_response(int result, int state, int64_t size);
    void delete_directory_response() { m_done = true; }

private:
    std::atomic<int64_t> m_unzipSize = 0;
};

class AndroidServerConfigManager : public DownloadManager {
public:
    static AndroidServerConfigManager& getInstance();

    int start_get_server_config_infor(const std::string& url);
    int start_download_server_config(const std::string& url, const std::string& path);
    int64_t get_downloaded_size() const;

    void get_server_config_infor_response(int result, int64_t size);
};

class AndroidVersionManager : public AsyncManager {
public:
    enum CheckType { kApp = 1, kData = 2, kServerConfig = 3 };

    static AndroidVersionManager& getInstance();

    int start_app_version_check(const std::string& url, int64_t version);
    int start_data_version_check(const std::string& url, int64_t version);
    int start_server_config_version_check(const std::string& url, int64_t version);

    /// The text that the last check of this type fetched; empty when it failed.
    std::string versionInfor(CheckType type) const;
    bool isAppVersionInforEmpty() const { return versionInfor(kApp).empty(); }
    bool isDataVersionInforEmpty() const { return versionInfor(kData).empty(); }
    bool isServerConfigVersionInforEmpty() const { return versionInfor(kServerConfig).empty(); }

    void version_check_response(int result, int type, const std::string& text);

private:
    mutable std::mutex m_mutex;
    std::array<std::string, 3> m_texts;
};

} // namespace game
