// What the other features do to missions.
#pragma once

#include "devserver/core/Realm.h"

namespace devserver {

/// These are done by using a screen (workshop, recruiter, formation), whose feature tells the missions so.
inline constexpr int32_t kStrengthenMission = 120630, kRecruitMission = 120639, kFormationMission = 120640;

/// When the player has the mission and has not yet done it, it is now done, and the client is told.
void fulfilScreenMission(Session& session, int32_t missionId);

} // namespace devserver
