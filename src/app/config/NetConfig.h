// Where the servers are: the URL table, the version-check hosts and the list of game servers.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct ServerAddress {
    std::string host;
    int port = -1;
};

struct ServerConfig {
    static constexpr int kRecommended = 0, kFull = 1;

    int id = -1;
    std::string name;
    int state = -1;
    ServerAddress address;
    std::string resIp;
    /// The community server, the chat centre, the battle-room lobby and the arena server.
    ServerAddress social, chat, battleRoom, arena;
};

class NetConfig {
public:
    static NetConfig& getInstance();
    static void destroyInstance();

    /// 0, 1 when already loaded, -1 when the file cannot be read.
    int loadUrlConfig();
    int loadVersionCheckConfig();
    int loadLocalServerConfig();
    int loadDefaultServerConfig();
    void clearServerConfig() { m_servers.clear(); }

    /// Empty for an unknown key.
    std::string getUrlConfig(std::string_view key) const;

    std::span<const ServerConfig> servers() const { return m_servers; }
    bool isServerConfigEmpty() const { return m_servers.empty(); }
    /// The first with that id, or null.
    const ServerConfig* getServerConfig(int id) const;
    /// Where the downloaded server list is kept.
    static std::string getLocalServerConfigFile();

    int getVersionCheckConfigCount() const { return static_cast<int>(m_hosts.size()); }

    /// URLs on the version-check host in use; empty when `hostIndex` names no host.
    std::string getServerConfigFileUrl() const { return urlOf("config/server_config.xml"); }
    std::string getServerConfigVersionInforUrl() const { return urlOf("config/version.txt"); }
    std::string getQQGroupUrl() const { return urlOf("config/qq.txt"); }
    std::string getDailyAnnouncementUrl() const { return urlOf("config/daily_announcement.plist"); } // Not in the pack
    std::string getDataVersionCheckUrl() const { return urlOf("data/android/self/version.txt"); }
    std::string getDataDownloadUrl(int version) const { return urlOf("data/android/self/" + dataPackName(version)); }
    static std::string dataPackName(int version) { return std::to_string(version) + ".zip"; }

    /// The version-check host in use. The first scene moves on to the next when one fails.
    int hostIndex = 0;

private:
    std::string urlOf(const std::string& path) const;

    std::map<std::string, std::string, std::less<>> m_urls;
    std::vector<std::string> m_hosts;
    std::vector<ServerConfig> m_servers;
};

} // namespace game
