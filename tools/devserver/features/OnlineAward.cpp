// The day's gifts for staying online.
#include "devserver/features/PlayerSync.h"
#include "devserver/features/Street.h"
#include "protocol/community/RewardMessages.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;

struct Award {
    std::chrono::minutes wait;
    uint32_t money;
};
constexpr std::array<Award, 4> kAwards{{{1min, 500}, {5min, 1000}, {10min, 2000}, {30min, 5000}}};

/// The client counts down by its own clock, which may be a little ahead.
constexpr auto kClockSlack = 2s;
/// A time that has passed, which takes the client's button away. A time of 0 would leave it as it is.
constexpr SCommunityTimeInfo kNoMoreToday{.time = 1};

/// By player id. A wait ends with its logon.
struct Waits {
    std::map<int32_t, Time> due;
};

void startWait(Session& session) {
    const Player& player = session.player();
    if (player.today.onlineAwards >= kAwards.size())
        return session.send(OnlineAwardReply{kSuccess, kNoMoreToday});
    const Time due = session.realm.now() + kAwards[player.today.onlineAwards].wait;
    session.realm.state<Waits>().due[player.dbId] = due;
    session.send(OnlineAwardReply{kSuccess, toWire(due)});
}

void claim(Session& session, const OnlineAwardRequest&) {
    Player& player = session.player();
    auto& due = session.realm.state<Waits>().due;
    if (player.today.onlineAwards >= kAwards.size() || !due.contains(player.dbId) ||
        session.realm.now() + kClockSlack < due[player.dbId])
        return session.send(OnlineAwardReply{OnlineAwardReply::kTooEarly});
    due.erase(player.dbId);
    const Award& award = kAwards[player.today.onlineAwards++];
    player.money += award.money;
    session.send(HortationCueNotice{{.money = award.money}});
    sendTotals(session);
    startWait(session);
}

const Feature kFeature("online award", [](Realm& realm) {
    realm.on(Service::Community, claim, refuseWith<OnlineAwardReply>);
    realm.onLogon.push_back([](Session& session) { session.realm.state<Waits>().due.erase(session.player().dbId); });
    // Not at logon: the client shows the button only if its city screen is there to hear of it.
    realm.state<Street>().onEnter.push_back([](Session& session) {
        if (!session.realm.state<Waits>().due.contains(session.player().dbId))
            startWait(session);
    });
});

} // namespace
} // namespace devserver
