/*
 * Gives out the single battle state, resets it at logout, and sends an arrived battle to the
 * screen that replays it.
 */
#include "features/battle/BattleController.h"

#include "features/battle/ActivitySupport.h"

namespace game {

BattleController& BattleController::getInstance() {
    static BattleController instance;
    return instance;
}

void BattleController::clear() {
    const int scene = currentSceneId;
    *this = {};
    currentSceneId = scene;
}

void BattleController::createFABattle() {
    // Tested before the city is covered, since without a replay nothing would uncover it.
    if (!starChallenge.screen && !arena.screen)
        return;
    activity::coverCity();
    if (starChallenge.screen)
        starChallenge.screen.call(&ActivityView::startReplay);
    else
        arena.screen.call(&ActivityView::startReplay);
}

std::vector<std::string> BattleController::cutText(std::string_view text, int width, int unitWidth) {
    std::vector<std::string> lines(1);
    int characters = 0;
    for (const char byte : text) {
        // UTF-8 continuation bytes are not counted, so a character is never split. With width 100
        // and unitWidth 20, the fifth character would reach 100 and opens a new line, leaving four
        // on each full one. An empty text gives one empty line.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter && unitWidth * ++characters >= width) {
            lines.emplace_back();
            characters = 1;
        }
        lines.back() += byte;
    }
    return lines;
}

} // namespace game
