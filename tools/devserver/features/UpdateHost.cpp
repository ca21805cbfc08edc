/*
 * Answers the client's HTTP requests for versions, the server list, notices and data packs, and
 * builds the configuration files that point the client here. The packs, the listed servers and the
 * list's version come from the realm's UpdateHost state, which is read anew for each reply, so a
 * change there shows in the next one. Both the served server list and the one among the client's
 * files come from serverList, which keeps them alike. The XML except the fixed notice goes through
 * xmlOf, which writes rows of attributes.
 */
#include "devserver/features/UpdateHost.h"

namespace devserver {
namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;
using Segments = std::span<const std::string>;
using std::to_string;

constexpr size_t kPackagedVersion = 100010;
// Listed for a server that is not reachable, in place of a real port.
constexpr int kClosedPort = 1;

/// What the settings show of the players' group.
constexpr const char* kGroupText = "Players' group: Vale Wanderers, number 4417 2093. Come and say hello!";

constexpr const char* kDailyNotice = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>VersionCode</key><string>0</string>
<key>ChangeLog</key><dict>
  <key>ChangeLog_Title</key><string>News from the Vale</string>
  <key>ChangeLog_Contents</key><array>
    <string>The road from Reedmere to Highfell is open again.</string>
    <string>Stay a while: a gift waits for you every few minutes.</string>
  </array>
</dict>
<key>Announcement</key><dict>
  <key>Announcement_Title</key><string>Welcome to Tarnvale</string>
  <key>Announcement_Contents</key><string>Tap the mission tracker, and your hero will find the way.</string>
</dict>
</dict></plist>
)";

// Writes the character's code as a numeric reference, so & becomes &#38; and a double quote
// becomes &#34;. That is enough for values that xmlOf puts between double quotes; > and the
// apostrophe may stand there as they are.
std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text)
        result += c == '&' || c == '<' || c == '"' ? "&#" + to_string(c) + ";" : std::string(1, c);
    return result;
}

// Only values are escaped, so names must already be valid attribute names. Without rows the result
// is an empty root element.
std::string xmlOf(const std::vector<Attributes>& rows) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
    for (const Attributes& row : rows) {
        xml += "<row";
        for (const auto& [name, value] : row)
            xml += " " + name + "=\"" + escaped(value) + "\"";
        xml += "/>\n";
    }
    return xml + "</root>\n";
}

std::string serverList(Realm& realm) {
    using enum Service;
    // Each prefix yields an IP and a Port attribute. The empty one gives plain IP and Port, which
    // lead to the same service as SocialServerIP and SocialServerPort.
    static constexpr std::pair<const char*, Service> kAddresses[] = {{"", Community},
                                                                     {"SocialServer", Community},
                                                                     {"ChatServer", ChatCenter},
                                                                     {"BRLServer", Lobby},
                                                                     {"ArenaServer", Arena}};
    std::vector<Attributes> rows;
    for (const ListedServer& server : realm.state<UpdateHost>().servers) {
        // The reference holds only until the next row is added, as that may move the rows.
        Attributes& row = rows.emplace_back(Attributes{
            {"ID", to_string(server.id)}, {"Name", server.name}, {"State", to_string(server.state)}, {"resIp", kHost}});
        for (const auto& [prefix, service] : kAddresses) {
            // An unreachable server stays in the list with its name and state; only its ports
            // differ.
            const int port = server.reachable ? realm.options.ports.of(service) : kClosedPort;
            row.emplace_back(prefix + std::string("IP"), kHost);
            row.emplace_back(prefix + std::string("Port"), to_string(port));
        }
    }
    return xmlOf(rows);
}

// Goes by the first segment alone, so there must be at least one. Further segments are ignored,
// and an unknown name gives 404.
HttpReply configFile(Realm& realm, Segments segments) {
    const std::string& file = segments.front();
    if (file == "version.txt")
        return {200, to_string(realm.state<UpdateHost>().serverListVersion)};
    if (file == "server_config.xml")
        return {200, serverList(realm), "text/xml"};
    if (file == "daily_announcement.plist")
        return {200, kDailyNotice, "text/xml"};
    if (file == "qq.txt")
        return {200, kGroupText};
    return {404};
}

HttpReply dataFile(Realm& realm, Segments segments) {
    const auto& packs = realm.state<UpdateHost>().packs;
    if (segments.front() == "version.txt")
        return {200, to_string(kPackagedVersion + packs.size()) + "@1.0." + to_string(packs.size()) + "@"};
    // The pack at index i raises the version to the packaged one plus i + 1, so the order of packs
    // is the order of versions. Inserting one in the middle would rename those after it.
    for (size_t i = 0; i < packs.size(); ++i)
        if (segments.front() == to_string(kPackagedVersion + i + 1) + ".zip")
            return {200, packs[i], "application/zip"};
    return {404};
}

const Feature kFeature("update host", [](Realm& realm) {
    realm.onHttp("/config/", configFile);
    realm.onHttp("/data/android/self/", dataFile);
    // Reports are only acknowledged.
    realm.onHttp("/statistics/", [](Realm&, Segments) { return HttpReply{200, "ok"}; });
});

} // namespace

// The parentheses make a std::string of the port part first, so the addition joins text even if
// kHost is a plain character pointer.
std::string httpHost(const Ports& ports) {
    return kHost + (":" + to_string(ports.http));
}

// Maps a path in the client to the content of that file. The ports come from the realm's options,
// so the result belongs to this realm's setup.
std::map<std::string, std::string> clientFiles(Realm& realm) {
    static constexpr std::pair<const char*, const char*> kUrls[] = {{"url_user_logon", "/account/logon/"},
                                                                    {"url_user_register", "/account/register/"},
                                                                    {"url_user_advice", "/advice/"},
                                                                    {"url_activation_code", "/activation/"},
                                                                    {"url_statistics_register", "/statistics"},
                                                                    {"url_statistics_logon", "/statistics"},
                                                                    {"url_statistics_logout", "/statistics"},
                                                                    {"url_statistics_level_up", "/statistics"},
                                                                    {"url_statistics_vip_exp", "/statistics"},
                                                                    {"url_pay", "/pay"}};
    const std::string host = httpHost(realm.options.ports);
    std::vector<Attributes> urls;
    // Each address gets a row of its own, with the key as the attribute's name, as in a row whose
    // only attribute is url_pay.
    for (const auto& [key, path] : kUrls)
        urls.push_back(Attributes{{key, "http://" + host + path}});
    // The version check holds just host and port, without the scheme that the addresses above
    // carry.
    return {{"base/data/url_config.xml", xmlOf(urls)},
            {"base/data/version_check_config.xml", xmlOf({Attributes{{"url", host}}})},
            {"base/data/server_config.xml", serverList(realm)}};
}

} // namespace devserver
