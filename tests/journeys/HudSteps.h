// What journeys do with the city's HUD.
#pragma once

#include "journeys/Journey.h"
#include "screens/city/hud/HudIcon.h"

namespace support {

inline Finder hudIcon(FunctionId id) {
    return node<HudIcon>([id](const HudIcon& icon) { return icon.tag() == static_cast<int>(id); });
}

/// Unfolds the base bar, or folds it, and waits for the slide to end.
inline void switchBaseBar(Journey& journey) {
    journey.tap(picture("main_base_function_switcher.png"));
    journey.run(0.3f);
}

} // namespace support
