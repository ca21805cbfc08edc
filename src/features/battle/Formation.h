// Who stands where on the formation screen, and what a drop does to that.
#pragma once

#include "protocol/records/CharacterRecords.h"

#include <vector>

namespace game {

/// Points 0 to 8 are the seats, and 9 to 16 the places of the list. Fighters go by their line-up ids in both.
struct Formation {
    static constexpr int kSeats = 9, kListPlaces = 8, kPoints = kSeats + kListPlaces;

    enum class Drop { Refused, HeroMustStay, Full, ListRearranged, LineupChanged };

    /// The player state's line-up, with the first of those who are not in it on the list.
    static Formation current();

    static constexpr bool isSeat(int point) { return point < kSeats; }
    static constexpr bool isPet(int fighter) { return fighter > protocol::kLineupPetOffset; }

    bool isLocked(int point) const;
    /// 0 for an empty or locked point.
    int fighterAt(int point) const;
    Drop drop(int from, int to);

    protocol::Lineup seats{};
    /// Without gaps.
    std::vector<int> list;
};

} // namespace game
