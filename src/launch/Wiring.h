// Connects every call that a layer makes to a later one.
#pragma once

namespace game {

void wireLayers();

} // namespace game
