// Changing city.
#include "devserver/features/Street.h"
#include "devserver/features/battle/WorldBoss.h"

namespace devserver {
namespace {

constexpr int32_t kCityClosed = 0;
/// What a client asks for to leave the boss's city.
constexpr int32_t kPreviousCity = std::numeric_limits<int32_t>::max();

/// The client takes the position even from a refusal.
void refuse(Session& session, const ChangeCityRequest& request, int32_t result) {
    const Place& place = session.player().place;
    session.send(ChangeCityReply{result, request.cityId, place.x, place.y});
}

void changeCity(Session& session, const ChangeCityRequest& request) {
    const World& world = session.realm.world;
    Player& player = session.player();
    const bool wasAtBoss = player.place.city == world.boss.city;
    // Only in the boss's city does kPreviousCity mean the way back; elsewhere it is looked up like
    // any other id.
    const bool goesBack = wasAtBoss && request.cityId == kPreviousCity;
    const City* city = findById(world.cities, goesBack ? player.beforeBossCity.city : request.cityId);
    // Cities open in the order of their ids, up to openedCity. The boss's city is exempt and has
    // its own admission below.
    if (!city || (city->id > player.openedCity && city->id != world.boss.city))
        return refuse(session, request, kCityClosed);
    if (city->id == world.boss.city && !admitToBoss(session))
        return;

    // Must come before the place changes, since the departure goes to the players of the city
    // still stored there.
    leaveStreet(session);
    // Kept only when coming from outside, so asking for the boss's city while in it does not
    // overwrite the way back.
    if (!wasAtBoss && city->id == world.boss.city)
        player.beforeBossCity = player.place;
    // Returning to the city the player came from restores the exact spot, even when it is asked
    // for by its own id.
    player.place = wasAtBoss && city->id == player.beforeBossCity.city ? player.beforeBossCity : city->spawn();
    session.send(ChangeCityReply{kSuccess, city->id, player.place.x, player.place.y, city->id == player.openedCity});
}

const Feature kFeature("travel", [](Realm& realm) { realm.on(Service::Community, changeCity, refuse); });

} // namespace
} // namespace devserver
