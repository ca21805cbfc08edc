// Scripted players who stroll through a city.
#pragma once

#include "devserver/core/Realm.h"

namespace devserver {

/// Gives the stroller's player id. `petLibId` is the pet that follows, or -1.
int32_t addStroller(Realm& realm, int cityId, int petLibId);
void removeStroller(Realm& realm, int32_t id);

} // namespace devserver
