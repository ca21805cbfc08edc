// Horoscopes as the stand-in keeps them: who wears which, what a swallow gives, and telling the client.
#pragma once

#include "devserver/core/Realm.h"

namespace devserver {

/// The hero (database id 0) or one of the pets, with the grids that it wears.
struct Wearer {
    WornHoroscopes* worn = nullptr;
    uint32_t level = 0;
    int32_t petDbId = 0; ///< 0 for the hero.

    /// A grid that the level opens; null for one that there is not or that is shut.
    HoroscopeGrid* slot(int32_t index) const;
};

/// Null worn grids for a pet that the player lacks.
Wearer wearerOf(Player& player, int32_t petDbId);

/// A bag grid that is open; null for another.
HoroscopeGrid* openBagGrid(Player& player, int32_t index);

/// The worn grids as the client sees them: those above the level are shut.
WornHoroscopes shownWorn(const WornHoroscopes& worn, uint32_t level);

/// Puts `dragged` into `target`: an empty target takes it, else the target swallows it. False when the target
/// cannot grow (experience, pieces, the full level) or `dragged` is empty; nothing then changes.
[[nodiscard]] bool dropOnto(const World& world, HoroscopeGrid& dragged, HoroscopeGrid& target);
/// All the bag's horoscopes go into the best of them. False with fewer than two.
[[nodiscard]] bool composeAll(const World& world, Horoscopes& horoscopes);

/// The state, then the obtained grids, the bag and what the hero wears, and each pet's.
void sendHoroscopes(Session& session);
void sendWornHoroscopes(Session& session);
void sendPetHoroscopes(Session& session, const Pet& pet);

} // namespace devserver
