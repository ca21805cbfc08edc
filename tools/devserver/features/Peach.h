// The peach garden's answers that another feature routes.
#pragma once

#include "devserver/core/Realm.h"

namespace devserver {

/// The day's peaches and the number of pickers, as the garden polls them.
void sendPeachProgress(Session& session);

} // namespace devserver
