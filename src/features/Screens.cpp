/*
 * Holds the installed screens, or else hands out a plain Screens that opens nothing.
 */
#include "features/Screens.h"

namespace game {
namespace {

Screens* g_installed = nullptr;

} // namespace

void Screens::install(Screens* screens) {
    g_installed = screens;
}

Screens& screens() {
    static Screens none;
    return g_installed ? *g_installed : none;
}

} // namespace game
