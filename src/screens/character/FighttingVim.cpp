/*
 * Shows a fight power rise as a number that counts up and then disappears. A notice starts the
 * count, a fast timer moves m_current towards m_target, and the digits are rebuilt at every step.
 */
#include "screens/character/FighttingVim.h"

#include "app/Notify.h"
#include "features/character/FighttingVimController.h"
#include "features/city/HudRules.h"
#include "ui/Builders.h"
#include "ui/GlobalUIController.h"
#include "ui/images/Pictures.h"

namespace game {

namespace {

constexpr int kTagAndZ = 1026;
constexpr float kTickSeconds = 0.005f, kLingerSeconds = 1;
constexpr std::string_view kCountUp = "countUp";

} // namespace

void FighttingVim::initVimShowBoard() {
    Node& toasts = globalUi().getGlobalToastNode();
    // The tag finds the former popup, so that one at most is on show.
    toasts.removeChildByTag(kTagAndZ);
    toasts.addChild(make<FighttingVim>(), kTagAndZ, kTagAndZ);
}

FighttingVim::FighttingVim() : m_background(place(ui::sprite("main_fight_up.png"), kDesignSize.at({0.5, 0.25}))) {
    setVisible(false);
    listen(notify::kFightPowerRose, [this](const FightPowerRise& rise) { updateVim(rise.from, rise.to); });
}

void FighttingVim::updateVim(uint32_t from, uint32_t to) {
    if (from == 0)
        return;
    m_current = from;
    m_target = to;
    // Drops the hide still pending from an earlier count, which would otherwise blank this one.
    stopAllActions();
    setVisible(true);
    drawNumber();
    schedule(kCountUp, kTickSeconds, [this](float) { doUpdateVimNum(); });
}

void FighttingVim::doUpdateVimNum() {
    m_current += HudRules::fightPowerStep(m_target - m_current);
    // The count ends only when a step passes the target, so landing exactly on it takes one more
    // tick.
    if (m_current > m_target) {
        m_current = m_target;
        unschedule(kCountUp);
        runAction(action::sequence({action::delay(kLingerSeconds), action::hide()}));
    }
    drawNumber();
}

void FighttingVim::drawNumber() {
    m_background->removeAllChildren();
    const auto digits =
        CommonMethods::consistSpecifiedNumberSprite("ui_mainwindows_vip%d.png", static_cast<uint32_t>(m_current));
    if (m_background->place(digits, m_background->contentSize().centre()))
        digits->setScale(1.5f);
}

} // namespace game
