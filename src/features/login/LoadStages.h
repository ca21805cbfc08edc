// What a cold start loads, spread over the percentages that it shows.
#pragma once

namespace game {

/// Most percentages have no stage.
void runLoadStage(int percentage);

} // namespace game
