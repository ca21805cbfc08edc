// The application as a host drives it: launch, background and foreground, and the end.
#pragma once

#include "app/Prelude.h"

/// A host installs itself and sets the engine's folders first. All but netTick() is for the GL thread.
namespace game::GameApp {

/// Needs the GL context. Does nothing once the game is running.
void applicationDidFinishLaunching(Size framePixels);
void applicationDidEnterBackground();
void applicationWillEnterForeground();
/// Keeps the connections alive in the background.
void netTick();
/// Lets go of every scene, connection and loaded table, while the GL context still exists.
void shutDown();

} // namespace game::GameApp
