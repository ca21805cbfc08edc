// What is measured. Each runs in a process of its own, apart from the servers, and reports its figures.
#pragma once

#include <filesystem>

namespace bench {

inline constexpr const char* kAccount = "veteran";
/// In the profile: the files that lead the client to the runner's servers.
inline constexpr const char* kAddressFolder = "addresses";

/// Other players in the city, each with a pet.
inline constexpr int kCityPlayers = 20, kCrowdPlayers = 99;
/// The hero paces between these two columns of the map. The others keep to what is in view from both.
inline constexpr float kHeroLeft = 600, kHeroRight = 760, kStreetLeft = 384, kStreetWidth = 576;

using Profile = const std::filesystem::path&;

/// A still city, a walk through it, and a battle of nine against nine to its end.
void playCityAndBattle(Profile profile);
void growCrowd(Profile profile);
/// Rounds of every screen that the HUD opens and a battle, then each screen opened again and again.
void openEveryScreen(Profile profile);
/// With the desktop's own frame loop, in real time.
void reachStartMenu(Profile profile);
void openEmptyWindow(Profile);
void searchPaths(Profile);
void receiveFrames(Profile);

} // namespace bench
