// Which pets the recruiter may offer, from plain numbers about the campaign: shared by the client and the stand-in.
#pragma once

#include "protocol/records/StageRecords.h"

#include <span>

namespace game::RecruitRules {

/// The pets of the cities, from the tutorial's first; the won pets lie beyond.
inline constexpr int kFirstCityPet = 2, kLastCityPet = 48;

/// The largest city of the progress, up to its first empty entry.
int highestScene(std::span<const protocol::StageProgress> progress);
/// The id of a city's last map; 0 for a city that locks no pets.
int GetCurrCityIDLastDuplicatID(int sceneId);
/// Whether the last map of that city has reached its target. A city that locks no pets counts as cleared.
bool isSceneCleared(std::span<const protocol::StageProgress> progress, int sceneId);
/// A pet of that city is shown and cannot be recruited yet.
bool isLocked(std::span<const protocol::StageProgress> progress, int unlockScene);
/// Beyond the highest city a pet is not offered at all.
bool isOffered(std::span<const protocol::StageProgress> progress, int unlockScene);

} // namespace game::RecruitRules
