/*
 * Sends recruit requests and looks up which former pets may rejoin, from one shared instance.
 */
#include "features/character/RecruitController.h"

#include "net/NetWorkGloble.h"

namespace game {

RecruitController& RecruitController::getInstance() {
    static RecruitController instance;
    return instance;
}

void RecruitController::sendInvite(int libId, PetAdoptMode mode) {
    if (auto& community = CNetWorkGloble::sharedNetWork().community; community.IsConnecting())
        community.Msg_CTOS_So_Pet_Adopt(libId, mode);
}

// The pointer leads into the map: it stays valid when other pets are added, but not after clear().
const SRecruitInvited* RecruitController::findInvited(int libId) const {
    const auto found = m_invited.find(libId);
    return found == m_invited.end() ? nullptr : &found->second;
}

} // namespace game
