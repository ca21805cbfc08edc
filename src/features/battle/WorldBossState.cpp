/*
 * Turns the player's choices at the world boss into community messages. Inspiring and reviving
 * share one message, told apart by its operation and payment.
 */
#include "features/battle/WorldBossState.h"

#include "features/battle/ActivitySupport.h"
#include "protocol/community/WorldBossMessages.h"

namespace game {

using activity::community;
using protocol::InspireOp;
using protocol::InspirePayment;

void WorldBossState::sendCreateBossBattle() {
    // Without a connection nothing is sent, and attackPending must not be raised for an attack
    // that never left.
    if (!community().IsConnecting())
        return;
    community().Msg_CTOS_WorldBoss_Battle();
    attackPending = true;
}

void WorldBossState::sendAutoBossBattle() {
    community().Msg_CTOS_WorldBoss_AutoBattle();
}

void WorldBossState::sendMoneyInspire() {
    community().Msg_CTOS_WorldBoss_Inspire_Life(InspireOp::Inspire, InspirePayment::Money);
}

void WorldBossState::sendGoldInspire() {
    community().Msg_CTOS_WorldBoss_Inspire_Life(InspireOp::Inspire, InspirePayment::Gold);
}

void WorldBossState::sendClearCdTime() {
    community().Msg_CTOS_WorldBoss_Inspire_Life(InspireOp::Revive, InspirePayment::None);
}

} // namespace game
