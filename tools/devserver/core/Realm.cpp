/*
 * Routes client requests and HTTP hits to the handlers that features enter, and keeps the clock,
 * the random numbers and the sessions they share. Feature objects register their install functions
 * in a map, and the Realm constructor runs these to fill the routes and hooks. A game request goes
 * through handle(), which drops it when it has no route or lacks the needed logon. A session
 * leaves through end(), which runs the leave hooks while the account is still attached.
 */
#include "devserver/core/Realm.h"

#include "engine/base/Log.h"

#include <charconv>
#include <ctime>

namespace devserver {
namespace {

using namespace std::chrono;

// Being local to the function, the map is built at the first call, so a Feature constant in
// another file can register before main() whatever the order of initialization.
auto& features() {
    static std::map<std::string_view, void (*)(Realm&)> all;
    return all;
}

// Adds the zone's offset to the UTC time, so that the plain calendar arithmetic in toWire() yields
// local dates: 12:00 UTC at an offset of 7200 seconds becomes 14:00.
Time localTime() {
    const Time now = engine::Clock::wallTime();
    const std::time_t stamp = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    return now + seconds(local.tm_gmtoff);
}

// Splits on the raw slashes only, so an escaped one stays within its segment: "a%2Fb/c" gives
// "a/b" and "c". A '%' without two hexadecimal digits after it is kept as it stands, and an empty
// path gives one empty segment.
std::vector<std::string> unescapedSegments(std::string_view path) {
    std::vector<std::string> segments(1);
    for (size_t i = 0; i < path.size(); ++i) {
        uint8_t byte = 0;
        const char* digits = path.data() + i + 1;
        if (path[i] == '/') {
            segments.emplace_back();
        } else if (path[i] == '%' && i + 2 < path.size() &&
                   std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            segments.back() += static_cast<char>(byte);
            i += 2;
        } else {
            segments.back() += path[i];
        }
    }
    return segments;
}

bool maySend(const Session& session, Sender sender) {
    return sender == Sender::Anyone || (sender == Sender::Account && session.account) || session.hasCharacter();
}

} // namespace

// Packs decimal digits: ten past nine on 3 June 2024 becomes date 20240603 and time 91000.
SCommunityTimeInfo toWire(Time time) {
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return {int(date.year()) * 10000 + unsigned(date.month()) * 100 + unsigned(date.day()),
            uint32_t(clock.hours().count() * 10000 + clock.minutes().count() * 100 + clock.seconds().count())};
}

Time fromWire(SCommunityTimeInfo time) {
    const year_month_day date{year(static_cast<int>(time.date / 10000)), month(time.date / 100 % 100),
                              day(time.date % 100)};
    return sys_days(date) + hours(time.time / 10000) + minutes(time.time / 100 % 100) + seconds(time.time % 100);
}

Feature::Feature(std::string_view name, void (*install)(Realm&)) {
    features()[name] = install;
}

// The time is set before the features are installed, so an install function can already call
// now().
Realm::Realm(Options given)
    : options(std::move(given)), world(options.assets), accounts(options), m_random(options.seed) {
    setTime(options.serverTime.value_or(localTime()));
    for (const auto& [name, install] : features())
        install(*this);
}

Time Realm::now() const {
    return Time(floor<seconds>(engine::Clock::now() + m_timeOffset));
}

// Only the distance to the engine's clock is kept, so time runs on from the given moment.
void Realm::setTime(Time time) {
    m_timeOffset = time.time_since_epoch() - engine::Clock::now();
}

// `high` must not be below `low`. For 1 to 6 the remainder by 6 is 0 to 5, to which 1 is added.
int Realm::random(int low, int high) {
    // The standard distributions differ between libraries, and a seed should mean the same everywhere.
    return low + static_cast<int>(m_random() % static_cast<uint32_t>(high - low + 1));
}

// The pointers lead into the list and stay valid until end() removes their session.
std::vector<Session*> Realm::sessions(Service service) {
    std::vector<Session*> found;
    for (Session& session : m_sessions)
        if (session.service == service && session.account && !session.isClosed())
            found.push_back(&session);
    return found;
}

Session* Realm::findSession(Service service, int32_t playerId) {
    for (Session* session : sessions(service))
        if (session->player().dbId == playerId)
            return session;
    return nullptr;
}

void Realm::broadcast(BodyView body) {
    for (Session* session : sessions(Service::Community))
        session->sendBody(body);
}

void Realm::signOut(Session& session) {
    if (!session.account)
        return;
    // The hooks may still read the player, so the account is cleared only after them. A second
    // call then finds no account and runs no hook again.
    for (const auto& hook : onLeave)
        hook(session);
    session.account = nullptr;
}

// Replaces the whole record when the date differs, so each count added to DailyCounts restarts by
// its default value.
void Realm::turnDay(Player& player) const {
    if (const uint32_t date = toWire(now()).date; player.today.date != date)
        player.today = {.date = date};
}

void Realm::addRoute(Service service, MessageId id, Sender sender, Answer answer) {
    if (!m_routes.try_emplace({service, id}, sender, std::move(answer)).second)
        throw std::logic_error("Two features handle request " + std::to_string(id) + ".");
}

void Realm::handle(Session& session, BodyView body) {
    const MessageId id = messageId(body);
    if (options.keepsRecords)
        requests.push_back(
            {session.service, id, session.account ? session.account->name : "", {body.begin(), body.end()}});
    if (faults.takeCut(id))
        return session.close();
    const auto route = m_routes.find({session.service, id});
    if (route == m_routes.end())
        return engine::logLine("devserver: request %u is not handled", id);
    if (!maySend(session, route->second.sender))
        return engine::logLine("devserver: request %u came without a logon", id);
    if (session.account)
        turnDay(session.player());
    // The refusal is asked for only here, so a request dropped above does not take one.
    route->second.answer(session, body, faults.takeRefusal(id));
}

// Closing comes first, so that whatever the leave hooks send no longer reaches this session. The
// reference dangles after the removal.
void Realm::end(Session& session) {
    session.close();
    signOut(session);
    m_sessions.remove_if([&session](const Session& other) { return &other == &session; });
}

HttpReply Realm::handleHttp(const HttpHit& hit) {
    if (options.keepsRecords)
        httpHits.push_back(hit);
    if (auto reply = faults.takeHttpReply(hit.path))
        return *reply;
    const std::string_view path = std::string_view(hit.path).substr(0, hit.path.find('?'));
    // Prefixes are tried in sorted order, so where one begins another, the shorter wins.
    for (const auto& [prefix, handler] : m_httpRoutes)
        if (path.starts_with(prefix))
            return handler(*this, unescapedSegments(path.substr(prefix.size())));
    return {404};
}

void Realm::tick() {
    for (const auto& hook : onTick)
        hook(*this);
}

} // namespace devserver
