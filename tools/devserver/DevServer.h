// The stand-in for every server that the client talks to, on loopback and on threads of its own.
#pragma once

#include "devserver/core/Options.h"
#include "devserver/core/Player.h"
#include "devserver/core/Traffic.h"
#include "devserver/features/battle/Simulator.h"

#include <functional>
#include <map>
#include <memory>

namespace devserver {

class Realm;

/// Every operation may be called from any thread and is done when it returns. One that names an account throws
/// std::out_of_range when there is none. docs/devserver.md has the rules.
class DevServer {
public:
    /// Throws std::runtime_error, with a sentence for the user, when a port is taken or a file cannot be read.
    explicit DevServer(Options options);
    ~DevServer();

    const Ports& ports() const;
    /// "127.0.0.1:" and the HTTP port.
    std::string httpHost() const;
    /// The client's three address files, by their path in the pack, as they must read to reach this server.
    std::map<std::string, std::string> clientFiles() const;

    /// Handles all that has been written to the game ports and all that is due by engine::Clock, and writes the
    /// answers. By the counts a client can tell when all has arrived.
    TrafficByPort settle();
    /// Closes every port and connection. Inspection still works.
    void stop();
    /// Starts afresh on the same ports, with only what the state folder holds. No other call may overlap it.
    void restart();

    // Inspection
    bool hasAccount(const std::string& account) const;
    Player player(const std::string& account) const;
    /// Oldest first, like httpHits(). Both are empty unless Options::keepsRecords.
    std::vector<ReceivedRequest> requests() const;
    template <class Request>
    std::vector<Request> received() const {
        std::vector<Request> found;
        for (const ReceivedRequest& request : requests())
            if (request.id == Request::kId)
                found.push_back(protocol::decode<Request>(request.body));
        return found;
    }
    /// Those whose path begins with `prefix`.
    std::vector<HttpHit> httpHits(std::string_view prefix = "") const;
    int connectionCount(Service service) const;
    /// Throws std::out_of_range when the player has not fought.
    Battle lastBattle(const std::string& account) const;

    // Setting the scene
    /// An account without a character.
    void addAccount(const std::string& account, const std::string& password);
    /// The client learns of the change at its next logon.
    void editPlayer(const std::string& account, const std::function<void(Player&)>& edit);
    /// Runs `work` on the server's thread, for what the operations here do not cover.
    void withRealm(const std::function<void(Realm&)>& work) const;
    void setServerTime(std::chrono::sys_seconds time);
    /// Zip files, offered as the data versions that follow the packaged one.
    void offerPacks(std::vector<std::string> packs);
    /// Raises the list's version too.
    void offerServers(std::vector<ListedServer> servers);
    /// A scripted player, with a pet that follows unless `petLibId` is -1. Gives the player id.
    int32_t addStroller(int city, int petLibId = -1);
    void removeStroller(int32_t id);
    /// False when the player has no connection to that server.
    bool send(const std::string& account, const protocol::Body& body, Service service = Service::Community);
    /// Against a copy of the player's own troop. Throws std::out_of_range when the player is not logged on.
    Battle sendArenaBattle(const std::string& account);
    /// To every player who is logged on.
    void broadcast(const protocol::Body& body);

    // Faults; each strikes once
    /// The request gets its usual reply with this result, and changes nothing. The id of PlayerEnterRoomNotice gives
    /// the result of the next logon's entry.
    void refuseNext(protocol::MessageId id, int32_t result);
    /// Closes the connection on which a message with this id is next to be handled or sent.
    void cutBefore(protocol::MessageId id);
    /// The next request with this id is read, and nothing answers it: a server that hangs.
    void ignoreNext(protocol::MessageId id);
    void cutConnections(std::optional<Service> service = std::nullopt);
    /// Answers the next HTTP request whose path begins with `prefix`.
    void answerNextHttp(std::string prefix, HttpReply reply);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

/// A data pack with these files, by path.
std::string zipOf(const std::map<std::string, std::string>& files);

} // namespace devserver
