/*
 * Passes each sweep request straight on to the community connection; none of them touches the
 * state's own fields, so dialog and cooldown stay unchanged.
 */
#include "features/battle/SweepState.h"

#include "features/battle/ActivitySupport.h"

namespace game {

void SweepState::sendSweepBegin(const protocol::SweepPlan& plan) {
    activity::community().Msg_CTOS_Sweep_begin(plan);
}

void SweepState::sendSweepCancel() {
    activity::community().Msg_CTOS_Sweep_Cancel();
}

void SweepState::fulongSendSweep(int floor, bool autoSell) {
    activity::community().Msg_CTOS_Fulong_Sweep(static_cast<uint16_t>(floor), autoSell);
}

} // namespace game
