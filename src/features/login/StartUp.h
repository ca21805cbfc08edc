// The steps of a cold start: bring the data and the server list up to date, then load the game's data.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace game {

class AsyncManager;

/// Each Step() does one short thing, so that no frame waits for the host.
class StartUp {
public:
    enum class Error {
        NoNetwork = 1,
        NoDataHost = 3,
        NoServerListHost = 4,
        BadDataVersion = 6,
        BadServerListVersion = 7,
        Transfer = 9,
        NoSpaceToDownload = 10,
        NoSpaceToUnzip = 11,
        /// Without the first scene's sheet there is neither a Start button nor a bar to show.
        NoBaseSheet = 12,
    };

    /// What the player is shown. What is empty is hidden.
    struct Status {
        std::string hint, packCount;
        /// From 0 to 1.
        std::optional<double> progress;
    };

    void Step();
    /// Seconds until the next step is due; 0 is the next frame.
    float interval() const { return m_interval; }
    const Status& status() const { return m_status; }
    /// Either ends the steps. After an error the hint says what went wrong.
    bool isReady() const { return !m_next && !m_error; }
    std::optional<Error> error() const { return m_error; }

private:
    using Handler = void (StartUp::*)();

    void go(Handler next) { m_next = next; }
    /// Starts a job of the host and goes on to `then` when it is over; a job that the host refuses goes on at once.
    void await(AsyncManager& manager, const std::function<int()>& start, Handler then, Handler meanwhile = nullptr);
    void pollJob();
    void UpdateErrorInfor(Error error);
    bool hasBaseSheet();

    void Step_CheckNetwork_Start();
    void Step_CheckNetwork_Finish();
    void Step_CheckData_Start();
    void Step_CheckData_Finish();
    void Step_CleanData_Start();
    void Step_CleanData_Finish();

    void Step_UpdateData_Start();
    void checkPack();
    void downloadPack();
    void showPackDownload();
    void unzipPack();
    void showUnzip();
    void nextPack();
    void Step_UpdateData_Finish();
    /// A pack's download is the first half of its share of the bar, and its unzip the second.
    void showPackProgress(int half, const std::string& doing, int64_t done, int64_t size);

    void Step_CheckServerConfig_Start();
    void Step_CheckServerConfig_Finish();
    void Step_UpdateServerConfig_Start();
    void downloadServerList();
    void showServerListDownload();
    void Step_UpdateServerConfig_Finish();

    void Step_LoadData_Doing();

    struct Job {
        AsyncManager* manager = nullptr;
        Handler then = nullptr, meanwhile = nullptr;
        bool refused = false, succeeded = false;
    };

    Handler m_next = &StartUp::Step_CheckNetwork_Start;
    float m_interval = 0;
    Job m_job;
    Status m_status;
    std::optional<Error> m_error;

    int m_storedVersion = 0, m_latestVersion = 0, m_packVersion = 0;
    std::string m_displayVersion;
    int m_serverListVersion = 0;
    int m_loadPercentage = 0;
};

inline constexpr char kBaseSheet[] = "base/texture/base_texture.plist";

} // namespace game
