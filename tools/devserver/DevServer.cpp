/*
 * Runs a realm, its game ports and its HTTP port behind one object that other threads can call.
 * Each operation on the realm goes through withRealm() or Parts::ask(), and both hand a piece of
 * work to GamePorts::call() and wait for it. So the realm is touched on one thread, answers come
 * back as copies, and what the work throws reaches the caller. stop() closes the ports but keeps
 * the realm for inspection, while restart() replaces realm and ports together.
 */
#include "devserver/DevServer.h"

#include "devserver/core/GamePorts.h"
#include "devserver/core/HttpPort.h"
#include "devserver/features/Strollers.h"
#include "devserver/features/UpdateHost.h"
#include "devserver/features/battle/Battles.h"

#include <mutex>

namespace devserver {

// The order of the members matters: the HTTP handler uses the game ports, and these use the realm,
// so destruction runs from the last to the first.
struct DevServer::Parts {
    explicit Parts(Options options) : realm(std::move(options)), game(realm) {
        http.emplace(realm.options.ports.http, [this](const HttpHit& hit) {
            HttpReply reply;
            // The handler waits here while the realm's thread makes the reply, so HTTP requests
            // and game messages never change the realm at the same time.
            game.call([&] { reply = realm.handleHttp(hit); });
            return reply;
        });
        // Stores the port that was really taken, so that ports() and a later restart() see it.
        game.call([this] { realm.options.ports.http = http->port(); });
    }

    template <class Question>
    auto ask(Question question) {
        // The answer type needs a default value, since it exists before the question runs.
        // Capturing it by reference works because call() returns only after the work is done.
        std::invoke_result_t<Question, Realm&> answer{};
        game.call([&] { answer = question(realm); });
        return answer;
    }

    Realm realm;
    GamePorts game;
    std::optional<HttpPort> http;
    std::once_flag stopped;
};

DevServer::DevServer(Options options) : m_parts(std::make_unique<Parts>(std::move(options))) {}

DevServer::~DevServer() {
    stop();
}

const Ports& DevServer::ports() const {
    return m_parts->realm.options.ports;
}

std::string DevServer::httpHost() const {
    return devserver::httpHost(ports());
}

std::map<std::string, std::string> DevServer::clientFiles() const {
    return m_parts->ask(devserver::clientFiles);
}

// `work` must not call operations of this class that wait for the realm's thread: it is already
// running there, and the wait would never end.
void DevServer::withRealm(const std::function<void(Realm&)>& work) const {
    m_parts->game.call([&] { work(m_parts->realm); });
}

// call() first reads what has arrived, then the tick runs, then the traffic is counted. Replies
// that are still unwritten at that point are part of the count.
TrafficByPort DevServer::settle() {
    return m_parts->ask([this](Realm& realm) {
        realm.tick();
        return m_parts->game.traffic();
    });
}

void DevServer::stop() {
    // The flag lives in Parts, so the destructor's call does nothing after an earlier stop(),
    // while the Parts made by restart() can be stopped again.
    std::call_once(m_parts->stopped, [this] {
        // HTTP goes first, because its handler calls into the game ports.
        m_parts->http.reset();
        m_parts->game.close();
    });
}

void DevServer::restart() {
    stop();
    // The old options already hold the ports in use, so the same ones are bound again. They must
    // be closed by then, or listening fails. If the constructor throws, the old, stopped Parts
    // stays in place.
    m_parts = std::make_unique<Parts>(m_parts->realm.options);
}

bool DevServer::hasAccount(const std::string& account) const {
    return m_parts->ask([&](Realm& realm) { return realm.accounts.find(account) != nullptr; });
}

Player DevServer::player(const std::string& account) const {
    return m_parts->ask([&](Realm& realm) { return realm.accounts.at(account).player; });
}

std::vector<ReceivedRequest> DevServer::requests() const {
    return m_parts->ask([](Realm& realm) { return realm.requests; });
}

std::vector<HttpHit> DevServer::httpHits(std::string_view prefix) const {
    // Copies the hits on the realm's thread and filters the copy on the caller's.
    auto hits = m_parts->ask([](Realm& realm) { return realm.httpHits; });
    std::erase_if(hits, [prefix](const HttpHit& hit) { return !hit.path.starts_with(prefix); });
    return hits;
}

int DevServer::connectionCount(Service service) const {
    return m_parts->ask([service](Realm& realm) {
        return static_cast<int>(std::ranges::count(realm.allSessions(), service, &Session::service));
    });
}

Battle DevServer::lastBattle(const std::string& account) const {
    return m_parts->ask(
        [&](Realm& realm) { return realm.state<LastBattles>().at(realm.accounts.at(account).player.dbId); });
}

void DevServer::addAccount(const std::string& account, const std::string& password) {
    withRealm([&](Realm& realm) {
        if (!realm.accounts.add(account, password))
            throw std::invalid_argument("Cannot add the account " + account + ".");
    });
}

void DevServer::editPlayer(const std::string& account, const std::function<void(Player&)>& edit) {
    withRealm([&](Realm& realm) {
        Player& player = realm.accounts.at(account).player;
        // Comes before the edit, so that `edit` works on the player as turnDay() leaves it.
        realm.turnDay(player);
        edit(player);
    });
}

void DevServer::setServerTime(std::chrono::sys_seconds time) {
    withRealm([time](Realm& realm) { realm.setTime(time); });
}

void DevServer::offerPacks(std::vector<std::string> packs) {
    withRealm([&](Realm& realm) { realm.state<UpdateHost>().packs = std::move(packs); });
}

void DevServer::offerServers(std::vector<ListedServer> servers) {
    withRealm([&](Realm& realm) {
        auto& host = realm.state<UpdateHost>();
        host.servers = std::move(servers);
        ++host.serverListVersion;
    });
}

int32_t DevServer::addStroller(int city, int petLibId) {
    return m_parts->ask([=](Realm& realm) { return devserver::addStroller(realm, city, petLibId); });
}

void DevServer::removeStroller(int32_t id) {
    withRealm([id](Realm& realm) { devserver::removeStroller(realm, id); });
}

bool DevServer::send(const std::string& account, const Body& body, Service service) {
    return m_parts->ask([&](Realm& realm) {
        // An unknown account throws in at(), whereas a known one without a connection gives a null
        // session and the answer false.
        Session* session = realm.findSession(service, realm.accounts.at(account).player.dbId);
        if (session)
            session->sendBody(body);
        return session != nullptr;
    });
}

Battle DevServer::sendArenaBattle(const std::string& account) {
    return m_parts->ask([&](Realm& realm) {
        Session* session = realm.findSession(Service::Community, realm.accounts.at(account).player.dbId);
        if (!session)
            throw std::out_of_range(account + " is not logged on.");
        return devserver::sendArenaBattle(*session);
    });
}

void DevServer::broadcast(const Body& body) {
    withRealm([&](Realm& realm) { realm.broadcast(body); });
}

void DevServer::refuseNext(MessageId id, int32_t result) {
    // Refusals of the same id add up and are used in the order given, while cuts and silences are
    // sets, where ordering an id twice counts once.
    withRealm([=](Realm& realm) { realm.faults.refusals.emplace(id, result); });
}

void DevServer::cutBefore(MessageId id) {
    withRealm([id](Realm& realm) { realm.faults.cuts.insert(id); });
}

void DevServer::ignoreNext(MessageId id) {
    withRealm([id](Realm& realm) { realm.faults.silences.insert(id); });
}

void DevServer::cutConnections(std::optional<Service> service) {
    withRealm([service](Realm& realm) {
        for (Session& session : realm.allSessions())
            if (!service || session.service == service)
                session.close();
    });
}

void DevServer::answerNextHttp(std::string prefix, HttpReply reply) {
    withRealm([&](Realm& realm) { realm.faults.httpReplies.emplace(std::move(prefix), std::move(reply)); });
}

} // namespace devserver
