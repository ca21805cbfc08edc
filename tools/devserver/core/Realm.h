// The game that the servers run: its state, its time, and the handlers that features enter. It knows no sockets.
#pragma once

#include "devserver/core/Faults.h"
#include "devserver/core/Session.h"
#include "devserver/core/World.h"
#include "engine/base/Clock.h"

#include <any>
#include <functional>
#include <list>
#include <random>
#include <typeindex>

namespace devserver {

using namespace protocol;

using Time = std::chrono::sys_seconds;
SCommunityTimeInfo toWire(Time time);
Time fromWire(SCommunityTimeInfo time);

/// Who may send a request. It is dropped when anyone else does.
enum class Sender { Anyone, Account, Character };

template <class Request>
using Handler = void (*)(Session&, const Request&);
template <class Request>
using Refuser = std::type_identity_t<void (*)(Session&, const Request&, int32_t result)>;
/// Gets the unescaped segments that follow its prefix.
using HttpHandler = std::function<HttpReply(Realm&, std::span<const std::string> segments)>;

/// The refuser for a reply that needs nothing but its result.
template <class Reply, class Request>
void refuseWith(Session& session, const Request&, int32_t result) {
    session.send(Reply{.result = static_cast<decltype(Reply::result)>(result)});
}

/// A constant of this type in a file of features/ is all that it takes to add a feature to every realm.
struct Feature {
    /// Features are installed in the order of their names.
    Feature(std::string_view name, void (*install)(Realm&));
};

/// Belongs to the server's thread.
class Realm {
public:
    explicit Realm(Options options);
    Realm(const Realm&) = delete;
    Realm& operator=(const Realm&) = delete;

    Options options;
    const World world;
    Accounts accounts;
    Faults faults;
    std::vector<ReceivedRequest> requests;
    std::vector<HttpHit> httpHits;

    // What features enter
    /// `refuse` answers in the place of `handle` when a test has ordered a refusal.
    template <class Request>
    void on(Service service, Handler<Request> handle, Refuser<Request> refuse = nullptr,
            Sender sender = Sender::Character) {
        addRoute(service, Request::kId, sender, [=](Session& session, BodyView body, std::optional<int32_t> refusal) {
            if (!refusal)
                handle(session, decode<Request>(body));
            else if (refuse)
                refuse(session, decode<Request>(body), *refusal);
        });
    }
    void onHttp(std::string prefix, HttpHandler handler) { m_httpRoutes[std::move(prefix)] = std::move(handler); }
    /// After the player's state has been sent, before the entry into the city.
    std::vector<std::function<void(Session&)>> onLogon;
    /// When a session that has an account ends or loses it.
    std::vector<std::function<void(Session&)>> onLeave;
    /// Many times a second.
    std::vector<std::function<void(Realm&)>> onTick;
    /// A feature's own state, made on first use and not stored.
    template <class State>
    State& state() {
        std::any& slot = m_states[typeid(State)];
        return slot.has_value() ? std::any_cast<State&>(slot) : slot.emplace<State>();
    }

    // What features use
    Time now() const;
    void setTime(Time time);
    /// Both bounds are included.
    int random(int low, int high);
    /// The open sessions that have an account, oldest first.
    std::vector<Session*> sessions(Service service);
    Session* findSession(Service service, int32_t playerId);
    /// To every player who is logged on.
    void broadcast(BodyView body);
    void signOut(Session& session);
    void turnDay(Player& player) const;

    // What the ports call
    Session& open(Service service) { return m_sessions.emplace_back(*this, service); }
    void handle(Session& session, BodyView body);
    void end(Session& session);
    HttpReply handleHttp(const HttpHit& hit);
    void tick();
    std::list<Session>& allSessions() { return m_sessions; }

private:
    using Answer = std::function<void(Session&, BodyView, std::optional<int32_t> refusal)>;
    struct Route {
        Sender sender;
        Answer answer;
    };

    void addRoute(Service service, MessageId id, Sender sender, Answer answer);

    std::map<std::pair<Service, MessageId>, Route> m_routes;
    std::map<std::string, HttpHandler> m_httpRoutes;
    std::map<std::type_index, std::any> m_states;
    std::list<Session> m_sessions;
    std::mt19937 m_random;
    engine::Clock::Duration m_timeOffset{};
};

} // namespace devserver
