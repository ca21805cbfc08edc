// The desktop program.

#include "engine/render/Window.h"
#include "host/desktop/services/BuildInfo.h"
#include "host/desktop/window/CommandLine.h"
#include "host/desktop/window/GameWindow.h"

#include <cstdio>

using namespace game;

namespace {

constexpr int kBadUsage = 2;

int fail(const std::string& reason, int status = EXIT_FAILURE) {
    std::fprintf(stderr, "tarnvale: %s\n", reason.c_str());
    return status;
}

int play(const CommandLine& line) {
    std::error_code error;
    // With an error code this does not throw, so a path that cannot be read counts as no folder
    // too.
    if (!std::filesystem::is_directory(line.host.assets, error))
        return fail("there is no assets folder " + line.host.assets.string());
    if (line.host.profile.empty())
        return fail("HOME is not set, so --profile must name a folder", kBadUsage);
    // A folder that already exists is no error, so a second run with the same profile passes.
    std::filesystem::create_directories(line.host.profile, error);
    if (error)
        return fail("cannot create the profile " + line.host.profile.string() + ": " + error.message());

    const auto window = Window::open("Tarnvale", line.windowSize, Window::Mode::Shown);
    if (!window)
        return EXIT_FAILURE;
    DesktopHost host(line.host);
    // Locals die in reverse order, so the game shuts down while the host and the window it refers
    // to still exist.
    GameWindow game(*window, host);
    while (game.runFrame()) {
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[]) {
    const auto line = CommandLine::parse({argv + 1, argv + argc});
    // A bad option wins over help and version, and help wins over version. Both of those run off
    // the end of main, which returns 0.
    if (!line.error.empty())
        return fail(line.error, kBadUsage);
    if (line.wantsHelp)
        std::fputs(CommandLine::kUsage, stdout);
    else if (line.wantsVersion)
        std::printf("tarnvale %s\n", BuildInfo::versionName().c_str());
    else
        return play(line);
}
