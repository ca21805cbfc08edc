// What the client is told of the player's talismans without asking.
#pragma once

#include "devserver/core/Session.h"

namespace devserver {

/// The bag, the worn slots and the smelting grids, the worn ones open as far as the player's level allows.
void sendTalismans(Session& session);
/// After a level-up, which may open a slot.
void sendEquippedTalismans(Session& session);

} // namespace devserver
