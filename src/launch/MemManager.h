// The purge of the process-wide objects at exit.
#pragma once

namespace game::MemManager {

/// Call after the director's purge, when no screen is left to use them.
void purge_all_global_instance();

} // namespace game::MemManager
