// The options of the desktop program.
#pragma once

#include "engine/base/Geometry.h"
#include "host/desktop/services/DesktopHost.h"

#include <span>

namespace game {

struct CommandLine {
    static const char kUsage[];

    /// `arguments` leaves out the program's name.
    static CommandLine parse(std::span<const char* const> arguments);

    DesktopHost::Options host;
    engine::Size windowSize = engine::kDesignSize;
    bool wantsHelp = false;
    bool wantsVersion = false;
    /// One line on the first bad option; empty when there is none.
    std::string error;
};

} // namespace game
