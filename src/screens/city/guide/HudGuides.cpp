/*
 * Turns notifications about levels and missions into queued guides and into pointers on the HUD. A
 * pointer goes to the bar's switcher while the wanted icon is folded away, and to the icon itself
 * once it can be seen. The progress is kept in the mission and guide controllers, so
 * baseBarSwitched() can work out the right place again after each switch.
 */
#include "screens/city/guide/HudGuides.h"

#include "app/Notify.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/city/missions/MissionController.h"
#include "screens/city/hud/BaseBar.h"
#include "screens/city/hud/MainUILayer.h"
#include "ui/GlobalUIController.h"

namespace game {

namespace {

GuideFunctionController& guides() {
    return GuideFunctionController::getInstance();
}

// Only the Activated step passes, and it becomes Queued at once, so a repeated notification does
// not queue the guide twice.
void queueEliteMissionGuide() {
    if (guides().eliteMissionStep != EliteMissionStep::Activated)
        return;
    guides().eliteMissionStep = EliteMissionStep::Queued;
    guides().addGuide({FunctionId::EliteMission});
}

} // namespace

HudGuides::HudGuides(MainUILayer& hud) : m_hud(hud) {
    listen(notify::kPlayerLevelUp, [this] { levelUp(); });
    listen(notify::kActiveEliteMission, [] { queueEliteMissionGuide(); });
    listen(notify::kUiLayerShowNewPlayer, [this](const IntPayload& mission) { showNewPlayer(mission.value); });
    listen(notify::kUiLayerHideNewPlayer, [this] { hideNewPlayer(); });
}

void HudGuides::levelUp() {
    globalUi().showLevelUpAction();
    const auto hasIcon = [this](FunctionId id) { return m_hud.GetFunctionNodeByID(id) != nullptr; };
    // The rule for which guides belong to a level also learns which functions have an icon on the
    // HUD.
    for (const GuideDefine& guide : guidesForLevel(guides().level, hasIcon))
        guides().addGuide(guide);
}

// Takes the first accepted HUD mission whose state is still 0, and does nothing if there is none.
void HudGuides::checkSpecialMission() {
    MissionController& missions = missionController();
    const auto undone = std::ranges::find_if(missions.accepted, [](const SPlayerMissionData& mission) {
        return isHudMission(mission.missionId) && mission.state == 0;
    });
    if (undone == missions.accepted.end())
        return;
    // With this flag set, baseBarSwitched() moves the mission's pointer along with the bar.
    missions.newPlayerPointer = true;
    showNewPlayer(undone->missionId);
}

void HudGuides::showNewPlayer(int missionId) {
    if (missionController().newPlayerStage != NewPlayerStage::Underway || missionId <= 0)
        return;
    // Stored for baseBarSwitched(), which has no mission id of its own to pass.
    missionController().newPlayerMissionId = missionId;
    // The workshop's icon stays in sight while the bar is folded.
    const bool outOfSight = !m_hud.baseBar().IsBaseFunctionShow() && missionId != kStrengthenMission;
    // Called in both cases, since false also takes down a pointer left on the switcher.
    m_hud.baseBar().NotifyGuideOnSwitcher(outOfSight);
    if (!outOfSight && isHudMission(missionId))
        m_hud.NotifyGuideOnFunction(missionId == kStrengthenMission ? FunctionId::Workshop : FunctionId::Formation,
                                    true);
}

void HudGuides::hideNewPlayer() {
    m_hud.baseBar().NotifyGuideOnSwitcher(false);
    for (const FunctionId id : {FunctionId::Character, FunctionId::Workshop, FunctionId::Formation})
        m_hud.NotifyGuideOnFunction(id, false);
}

void HudGuides::baseBarSwitched(bool shown) {
    if (missionController().newPlayerPointer) {
        // Unfolding first asks for the old pointers to go, as the target changes from the switcher
        // to an icon.
        if (shown)
            post(notify::kUiLayerHideNewPlayer);
        showNewPlayer(missionController().newPlayerMissionId);
    }
    if (guides().trainingStep == TrainingStep::IconPointedAt) {
        m_hud.baseBar().NotifyGuideOnSwitcher(!shown);
        m_hud.NotifyGuideOnFunction(FunctionId::Character, shown);
    }
}

void HudGuides::characterWindowOpened() {
    if (guides().trainingStep != TrainingStep::IconPointedAt)
        return;
    // Leaving IconPointedAt also stops baseBarSwitched() from pointing at the character icon
    // again.
    guides().trainingStep = TrainingStep::WindowOpened;
    m_hud.baseBar().NotifyGuideOnSwitcher(false);
    m_hud.NotifyGuideOnFunction(FunctionId::Character, false);
}

} // namespace game
