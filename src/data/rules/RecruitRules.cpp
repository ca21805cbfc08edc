/*
 * Decides from campaign progress which cities' pets are offered and which of those are still
 * locked. Pets of cities below the highest one are free to recruit, and those of the highest wait
 * for its last map.
 */
#include "data/rules/RecruitRules.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game::RecruitRules {

using protocol::StageProgress;

int highestScene(std::span<const StageProgress> progress) {
    int highest = 0;
    for (const StageProgress& entry : progress) {
        // An empty entry ends the list, so anything behind it is ignored.
        if (entry.scene == 0)
            break;
        highest = std::max<int>(highest, entry.scene);
    }
    return highest;
}

int GetCurrCityIDLastDuplicatID(int sceneId) {
    constexpr std::array<std::pair<int, int>, 5> kLastMaps{
        {{4, 10}, {10005, 16}, {10006, 36}, {10007, 49}, {10008, 54}}};
    for (const auto& [scene, lastMap] : kLastMaps)
        if (scene == sceneId)
            return lastMap;
    return 0;
}

bool isSceneCleared(std::span<const StageProgress> progress, int sceneId) {
    const int lastMap = GetCurrCityIDLastDuplicatID(sceneId);
    if (lastMap == 0)
        return true;
    const auto entry = std::ranges::find(progress, lastMap, &StageProgress::id);
    // A last map that is absent from the progress counts as not cleared.
    return entry != progress.end() && entry->stageReached == entry->stageCount;
}

bool isLocked(std::span<const StageProgress> progress, int unlockScene) {
    const int highest = highestScene(progress);
    // With no progress the highest city is 0, which has no last map and so locks nothing.
    return unlockScene == highest && !isSceneCleared(progress, highest);
}

bool isOffered(std::span<const StageProgress> progress, int unlockScene) {
    return unlockScene <= highestScene(progress);
}

} // namespace game::RecruitRules
