/*
 * Forwards the claim of a tier's award to the server and changes none of the controller's own
 * fields.
 */
#include "features/shop/VitalityController.h"

#include "net/NetWorkGloble.h"

namespace game {

VitalityController& VitalityController::getInstance() {
    static VitalityController controller;
    return controller;
}

void VitalityController::sendVitalityGetAward(uint32_t tier) {
    CNetWorkGloble::sharedNetWork().community.Msg_CTOS_VitalityGetAward(tier);
}

} // namespace game
