#include "replies/LogoutReset.h"

#include "data/player/GamePlayNetController.h"

namespace game {

void resetAfterLogout() {
    // Battles.

    // The city.

    // Characters.

    // Friends, shops and events.

    // The player and the account.
    playerState().clear();
}

} // namespace game
