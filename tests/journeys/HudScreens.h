// The screens that the HUD's icons open, and how a player opens and closes each.
#pragma once

#include "features/city/FunctionHelper.h"
#include "journeys/Journey.h"

#include <array>
#include <optional>
#include <typeinfo>

namespace support {

/// A screen that an icon of the HUD opens. The daily events' icon stands for no function.
struct HudScreen {
    std::optional<FunctionId> function;
    const std::type_info* type;
};
/// All but the vim's icon, which opens a dialog, and the online award's, which pays out.
extern const std::array<HudScreen, 26> kHudScreens;

Finder iconOf(const HudScreen& screen);
/// The screen itself, of exactly its class.
Finder shown(const HudScreen& screen);
/// By touch, as a player does: the icon, and the screen shows.
void open(Journey& journey, const HudScreen& screen);
/// Whichever exit the screen shows: its close, its back or the wheel's close.
std::optional<Finder> exitOf(const HudScreen& screen);
/// By touch: whichever exit the screen has, and back in the city.
void close(Journey& journey, const HudScreen& screen);
void openAndClose(Journey& journey, const HudScreen& screen);

} // namespace support
