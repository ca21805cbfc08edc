// The missions that lead a new player in, which the client and the stand-in both know by their ids.
#pragma once

namespace game {

inline constexpr int kFirstMission = 120621;
/// The new-player missions, each done by using a feature for the first time.
inline constexpr int kStrengthenMission = 120630, kRecruitMission = 120639, kFormationMission = 120640;

/// Only the server can say that one of these is done.
constexpr bool isNewPlayerMission(int id) {
    return id == kStrengthenMission || id == kRecruitMission || id == kFormationMission;
}

} // namespace game
