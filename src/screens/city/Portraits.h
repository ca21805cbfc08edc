// The large portraits that stories and NPC dialogs show.
#pragma once

#include "app/Prelude.h"

#include <string_view>

namespace game {

struct SActorData;

/// Null for a pair that no hero has.
Ptr<Sprite> heroPortrait(int school, int sex);
/// `fallback` is the file for an actor without a portrait.
Ptr<Sprite> actorPortrait(const SActorData& actor, std::string_view fallback);

} // namespace game
