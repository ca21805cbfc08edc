/*
 * Puts scripted players into the cities and makes them walk about. At start-up each city but the
 * boss's gets the configured number, and each tick sends those whose pause is over along a random
 * path. They are kept in the Street state and use its announcing and walking functions, so clients
 * get the same messages for them as for real players.
 */
#include "devserver/features/Strollers.h"

#include "devserver/features/Street.h"

namespace devserver {
namespace {

constexpr std::array kNames{"Bramble", "Corin", "Dara", "Edda", "Fenn", "Hollis", "Juniper", "Linnet"};
/// Seconds from one walk to the next; the least is enough to finish the longest.
constexpr int kLeastPause = 5, kMostPause = 12;

/// Takes a tile's top left corner, which is what a path holds.
bool isFree(const City& city, float x, float y) {
    return city.street.contains(x, y) &&
           std::ranges::none_of(city.obstacles, [=](const Area& obstacle) { return obstacle.contains(x, y); });
}

// Draws tiles until one is free, so the city must have at least one free tile for this to return.
Place anyFreePlace(Realm& realm, const City& city) {
    const float tile = realm.world.tileSize;
    // A whole number of tiles from the street's edge. For a length of 200 and tiles of 40 the
    // highest draw is 4, which gives 160, the corner of the last tile.
    const auto anyTile = [&](float length) { return tile * realm.random(0, static_cast<int>(length / tile) - 1); };
    for (;;) {
        const Place place{city.id, city.street.x + anyTile(city.street.width),
                          city.street.y + anyTile(city.street.height)};
        if (isFree(city, place.x, place.y))
            return place;
    }
}

/// Along the street one way, sidestepping what stands there.
WalkPath planWalk(Realm& realm, const City& city, Place from) {
    const float tile = realm.world.tileSize;
    // Both directions are drawn once and kept for the whole walk, so it never doubles back.
    const float ahead = realm.random(0, 1) ? tile : -tile, aside = realm.random(0, 1) ? tile : -tile;
    WalkPath path;
    PathPoint at{from.x, from.y};
    for (PathPoint& next : std::span(path).first(realm.random(4, path.size()))) {
        const bool canGoOn = isFree(city, at.x + ahead, at.y), canSidestep = isFree(city, at.x, at.y + aside);
        if (!canGoOn && !canSidestep)
            break;
        // A drift is a diagonal step, taken now and then, and needs both the tile beside and the
        // diagonal one free. From (80, 120) with ahead 40 and aside -40, a drift leads to (120,
        // 80), a plain step to (120, 120), and a step with the way ahead blocked to (80, 80).
        const bool drifts = canSidestep && isFree(city, at.x + ahead, at.y + aside) && realm.random(0, 4) == 0;
        next = at = {at.x + (canGoOn ? ahead : 0), at.y + (!canGoOn || drifts ? aside : 0)};
    }
    return path;
}

Time afterPause(Realm& realm) {
    return realm.now() + std::chrono::seconds(realm.random(kLeastPause, kMostPause));
}

void stroll(Realm& realm) {
    for (auto& [player, nextWalk] : realm.state<Street>().strollers) {
        if (realm.now() < nextWalk)
            continue;
        // The pause runs from the start of this walk, not from its end.
        nextWalk = afterPause(realm);
        // The lookup is not checked because addStroller throws for a city that does not exist.
        walk(realm, player, planWalk(realm, *findById(realm.world.cities, player.place.city), player.place));
    }
}

const Feature kFeature("strollers", [](Realm& realm) {
    const auto* pet = realm.world.tables.actors.findIf([](const game::SActorData& actor) { return actor.IsPet(); });
    // The first stroller of each city gets the first pet in the actor table, if there is one.
    for (const City& city : realm.world.cities)
        for (int i = 0; i < realm.options.strollersPerCity && city.id != realm.world.boss.city; ++i)
            addStroller(realm, city.id, pet && i == 0 ? pet->id : game::kNoId);
    realm.onTick.push_back(stroll);
});

} // namespace

int32_t addStroller(Realm& realm, int cityId, int petLibId) {
    const City* city = findById(realm.world.cities, cityId);
    if (!city)
        throw std::out_of_range("There is no city " + std::to_string(cityId) + ".");
    auto& street = realm.state<Street>();
    Player player;
    player.dbId = street.nextStrollerId++;
    // Ids are not reused, so the number keeps growing and the names repeat with a count after
    // them. Number 1 is Corin; number 9 is in round 1 and becomes Corin2.
    const size_t number = player.dbId - kFirstStrollerId, round = number / kNames.size();
    player.nickname = kNames[number % kNames.size()] + (round ? std::to_string(round + 1) : "");
    player.occupation = realm.world.heroes[number % realm.world.heroes.size()].id;
    player.sex = number % 2;
    player.place = anyFreePlace(realm, *city);
    player.followingPet = petLibId;
    street.strollers.push_back({player, afterPause(realm)});
    announceArrival(realm, player);
    return player.dbId;
}

void removeStroller(Realm& realm, int32_t id) {
    auto& strollers = realm.state<Street>().strollers;
    const auto found = std::ranges::find(strollers, id, [](const Stroller& stroller) { return stroller.player.dbId; });
    if (found == strollers.end())
        return;
    // The notice reads the id and city from the entry, so it must go out before the erase. An
    // unknown id has already returned.
    announceDeparture(realm, found->player);
    strollers.erase(found);
}

} // namespace devserver
