#include "replies/LogoutReset.h"

#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"

namespace game {

void resetAfterLogout() {
    // Battles.
    battleController().clear();

    // The city.

    // Characters.

    // Friends, shops and events.

    // The player and the account.
    playerState().clear();
}

} // namespace game
