/*
 * Copies the line-up from the player state, lists the characters left over, and works out each
 * drop on that copy. drop makes all its checks before it changes anything, so a refused drop
 * leaves seats and list as they were. After LineupChanged the caller has to carry the seats back,
 * as nothing here writes to the player state.
 */
#include "features/battle/Formation.h"

#include "data/player/GamePlayNetController.h"
#include "data/rules/PlayerRules.h"

namespace game {

Formation Formation::current() {
    Formation formation{playerState().lineup};
    for (int slot = 0; slot <= kPlayerSlot && formation.list.size() < kListPlaces; ++slot) {
        const GameCharacter* character = playerState().getCharacter(slot);
        const int64_t id = character ? character->getDBID() : 0;
        const int64_t fighter = slot == kPlayerSlot ? id : id + protocol::kLineupPetOffset;
        // The range check comes before the cast, so an id too large for an int is left out rather
        // than cut short.
        if (id > 0 && std::in_range<int>(fighter) && !std::ranges::count(formation.seats, fighter))
            formation.list.push_back(static_cast<int>(fighter));
    }
    return formation;
}

bool Formation::isLocked(int point) const {
    return isSeat(point) && seats[point] <= kLockedSeat;
}

int Formation::fighterAt(int point) const {
    if (isSeat(point))
        return seats[point] > kOpenSeat ? seats[point] : 0;
    return point - kSeats < std::ssize(list) ? list[point - kSeats] : 0;
}

Formation::Drop Formation::drop(int from, int to) {
    const int dragged = fighterAt(from), occupant = fighterAt(to);
    if (!dragged || from == to || isLocked(to) || (!isSeat(from) && !isSeat(to) && !occupant))
        return Drop::Refused;
    // Only a move between seats and list makes somebody leave the line-up: the dragged fighter, or
    // the occupant swapped out onto the list.
    const int leaver = isSeat(from) == isSeat(to) ? 0 : isSeat(from) ? dragged : occupant;
    if (leaver && !isPet(leaver))
        return Drop::HeroMustStay;
    const auto fighters = std::ranges::count_if(seats, [](int seat) { return seat > kOpenSeat; });
    // Only a list fighter dropped on an empty seat adds to the count; a swap keeps it.
    if (!isSeat(from) && !occupant && fighters >= PlayerRules::kMaxFighters)
        return Drop::Full;

    if (isSeat(to))
        seats[to] = dragged;
    else if (occupant)
        list[to - kSeats] = dragged;
    else
        list.push_back(dragged);

    // An emptied seat becomes open, and an emptied list place is closed up: dragging point 10 to
    // an empty seat erases list[1], and those behind it move up.
    if (isSeat(from))
        seats[from] = occupant ? occupant : kOpenSeat;
    else if (occupant)
        list[from - kSeats] = occupant;
    else
        list.erase(list.begin() + from - kSeats);
    return isSeat(from) || isSeat(to) ? Drop::LineupChanged : Drop::ListRearranged;
}

} // namespace game
