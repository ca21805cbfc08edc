/*
 * Shows one tracked mission as a button and leads the player on when it is pressed. Notifications
 * drive it: an update asks MissionRules which mission to track and rebuilds or clears the button,
 * while the others show or hide the whole layer or just the guide pointer. Rebuilding and clearing
 * also rewrite the battle guide's fields in the mission controller's shared way, so other code
 * sees the same target as the button. A press works from the mission stored by the last update.
 */
#include "screens/city/missions/MissionItem.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "features/battle/CampaignLayout.h"
#include "features/hub/NotifyObjects.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/Effects.h"

namespace game {

namespace {

constexpr int kFontSize = 14;

// An NPC is named from the actor table, a map from the spots of its chapter. A chapter without a
// layout counts as one with no spots, so an unknown chapter or map gives an empty name.
std::string nameOf(const MissionTarget& target) {
    if (target.isNpc)
        return DataTools::getInstance().getActorDataById(target.npcId).name;
    const auto maps = CampaignLayout::ofChapter(target.city).value_or(CampaignLayout()).spots;
    const auto map = std::ranges::find(maps, target.map, &MapSpot::id);
    return map != maps.end() ? map->name : "";
}

} // namespace

MissionItem::MissionItem(std::function<bool()> isPanelOpen)
    : m_isPanelOpen(std::move(isPanelOpen)), m_menu(addChild(make<Menu>(TouchPriority::kMissions))) {
    listen(notify::kUpdateMissionItem, [this](const Payload* payload) {
        // No payload, or one of another type, gives a null here and so an update without a changed
        // id.
        const auto* changed = dynamic_cast<const IntPayload*>(payload);
        updateShowMission(changed ? std::optional(changed->value) : std::nullopt);
    });
    listen(notify::kShowMissionItem, [this] { setVisible(true); });
    listen(notify::kHideMissionItem, [this] { setVisible(false); });
    listen(notify::kShowMissionItemGuide, [this] { showPointer(true); });
    listen(notify::kHideMissionItemGuide, [this] { showPointer(false); });
    updateShowMission({});
}

void MissionItem::updateShowMission(std::optional<int> changedId) {
    // The pointer has to go first, as updateIcon() makes a new one just for a battle guide.
    if (const auto pointer = m_pointer.lock())
        pointer->removeFromParent();
    m_tracked.requiredLevel = 0;
    m_tracked.newPlayerLock = false;

    const auto next = MissionRules::tracked(changedId);
    // With nothing accepted and nothing left to offer, the last mission handed in would still be shown.
    if (!next && missionController().accepted.empty())
        return clear();
    // With a mission accepted but none to track, the button stays as it was, now without a level
    // or a lock to hold back a press.
    if (!next)
        return;
    m_tracked = *next;
    if (m_tracked.target.city != 0)
        updateIcon();
}

void MissionItem::updateIcon() {
    m_menu->removeAllChildren();
    const auto button = ui::button("mission/mission_trace_back.png", [this] { follow(); });
    button->selectedPicture()->setColor({120, 120, 120});
    m_menu->place(ui::anchored(button, anchor::kTopRight), kDesignSize.at(anchor::kTopRight));

    const Vec2 centre = button->contentSize().centre();
    // Both captions hang on the button's centre: the mission's name stands on it, the target's
    // name starts 4 points below.
    button->place(ui::anchored(ui::caption(m_tracked.mission->name, kFontSize, ui::kCream), anchor::kBottom), centre);
    button->place(ui::anchored(ui::caption(nameOf(m_tracked.target), kFontSize, {0, 204, 0}), anchor::kTop),
                  centre - Vec2(0, 4));

    if (m_tracked.isBattleGuide()) {
        const Rect box = button->boundingBox();
        // The pointer is a child of this layer and not of the menu, so emptying the menu doesn't
        // remove it; m_pointer is kept for that.
        m_pointer = place(ui::anchored(ImageResource::createGuidePointer(GuidePointer::TouchRight), anchor::kRight),
                          {box.x, box.centre().y}, 2);
    }
    MissionController::Way& way = missionController().way;
    way.battleGuideMission = m_tracked.isBattleGuide();
    way.guideMapId = m_tracked.target.map;
    way.guideTargetId = m_tracked.target.stage;
}

void MissionItem::clear() {
    m_menu->removeAllChildren();
    m_tracked = {};
    MissionController::Way& way = missionController().way;
    way.battleGuideMission = false;
    way.guideMapId = way.guideTargetId = 0;
}

void MissionItem::showPointer(bool shown) {
    if (const auto pointer = m_pointer.lock())
        pointer->setVisible(shown);
}

void MissionItem::follow() {
    // A lock or a pending request drops the press altogether. Past this line the battle map is
    // told to close, even if an open panel or the level then ends the matter.
    if (m_tracked.newPlayerLock || missionController().requestPending)
        return;
    post(notify::kCloseBattleMap);
    if (m_isPanelOpen())
        return;
    if (m_tracked.requiredLevel > 0)
        return post(
            notify::kShowMissionPrompt,
            MissionPrompt(formatText("missionLevelPrompt"_key, m_tracked.requiredLevel, m_tracked.mission->name)));
    // A copy, as setting out may rebuild the tracker.
    MissionRules::follow(TrackedMission(m_tracked));
}

} // namespace game
