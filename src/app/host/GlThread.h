// Hands work from the host's threads to the GL thread.
#pragma once

#include <functional>

namespace game::GlThread {

/// May be called on any thread. Jobs run in order, in the next frame's global tick.
void post(std::function<void()> job);
void runPosted();

} // namespace game::GlThread
