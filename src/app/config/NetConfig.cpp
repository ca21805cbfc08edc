/*
 * Fills three containers from XML tables, each only while it is empty, and answers lookups from
 * them. The local and the default server list share m_servers, so the first load that yields
 * entries wins until clearServerConfig() empties it. Version-check URLs need
 * loadVersionCheckConfig() first, since they join a path to the host that hostIndex picks.
 */
#include "app/config/NetConfig.h"

#include "app/files/XmlEntries.h"
#include "app/host/AndroidDeviceInfor.h"

#include <algorithm>

namespace game {
namespace {

std::vector<std::string> toHosts(const XmlEntries& entries) {
    std::vector<std::string> hosts;
    for (const auto& entry : entries)
        hosts.push_back(entry.stringAttribute("url"));
    std::erase(hosts, "");
    return hosts;
}

std::optional<ServerConfig> toServer(const engine::XmlElement& entry) {
    bool whole = true;
    const auto integer = [&](const std::string& name) {
        const auto value = integerAttribute(entry, name);
        // One missing number or host clears `whole` for the rest of the entry. The -1 is only a
        // filler, as such a record is dropped at the end.
        whole = whole && value;
        return value.value_or(-1);
    };
    const auto host = [&](const std::string& name) {
        auto value = entry.stringAttribute(name);
        whole = whole && !value.empty();
        return value;
    };
    const auto address = [&](const std::string& role) {
        // The role is a prefix: "ChatServer" reads "ChatServerIP" and "ChatServerPort", and the
        // empty role reads "IP" and "Port".
        return ServerAddress{host(role + "IP"), integer(role + "Port")};
    };
    // The name is read without touching `whole`, so a server without one is still kept.
    const ServerConfig server{.id = integer("ID"),
                              .name = entry.stringAttribute("Name"),
                              .state = integer("State"),
                              .address = address(""),
                              .resIp = host("resIp"),
                              .social = address("SocialServer"),
                              .chat = address("ChatServer"),
                              .battleRoom = address("BRLServer"),
                              .arena = address("ArenaServer")};
    return whole ? std::optional(server) : std::nullopt;
}

std::vector<ServerConfig> toServers(const XmlEntries& entries) {
    std::vector<ServerConfig> servers;
    for (const auto& entry : entries)
        if (auto server = toServer(entry))
            servers.push_back(std::move(*server));
    return servers;
}

} // namespace

NetConfig& NetConfig::getInstance() {
    static NetConfig instance;
    return instance;
}

void NetConfig::destroyInstance() {
    // Assigns a fresh object instead of ending the old one, so references from getInstance() stay
    // valid while hostIndex returns to 0.
    getInstance() = {};
}

int NetConfig::loadUrlConfig() {
    return loadOnce(m_urls, "base/data/url_config.xml", toDictionary);
}

int NetConfig::loadVersionCheckConfig() {
    return loadOnce(m_hosts, "base/data/version_check_config.xml", toHosts);
}

int NetConfig::loadLocalServerConfig() {
    // The path already includes the install path, so it is read as it stands and not searched for
    // below the resource folders.
    return loadOnce(m_servers, getLocalServerConfigFile(), toServers, readEntries);
}

int NetConfig::loadDefaultServerConfig() {
    return loadOnce(m_servers, "base/data/server_config.xml", toServers);
}

std::string NetConfig::getUrlConfig(std::string_view key) const {
    const auto found = m_urls.find(key);
    return found == m_urls.end() ? "" : found->second;
}

const ServerConfig* NetConfig::getServerConfig(int id) const {
    const auto found = std::ranges::find(m_servers, id, &ServerConfig::id);
    // Points into m_servers, so it holds only until the list is cleared or replaced.
    return found == m_servers.end() ? nullptr : &*found;
}

std::string NetConfig::getLocalServerConfigFile() {
    return AndroidDeviceInfor::getInstance().getAppInstallFullPath() + "/vemo_qeb_config/server_config.xml";
}

std::string NetConfig::urlOf(const std::string& path) const {
    if (hostIndex < 0 || hostIndex >= getVersionCheckConfigCount())
        return {};
    return "http://" + m_hosts[hostIndex] + "/" + path;
}

} // namespace game
