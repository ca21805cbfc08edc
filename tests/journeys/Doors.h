// Every door of the game that the veteran can walk through: each HUD icon, each townsperson's service and each button
// that leads to another screen, with how a player opens what is behind it and how he closes it again.
#pragma once

#include "journeys/HudScreens.h"

#include <chrono>
#include <variant>

namespace support {

/// A tap, or what the journey sets up on the way.
using Step = std::variant<Finder, std::function<void()>>;

/// What is tapped in turn, what must then show, and what is tapped in turn to be back in the city.
struct Door {
    std::string name;
    std::vector<Step> taps;
    Finder opens;
    std::vector<Finder> closes;
    std::optional<std::chrono::sys_seconds> at = std::nullopt;
    /// The HUD's function whose icon the door is.
    std::optional<FunctionId> function = std::nullopt;
    /// The townsperson who is tapped first.
    std::optional<int> person = std::nullopt;
    /// Opened by its icon and closed by whichever exit it has, instead of the taps.
    const HudScreen* hudScreen = nullptr;
};

/// The day at the peaches' hour, and the veteran where the townspeople are near.
void prepareForDoors(devserver::DevServer& server);
/// The contest's and the boss's doors come last: the stand-in's day only runs forwards.
std::vector<Door> everyDoor();
/// Ends with the door's screen shown.
void openDoor(Journey& journey, const Door& door);
/// Ends back in the city.
void closeDoor(Journey& journey, const Door& door);
/// The door's name as a screenshot's: lowercase, with dashes between words.
std::string fileNameOf(const std::string& door);

} // namespace support
