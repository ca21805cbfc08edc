// Asking the server to let the player into a battle activity, from the HUD or from the daily events.
#pragma once

namespace game {

enum class FunctionId;

/// Sends nothing while another entry is under way, for an activity without a screen, or for the world boss before
/// its early entry. The reply opens the screen and lifts the lock.
void askToEnter(FunctionId activity);

} // namespace game
