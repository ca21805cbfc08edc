// All that the game asks of a host, done on a Linux desktop. It needs no window.
#pragma once

#include "host/desktop/services/DesktopManagers.h"
#include "host/desktop/services/MethodTable.h"

namespace game {

/// It is the game's host, and its folders are the engine's, for as long as it lives.
class DesktopHost : public MethodTable {
public:
    struct Options {
        std::filesystem::path assets;
        /// Holds the settings and the install path.
        std::filesystem::path profile;
        /// Whom the channel's stand-in logs in.
        std::string account = "player01";
        /// How long an update server may stay silent.
        std::chrono::milliseconds patience = std::chrono::seconds(15);
    };

    explicit DesktopHost(const Options& options);
    ~DesktopHost() override;

    const std::filesystem::path& installPath() const { return m_installPath; }
    bool isQuitRequested() const { return m_quitRequested; }
    /// Blocks until every check, download and unzip has given its answer.
    void finishJobs() { m_managers.finishJobs(); }

private:
    void offerDeviceFacts();
    void offerSdks(const std::string& account);

    const std::filesystem::path m_installPath;
    DesktopManagers m_managers;
    bool m_quitRequested = false;
};

} // namespace game
