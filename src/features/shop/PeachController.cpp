/*
 * Sends the peach event's requests and brings up its scene. The five game steps share one message
 * and differ in their operation and index, while the progress request goes out as a general
 * information request. createPeach either refreshes the open scene or opens it.
 */
#include "features/shop/PeachController.h"

#include "app/Notify.h"
#include "engine/base/Notifications.h"
#include "features/Screens.h"
#include "net/NetWorkGloble.h"
#include "protocol/community/CityMessages.h"
#include "protocol/community/EventMessages.h"

namespace game {
namespace {

using protocol::PeachOp;

// Operations without a wave or box send index 0. The index travels as 16 bits.
void send(PeachOp op, int index = 0) {
    CNetWorkGloble::sharedNetWork().community.Msg_CTOS_Peach_Main(op, static_cast<uint16_t>(index));
}

} // namespace

PeachController& PeachController::getInstance() {
    static PeachController controller;
    return controller;
}

void PeachController::sendCreatePeach() {
    send(PeachOp::Enter);
}

void PeachController::sendStartGame() {
    send(PeachOp::Start);
}

void PeachController::sendTouchAward(int wave) {
    send(PeachOp::WaveAward, wave);
}

void PeachController::sendBoxAward(int box) {
    send(PeachOp::BoxAward, box);
}

void PeachController::sendLeave() {
    send(PeachOp::Leave);
}

void PeachController::sendUpdateProgress() {
    CNetWorkGloble::sharedNetWork().community.Msg_CTOS_Ask_Info(protocol::AskInfoKind::PeachProgress);
}

void PeachController::createPeach() {
    if (sceneOpen) {
        post(notify::kPeachUpdateBasket);
        post(notify::kPeachCount);
        return;
    }
    // Keeps openPeach's answer, so that a scene that did not open is tried again at the next call.
    sceneOpen = screens().openPeach();
}

} // namespace game
