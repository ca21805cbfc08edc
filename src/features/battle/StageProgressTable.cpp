/*
 * Answers questions about campaign progress from a fixed table that is filled from the front,
 * where the first entry with scene 0 ends the part in use.
 */
#include "features/battle/StageProgressTable.h"

#include <algorithm>

namespace game {

using protocol::StageProgress;

std::span<const StageProgress> StageProgressTable::used() const {
    // In a full table the search returns the end, so all 200 entries count as used.
    return {entries.begin(), std::ranges::find(entries, 0, &StageProgress::scene)};
}

StageAccess StageProgressTable::checkMission(int scene, int map, int stage) const {
    // Scene 0 needs its own test, as it would match the empty entries.
    if (scene == 0 || std::ranges::count(entries, scene, &StageProgress::scene) == 0)
        return StageAccess::SceneClosed;
    const auto reaches = [&](const StageProgress& entry) {
        return entry.scene == scene && entry.map == map &&
               static_cast<uint32_t>(entry.stageReached) >= static_cast<uint32_t>(stage);
    };
    return map == kHeroMapId || std::ranges::any_of(entries, reaches) ? StageAccess::Cleared : StageAccess::NotReached;
}

void StageProgressTable::markAwardTaken(int scene, int map) {
    for (StageProgress& entry : std::span(entries).first(used().size())) {
        // Entries already taken are passed over, so a repeated call changes nothing unless the
        // same dungeon has another entry still open.
        if (entry.scene == scene && entry.map == map && entry.awardState != StageProgress::kAwardTaken) {
            entry.awardState = StageProgress::kAwardTaken;
            return;
        }
    }
}

} // namespace game
