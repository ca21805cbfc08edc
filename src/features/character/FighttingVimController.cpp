/*
 * Measures fight power before and after a change and posts the two totals when the second is
 * higher. The caller takes the first total, applies its change, then asks for the update; without
 * a first total nothing is posted. A battle postpones the comparison, while the time between a
 * logout and the next city load discards it.
 */
#include "features/character/FighttingVimController.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "features/character/FightPower.h"

namespace game {

FighttingVimController& FighttingVimController::sharedFighttingController() {
    static FighttingVimController instance;
    return instance;
}

uint32_t FighttingVimController::calculateCurrentFightVim() {
    const GamePlayNetController& state = playerState();
    // Summed as a float and converted once at the end, so fractions are not cut off character by
    // character.
    float total = 0;
    // Only the offset tells a pet from the player or an open seat, whose values a pet's plain id may equal.
    for (const int seat : state.lineup)
        if (const GameCharacterPet* pet = seat > kLineupPetOffset ? state.getCharacterPetByDBID(seat) : nullptr)
            total += FightPower::caculateFightVim(pet->attrib);
    if (const GameCharacterPlayer* player = state.getCharacterPlayer())
        total += FightPower::caculateFightVim(player->attrib);
    return FightPower::shown(total);
}

void FighttingVimController::setFightVimValue() {
    // The earliest total wins: with 100 held, a second call at 120 changes nothing, and an update
    // at 150 reports 100 to 150.
    if (m_remembered == 0)
        m_remembered = calculateCurrentFightVim();
}

void FighttingVimController::updateToNewFightVim() {
    // Leaving before the exchange keeps the remembered total for a later update. Under suppression
    // the code goes on instead, so that the old total is dropped even in battle.
    if (m_inBattle && !m_suppression)
        return;
    const FightPowerRise rise(std::exchange(m_remembered, 0), calculateCurrentFightVim());
    if (!m_suppression && rise.from > 0 && rise.to > rise.from)
        post(notify::kFightPowerRose, rise);
}

void FighttingVimController::clear() {
    m_remembered = 0;
    m_inBattle = false;
    m_suppression = observe(notify::kMapLoadingFinish, [this] { m_suppression.reset(); });
}

} // namespace game
