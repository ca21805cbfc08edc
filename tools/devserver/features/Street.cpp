/*
 * Shows the people in a city to one another: who arrives, leaves or walks, and which pet follows
 * them. A session's inStreet flag decides both whether it hears of others and whether others are
 * shown it; strollers have no session, so they are seen but told nothing. Entering lists those
 * present to the newcomer and then announces the newcomer, while leaving clears the flag before
 * the departure goes out. The city in a person's place picks who is told, so it must still be the
 * old one when a departure is announced.
 */
#include "devserver/features/Street.h"

namespace devserver {
namespace {

constexpr int32_t kNoPet = -1;
/// The state of a following pet that its owner gets no toast for.
constexpr uint32_t kStillFollowing = 2;

// Leaves the person out by address, not by id, so a player with a session must be passed as the
// session's own object. A stroller matches no session, and a copy of one serves as well.
void tellOthers(Realm& realm, const Player& person, const auto& message) {
    for (Session* other : realm.sessions(Service::Community))
        if (other->inStreet && &other->player() != &person && other->player().place.city == person.place.city)
            other->send(message);
}

// The pointers lead into the sessions and the strollers vector, so use them before either changes.
std::vector<const Player*> othersInCity(const Session& session) {
    std::vector<const Player*> persons;
    for (const Session* other : session.realm.sessions(Service::Community))
        if (other->inStreet && other != &session)
            persons.push_back(&other->player());
    for (const Stroller& stroller : session.realm.state<Street>().strollers)
        persons.push_back(&stroller.player);
    std::erase_if(persons, [&](const Player* person) { return person->place.city != session.player().place.city; });
    return persons;
}

CreatePersonNotice appearance(const Player& person) {
    const Place& place = person.place;
    return {{person.sex, person.occupation, person.dbId, place.x, place.y, place.y, person.nickname, person.vip.level}};
}

ShowFollowPetReply followingPet(const Player& person) {
    return {kSuccess, person.dbId, person.followingPet, person.followingPet != kNoPet};
}

void enterStreet(Session& session, const PlayerEnterRoomRequest&) {
    for (const Player* person : othersInCity(session)) {
        session.send(appearance(*person));
        if (person->followingPet != kNoPet)
            session.send(followingPet(*person));
    }
    // A client that asks again while already in the street gets the list once more, but the others
    // do not see a second arrival. The hooks below run both times.
    if (!std::exchange(session.inStreet, true))
        announceArrival(session.realm, session.player());
    for (const auto& hook : session.realm.state<Street>().onEnter)
        hook(session);
}

void move(Session& session, const PersonMoveRequest& request) {
    const City* city = findById(session.realm.world.cities, session.player().place.city);
    if (!city || !session.inStreet)
        return;
    // The area starts at the map's corner rather than the street's, and goes one tile below the
    // street. With a street at y 300, 200 high, and tiles of 40, it is 540 high.
    const Area map{0, 0, city->street.width, city->street.y + city->street.height + session.realm.world.tileSize};
    // One point outside drops the whole walk without a reply. End marks are let through, as they
    // are no positions.
    if (std::ranges::all_of(request.path, [&](PathPoint at) { return at.isEnd() || map.contains(at.x, at.y); }))
        walk(session.realm, session.player(), request.path);
}

/// Also when there is none: the client would otherwise keep the last account's.
void restorePet(Session& session) {
    const Player& player = session.player();
    session.send(ShowFollowPetReply{kSuccess, player.dbId, player.followingPet, kStillFollowing});
}

// Names the pet that follows now, not the one asked for.
void refusePet(Session& session, const ShowFollowPetRequest&, int32_t result) {
    ShowFollowPetReply reply = followingPet(session.player());
    reply.result = result;
    session.send(reply);
}

void showPet(Session& session, const ShowFollowPetRequest& request) {
    Player& player = session.player();
    const auto pet = std::ranges::find(player.pets, request.petDbId, &Pet::dbId);
    if (request.follow && pet == player.pets.end())
        return refusePet(session, request, 0);
    // A dismissed pet is asked to stop following too, and may not have been the one that follows: that one stays.
    const bool another = !request.follow && (pet == player.pets.end() || pet->libId != player.followingPet);
    // With pet 7 following, a request to dismiss pet 9 ends here and only repeats that 7 follows.
    // If no pet follows, the code goes on and reports that.
    if (another && player.followingPet != kNoPet)
        return restorePet(session);
    // The pet was found if this runs: following a missing one was refused above, and dismissing a
    // missing one sets another.
    if (!another)
        player.followingPet = request.follow ? pet->libId : kNoPet;
    session.send(followingPet(player));
    if (session.inStreet)
        tellOthers(session.realm, player, followingPet(player));
}

const Feature kFeature("street", [](Realm& realm) {
    realm.on(Service::Community, enterStreet);
    realm.on(Service::Community, move);
    realm.on(Service::Community, showPet, refusePet);
    realm.onLogon.push_back(restorePet);
    realm.onLeave.push_back(leaveStreet);
});

} // namespace

void announceArrival(Realm& realm, const Player& person) {
    tellOthers(realm, person, appearance(person));
    if (person.followingPet != kNoPet)
        tellOthers(realm, person, followingPet(person));
}

void announceDeparture(Realm& realm, const Player& person) {
    tellOthers(realm, person, PersonDeleteNotice{person.dbId});
}

// A path that begins with an end mark moves nobody and is not sent on.
void walk(Realm& realm, Player& person, const WalkPath& path) {
    const auto end = std::ranges::find_if(path, &PathPoint::isEnd);
    if (end == path.begin())
        return;
    // The last point before the end mark becomes the place at once, while clients still show the
    // walk. A path of (40, 80), (80, 80) and an end mark puts the person at (80, 80).
    person.place = {person.place.city, std::prev(end)->x, std::prev(end)->y};
    tellOthers(realm, person, PersonMoveReply{kSuccess, path, person.dbId});
}

void leaveStreet(Session& session) {
    // A second call does nothing, so changing city and then leaving before the new one has loaded
    // announces one departure.
    if (!std::exchange(session.inStreet, false))
        return;
    announceDeparture(session.realm, session.player());
    // The leaver's client is told to remove the people who stay behind.
    for (const Player* person : othersInCity(session))
        session.send(PersonDeleteNotice{person->dbId});
}

} // namespace devserver
