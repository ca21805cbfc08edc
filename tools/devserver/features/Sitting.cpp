// Sitting, which earns an idle player experience.
#include "devserver/features/Peach.h"
#include "devserver/features/PlayerSync.h"
#include "devserver/features/social/Friends.h"
#include "protocol/community/CityMessages.h"

namespace devserver {
namespace {

constexpr int32_t kAlreadySeated = 2, kLevelTooLow = 5;
constexpr uint32_t kLeastLevel = 31;
/// Each earns as much experience as the player has levels.
constexpr std::chrono::seconds kSpell{5};

// One seated player's account: paidUntil is the moment up to which sitting time has been turned
// into experience, and earned is the total since sitting down.
struct Seat {
    Time paidUntil;
    uint32_t earned = 0;
};

/// By player id.
struct Seats : std::map<int32_t, Seat> {};

void refuse(Session& session, const SitRequest& request, int32_t result) {
    session.send(SitReply{result, request.kind});
}

// Does nothing for a player without a seat. It also runs at logon, so a seat left from before does
// not pay for the time away.
void standUp(Session& session) {
    session.realm.state<Seats>().erase(session.player().dbId);
}

// The try_emplace both tests for a seat and takes it. A second request to sit fails there and
// leaves the existing paidUntil and earned as they were.
void sitOrStand(Session& session, const SitRequest& request) {
    if (request.kind != SitKind::SitDown)
        standUp(session);
    else if (session.player().level < kLeastLevel)
        return refuse(session, request, kLevelTooLow);
    else if (!session.realm.state<Seats>().try_emplace(session.player().dbId, session.realm.now()).second)
        return refuse(session, request, kAlreadySeated);
    session.send(SitReply{kSuccess, request.kind});
}

// Gives up the seat before replying, so the player must sit down again before anything more is
// paid.
void refusePay(Session& session, const AskInfoRequest& request, int32_t result) {
    standUp(session);
    session.send(AskInfoReply{result, request.kind});
}

void pay(Session& session, const AskInfoRequest& request) {
    if (request.kind == AskInfoKind::PeachProgress)
        return sendPeachProgress(session);
    if (request.kind != AskInfoKind::SitExperience)
        return;
    Seats& seats = session.realm.state<Seats>();
    if (!seats.contains(session.player().dbId))
        return refusePay(session, request, AskInfoReply::kRestEnded);
    Seat& seat = seats[session.player().dbId];
    // Only whole spells count. After 12 seconds at level 31 there are 2 spells, worth 62
    // experience, and paidUntil moves on by 10 seconds, so the other 2 count towards the next
    // request. The lower bound of 0 keeps a clock that is behind paidUntil from giving a negative
    // count.
    const auto spells = std::max<int64_t>(0, (session.realm.now() - seat.paidUntil) / kSpell);
    const auto gain = static_cast<uint32_t>(spells) * session.player().level;
    seat.paidUntil += spells * kSpell;
    seat.earned += gain;
    session.send(AskInfoReply{kSuccess, request.kind, gain, seat.earned});
    grantExperience(session, gain);
}

/// The request for another player's details comes under the same id.
void askInfo(Session& session, const FriendDetailsRequest& request) {
    // The target field holds either a player to look up or the number of an AskInfoKind, and
    // isDetailsTarget tells which.
    if (isDetailsTarget(request.target))
        return sendDetails(session, request);
    pay(session, AskInfoRequest{static_cast<AskInfoKind>(request.target)});
}

void refuseAskInfo(Session& session, const FriendDetailsRequest& request, int32_t result) {
    // A refused request for details gets no reply from here.
    if (!isDetailsTarget(request.target))
        refusePay(session, AskInfoRequest{static_cast<AskInfoKind>(request.target)}, result);
}

const Feature kFeature("sitting", [](Realm& realm) {
    realm.on(Service::Community, sitOrStand, refuse);
    realm.on(Service::Community, askInfo, refuseAskInfo);
    realm.onLogon.push_back(standUp);
});

} // namespace
} // namespace devserver
