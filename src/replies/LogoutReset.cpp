#include "replies/LogoutReset.h"

#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/login/GameNetCommController.h"
#include "ui/GlobalUIController.h"

namespace game {

void resetAfterLogout() {
    // Battles.
    battleController().clear();

    // The city.

    // Characters.

    // Friends, shops and events.

    // The player and the account.
    playerState().clear();
    accountFlow().clear();
    globalUi().cleanGlobalRootNode();
}

} // namespace game
