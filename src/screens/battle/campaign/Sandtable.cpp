/*
 * Shows a chapter's dungeons and gives way to the stage map of the one entered. The buttons are
 * not built at once: create() connects, and initButton fills the menu when kSandTableEnterRoom
 * brings the highest open dungeon. enterDungeon then locks the menu and sends the request, and
 * replaceWithStageMap puts a BattleMap in this map's place or unlocks the menu again. Guide marks
 * for missions and materials live in shared controllers and are used up on the way.
 */
#include "screens/battle/campaign/Sandtable.h"

#include "app/Notify.h"
#include "data/items/ItemBags.h"
#include "data/player/GamePlayNetController.h"
#include "engine/base/Log.h"
#include "features/battle/BattleController.h"
#include "features/battle/CampaignRules.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/city/guide/GuideMissionController.h"
#include "features/city/missions/MissionController.h"
#include "screens/battle/campaign/BattleMap.h"
#include "screens/battle/campaign/PassAwardPanel.h"
#include "ui/GlobalUIController.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kStageMapZ = 3, kAwardPanelZ = 100;
constexpr int kFewFreeSlots = 2;

void warnOfFullBag() {
    const int free = PropsBag::sharedPropsBag().getEmptyCount();
    // With 3 or more free slots there is no toast; 1 or 2 give the milder text and 0 the one for a
    // full bag.
    if (free <= kFewFreeSlots)
        globalUi().showSimpleTextToastByConfigTxt(free <= 0 ? "battleBagFull"_key : "battleBagWillFull"_key, kRed);
}

Ptr<Sprite> addMarker(Node& button) {
    return button.place(ui::sprite("gamemap/battle/ui_sandtable_mission.png"), button.contentSize().centre(), 1);
}

} // namespace

Ptr<Sandtable> Sandtable::create(int chapter) {
    auto layout = CampaignLayout::ofChapter(chapter);
    if (!layout)
        return nullptr;
    auto map = make<Sandtable>(chapter, std::move(*layout));
    // Connects last, when the constructor has already attached the map and its listeners, so the
    // answer finds them in place.
    battleController().campaign.connectToBRL();
    return map;
}

Sandtable::Sandtable(int chapter, CampaignLayout layout)
    : m_chapter(chapter), m_layout(std::move(layout)),
      m_sheet(format("gamemap/battle/map%d/sandtable_%d.plist", chapter, chapter)) {
    battleController().campaign.chapterMap.attach(*this);
    place(ui::sprite("gamemap/battle/ui_sandtable_background.jpg"), kDesignSize.centre());
    m_dungeons = addChild(make<Menu>());
    m_awardButton = ui::anchored(ui::button("main_function_gift.png", [this] { showAward(); }), anchor::kTopLeft);
    cornerMenu().place(m_awardButton, {0, kDesignSize.height});
    updateAward();

    listen(notify::kSandTableEnterRoom, [this](const IntPayload& highest) { initButton(highest.value); });
    listen(notify::kChangeSandTableLock, [this](const IntPayload& open) { m_dungeons->setEnabled(open.value != 0); });
    listen(notify::kUpdatePassedAward, [this] { updateAward(); });
}

void Sandtable::replaceWithStageMap(int chapterId, int mapId, int current) {
    // The stage map is created first, so a dungeon without a layout leaves this map where it is.
    if (const auto stageMap = BattleMap::create(chapterId, mapId, current); stageMap && parent()) {
        // The container has to be fetched before the removal, which ends the link to it and may
        // destroy this map. For that reason nothing after it uses a member.
        Node& container = *parent();
        removeFromParent();
        container.addChild(stageMap, kStageMapZ);
        return;
    }
    // Without a stage map the chapter map registers itself again and opens the menu that
    // enterDungeon locked, so another dungeon can be chosen.
    CampaignState& campaign = battleController().campaign;
    campaign.chapterMap.attach(*this);
    campaign.closeInstantServer();
    m_dungeons->setEnabled(true);
}

void Sandtable::leave() {
    battleController().campaign.removeSandtable();
    missionController().endWay();
    playerState().idle.inBattle = false;
}

void Sandtable::initButton(int highestOpenMap) {
    // A lobby that was connected anew answers again.
    if (!m_dungeons->children().empty())
        return;
    warnOfFullBag();
    for (const MapSpot& spot : m_layout.spots) {
        auto button = ui::button(spot.frame, [this, map = spot.id] { enterDungeon(map); });
        m_dungeons->place(button, spot.position, 0, spot.id);
        // With 4 as the highest open dungeon, ids up to 4 and the hero map are visible. The others
        // are created too, but hidden.
        button->setVisible(spot.id <= highestOpenMap || spot.id == kHeroMapId);
        addMarkers(*button, spot.id);
    }
    // Comes after the loop because it looks up the hero map's button by its tag.
    ShowHeroGuideStep();
}

void Sandtable::addMarkers(MenuItem& button, int map) {
    MissionController& missions = missionController();
    // The flag is taken only when the dungeon matches, so other buttons leave it alone and the
    // mission's marker is added once. The arrow also needs a visible button to point at.
    if (map == missions.way.guideMapId && std::exchange(missions.way.chapterMapGuide, false)) {
        addMarker(button);
        if (missions.getBattleGuide() && button.isVisible())
            addChild(pointerAt(button, GuidePointer::TouchLeft), 2);
    }
    const auto& material = GuideMissionController::sharedGuideMissionController();
    if (material.city == battleController().currentSceneId && material.map == map) {
        const auto marker = addMarker(button);
        marker->setColor(kRed);
        // Remembered so that enterDungeon can remove it once the material's dungeon is entered.
        m_materialMarker = marker;
    }
}

void Sandtable::ShowHeroGuideStep() {
    EliteMissionStep& step = GuideFunctionController::getInstance().eliteMissionStep;
    if (step != EliteMissionStep::Touched)
        return;
    // BattleMap::ShowHeroGuideStep waits for exactly this value to continue the tutorial.
    step = EliteMissionStep::DungeonPointedAt;
    if (const Node* button = m_dungeons->childByTag(kHeroMapId))
        showGuide(*button, GuidePointer::TouchRight);
}

void Sandtable::enterDungeon(int map) {
    logLine("Sandtable::buttonCallBack tag:%d", map);
    removeGuide();
    m_dungeons->setEnabled(false);
    battleController().campaign.sendEnterRoom(m_chapter, map);

    // Going elsewhere than the mission's dungeon gives up its guidance.
    if (map != missionController().way.guideMapId)
        missionController().endWay();
    auto& material = GuideMissionController::sharedGuideMissionController();
    // The material's dungeon is forgotten in either case. If it is 3, entering 3 keeps the stage
    // for BattleMap::pickTarget and removes the marker, while entering 5 drops the stage as well.
    if (std::exchange(material.map, kNoId) != map)
        material.stage = kNoId;
    else if (const auto marker = m_materialMarker.lock())
        marker->removeFromParent();
}

void Sandtable::showAward() {
    removeGuide();
    if (m_awardPanel)
        return;
    m_dungeons->setEnabled(false);
    m_awardPanel = addChild(make<PassAwardPanel>(m_chapter, [this] { m_dungeons->setEnabled(true); }), kAwardPanelZ);
    // The new panel knows no dungeon yet; this call passes it one.
    updateAward();
}

void Sandtable::updateAward() {
    const int map = CampaignRules::getUnawardFuBenIndex(battleController().progress, m_chapter);
    // The old sparks go first, so repeated updates never pile up effects on the button.
    if (m_awardSparks)
        m_awardSparks->removeFromParent();
    m_awardSparks = nullptr;
    if (map > 0)
        m_awardSparks =
            m_awardButton->addChild(ImageResource::createEffectForFunctionButtonByCircle(*m_awardButton, 0.7f));

    if (const auto panel = m_awardPanel.lock()) {
        // When no award is due, or the layout lacks the dungeon, the search finds nothing and the
        // panel gets an empty name.
        const auto spot = std::ranges::find(m_layout.spots, map, &MapSpot::id);
        panel->offer(map, spot == m_layout.spots.end() ? "" : spot->name);
    }
}

} // namespace game
