// The day's ways to wealth: the money tree, worship for money and the treasure hunt.
#pragma once

#include "devserver/core/Realm.h"

namespace devserver {

/// What the player has used of them today, and the tree's rest; the client waits for it before it lets anyone dig.
void sendFortunes(Session& session);

} // namespace devserver
