/*
 * Runs one dungeon's map from the tap on an enemy to the return from the fight. A tap passes the
 * checks in enemyCallBack, is recorded in m_tapped and the shared campaign state, and then leads
 * to a fight or to the sweep prompt, with the enemy menu disabled meanwhile. startReplay hides the
 * buttons once the replay is on screen; showStory or showButton follows it, and showButton moves
 * m_current on and redraws the enemies. A negative m_current means the hero map, where the
 * campaign's hero list, not the position in the row, decides who can be fought.
 */
#include "screens/battle/campaign/BattleMap.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "engine/base/Log.h"
#include "features/battle/BattleController.h"
#include "features/battle/CampaignRules.h"
#include "features/city/guide/GuideFunctionController.h"
#include "features/city/guide/GuideMissionController.h"
#include "features/city/missions/MissionController.h"
#include "screens/battle/campaign/SweepPrompt.h"
#include "screens/battle/replay/Battle.h"
#include "screens/battle/sweep/BattleOnhook.h"
#include "ui/GlobalUIController.h"
#include "ui/ReplyWait.h"
#include "ui/dialogs/DialogUtil.h"

namespace game {
namespace {

constexpr int kResetDialog = 1003;
constexpr int kArrowZ = 2, kWindowZ = 10;
// Only alive and revived heroes can be fought; enemyCallBack refuses the other two states and
// updateEnemies greys them.
constexpr int kHeroLocked = -1, kHeroAlive = 0, kHeroKilled = 1, kHeroRevived = 2;

CampaignState& campaign() {
    return battleController().campaign;
}

bool lastBattleAdvances() {
    return battleController().script.stageResult.advances == 1;
}

int heroState(int index) {
    return valueAt(campaign().heroEnemies, index).killed;
}

void refuse(TextKey reason) {
    globalUi().queueToast(text(reason), ToastKind::Failure);
}

} // namespace

Ptr<BattleMap> BattleMap::create(int chapter, int mapId, int current) {
    auto layout = CampaignLayout::ofDungeon(chapter, mapId);
    return layout ? make<BattleMap>(chapter, mapId, current, std::move(*layout)) : nullptr;
}

BattleMap::BattleMap(int chapter, int mapId, int current, CampaignLayout layout)
    : m_mapId(mapId), m_current(current), m_layout(std::move(layout)),
      m_sheet(format("gamemap/battle/map%d/battlemap_%d_%d.plist", chapter, chapter, mapId)) {
    campaign().stageMap.attach(*this);
    place(ui::sprite(isHeroMap() ? "gamemap/battle/battlemap_hero.jpg"
                                 : format("gamemap/battle/map%d/%s", chapter, m_layout.picture)),
          kDesignSize.centre());
    m_enemyMenu = addChild(make<Menu>());
    m_resetMenu = addChild(make<Menu>(), 1);
    if (isHeroMap())
        buildResetButton();
    // The enemies have to exist before the next three calls, which mark them, pick a target among
    // them and point the tutorial at the first.
    buildEnemies();
    updateEnemies();
    updateTarget(true);
    ShowHeroGuideStep();
    listenToCampaign();
}

// Clears the flag that the CampaignMap constructor set. The chapter map clears it in leave() and
// not when it is replaced, so the flag stays set while one map gives way to the other.
BattleMap::~BattleMap() {
    playerState().idle.inBattle = false;
    playerState().idle.noteInput();
}

void BattleMap::buildResetButton() {
    m_resetButton = ui::button("main_button_3_normal.png", [this] { askToResetHeroes(); });
    m_resetMenu->place(ui::anchored(m_resetButton, anchor::kBottomRight), {kDesignSize.width - 3, 3});
    updateResetCaption();
}

void BattleMap::buildEnemies() {
    const size_t listed = isHeroMap() ? campaign().heroEnemies.size() : campaign().stageEnemies.size();
    // The layout and the campaign's list are paired by index, so the shorter one sets the number
    // of buttons: 10 listed enemies on 8 spots give 8.
    for (int i = 0; std::cmp_less(i, std::min(listed, m_layout.spots.size())); ++i) {
        const MapSpot& spot = m_layout.spots[i];
        const int actorId = isHeroMap() ? campaign().heroEnemies[i].actorId : campaign().stageEnemies[i].actorId;
        auto enemy = make<EnemyButton>(spot, actorId, [this, i] { enemyCallBack(i); });
        if (isHeroMap())
            enemy->showName(spot.name);
        // The lower ones stand in front.
        m_enemyMenu->place(enemy, spot.position, static_cast<int>(kDesignSize.height - spot.position.y));
        m_enemies.push_back(std::move(enemy));
    }
}

void BattleMap::listenToCampaign() {
    // Zero only disables the enemies, while any other value takes the full unlock, which also ends
    // a pending wait for a reply and enables the other two menus.
    listen(notify::kChangeBattleMapLock, [this](const IntPayload& open) {
        if (open.value != 0)
            unLockButton();
        else
            m_enemyMenu->setEnabled(false);
    });
    listen(notify::kShowBattleMapButton, [this] { showButton(lastBattleAdvances()); });
    listen(notify::kBattleMapResetHero, [this] { showButton(false); });
    // Does nothing outside a mission battle, and leave() clears that flag, so a repeated notice
    // has no effect.
    listen(notify::kCloseBattleMap, [this] {
        if (missionController().missionBattle)
            leave();
    });
    // The tracker and the leave button take turns in the same corner.
    listen(notify::kBattleMapShowClose, [this] {
        cornerMenu().setVisible(true);
        post(notify::kFindWayLow);
    });
    listen(notify::kBattleMapHideClose, [this] {
        cornerMenu().setVisible(false);
        post(notify::kFindWayHigh);
    });
}

// Continues the step that Sandtable::ShowHeroGuideStep set. The step moves on before the arrow is
// shown, so opening the hero map again does not repeat it.
void BattleMap::ShowHeroGuideStep() {
    EliteMissionStep& step = GuideFunctionController::getInstance().eliteMissionStep;
    if (!isHeroMap() || step != EliteMissionStep::DungeonPointedAt)
        return;
    step = EliteMissionStep::HeroPointedAt;
    if (!m_enemies.empty())
        showGuide(*m_enemies.front(), GuidePointer::TouchLeft);
}

void BattleMap::leave() {
    campaign().removeBattleMap();
    campaign().closeInstantServer();
    missionController().endWay();
    missionController().missionBattle = false;
}

// Both branches end the wait that fight() began, as hideButton and unLockButton each call
// replyCame. After a failed push nothing has been hidden yet, so unlocking is enough.
void BattleMap::startReplay(bool heroStage) {
    if (Battle::push(Battle::create(heroStage, m_layout.picture)))
        hideButton();
    else
        unLockButton();
}

void BattleMap::hideButton() {
    ui::replyCame(*this);
    m_enemyMenu->setVisible(false);
    cornerMenu().setVisible(false);
    m_resetMenu->setEnabled(false);
    removeArrow();
}

// The exchange empties pendingStory, so a story is posted once. The buttons then stay hidden, and
// the listener for kShowBattleMapButton can bring them back.
void BattleMap::showStory() {
    if (const auto story = std::exchange(campaign().pendingStory, std::nullopt))
        post(notify::kShowStory, IntPayload(*story));
    else
        showButton(lastBattleAdvances());
}

void BattleMap::showButton(bool advance) {
    // Progress needs a win against the current enemy: with m_current 3, beating enemy 3 gives 4,
    // while beating enemy 1 again leaves 3. An empty m_tapped equals no number, and a tapped index
    // is never negative, so the hero map keeps its negative m_current.
    const bool lost = battleController().script.stageResult.header.outcome == protocol::BattleOutcome::Lost;
    if (advance && !lost && m_tapped == m_current)
        ++m_current;
    updateEnemies();
    updateResetCaption();
    m_enemyMenu->setVisible(true);
    unLockButton();

    // The old arrow goes first because m_arrow remembers a single one. The leave button gets an
    // arrow only when the guide leads to another map, and updateTarget adds one only when it leads
    // to this map, so the two never appear together.
    removeArrow();
    const MissionController& missions = missionController();
    cornerMenu().setVisible(!missions.missionBattle);
    if (missions.missionBattle)
        post(notify::kFindWayHigh);
    else if (missions.getBattleGuide() && missions.way.guideMapId != m_mapId)
        showArrow(leaveButton());
    // Has to follow updateEnemies, which stands every enemy down. Without an advance or a guide no
    // enemy becomes the target.
    updateTarget(advance);
}

void BattleMap::unLockButton() {
    ui::replyCame(*this);
    m_enemyMenu->setEnabled(true);
    m_resetMenu->setEnabled(true);
    cornerMenu().setEnabled(true);
}

// With m_current 2 on a stage map, enemies 0 and 1 carry the killed mark, 2 is plain and the rest
// are hidden. On the hero map no index is below the negative m_current, so nobody is marked and
// all are visible.
void BattleMap::updateEnemies() {
    for (int i = 0; i < std::ssize(m_enemies); ++i) {
        EnemyButton& enemy = *m_enemies[i];
        enemy.standDown();
        enemy.setVisible(isHeroMap() || i <= m_current);
        enemy.setKilledMark(i < m_current);
        enemy.setGreyed(isHeroMap() && heroState(i) != kHeroAlive && heroState(i) != kHeroRevived);
    }
}

void BattleMap::updateTarget(bool fallBackOnCurrent) {
    const auto index = pickTarget(fallBackOnCurrent);
    // The index can be negative, from m_current on the hero map, or come from a mission or
    // material number that this map has no button for.
    if (!index || !hasIndex(m_enemies, *index))
        return;
    m_enemies[*index]->becomeTarget();
    if (missionController().way.guideMapId == m_mapId && missionController().getBattleGuide())
        showArrow(*m_enemies[*index]);
}

// A mission's target comes before a material's, and the current enemy is the last resort. Target
// ids count from 1: id 5 means index 4, but with m_current 2 the result is 2, because later
// enemies are still hidden. The hero map skips that limit, as its negative m_current would always
// win.
std::optional<int> BattleMap::pickTarget(bool fallBackOnCurrent) const {
    if (const auto& way = missionController().way; way.battleGuide && way.guideTargetId > 0)
        return isHeroMap() ? way.guideTargetId - 1 : std::min(way.guideTargetId - 1, m_current);

    auto& material = GuideMissionController::sharedGuideMissionController();
    // No check of the dungeon is needed here, since Sandtable::enterDungeon drops the stage when
    // another dungeon is entered. Both fields are reset, so the next call no longer finds this
    // target; stage 3 gives index 2.
    if (material.city == battleController().currentSceneId && material.stage > 0) {
        material.city = kNoId;
        return std::exchange(material.stage, kNoId) - 1;
    }
    return fallBackOnCurrent ? std::optional(m_current) : std::nullopt;
}

void BattleMap::showArrow(const Node& button) {
    // In the right quarter of the screen the arrow stands on the button's left side, where there
    // is room for it; the leave button in the corner is such a case.
    const bool nearRightEdge = button.position().x > kDesignSize.width * 3 / 4;
    m_arrow = addChild(pointerAt(button, nearRightEdge ? GuidePointer::TouchRight : GuidePointer::TouchLeft), kArrowZ);
}

void BattleMap::removeArrow() {
    if (const auto arrow = m_arrow.lock())
        arrow->removeFromParent();
}

void BattleMap::updateResetCaption() {
    if (m_resetButton)
        ui::addCaption(*m_resetButton, format("%d%s", campaign().heroResetCost(), text("battleGlodResetHero"_key)), 18,
                       ui::kCream);
}

// Every refusal returns before chooseStage, so a rejected tap changes neither m_tapped nor the
// campaign state.
void BattleMap::enemyCallBack(int index) {
    logLine("BattleMap::enemyCallBack tag:%d", m_layout.spots[index].id);
    removeGuide();
    if (CampaignRules::Vim::ofPlayer().isSpent())
        return refuse("battleVimUnEnoughMoney"_key);
    if (isHeroMap() && heroState(index) == kHeroLocked)
        return refuse("battleMonsterLock"_key);
    if (isHeroMap() && heroState(index) == kHeroKilled)
        return refuse("battleHeroKilled"_key);

    chooseStage(index);
    const BattleController& battle = battleController();
    // Stages count from 1, hence index + 1. Only a cleared stage offers the sweep; heroes are
    // fought directly.
    if (!isHeroMap() && battle.progress.checkMission(battle.currentSceneId, m_mapId, index + 1) == StageAccess::Cleared)
        showOnhookPrompt(index);
    else
        fight(index);
}

// Leaves what the end of the fight needs: showButton compares m_tapped and showStory takes
// pendingStory. On a stage map a story is set only for the current enemy, so fighting an earlier
// one again does not replay it.
void BattleMap::chooseStage(int index) {
    const MapSpot& spot = m_layout.spots[index];
    m_tapped = index;
    if (spot.storyId > 0 && (isHeroMap() || index == m_current))
        campaign().pendingStory = spot.storyId;
    battleController().script.enemyName = spot.name;
    campaign().stageNumber = index + 1;
}

void BattleMap::fight(int index) {
    // Keeps a second tap from sending another request while this one is unanswered.
    m_enemyMenu->setEnabled(false);
    cornerMenu().setVisible(true);
    if (isHeroMap())
        campaign().sendEnterBattle(protocol::EnemyKind::Hero, valueAt(campaign().heroEnemies, index).enemyId);
    else
        campaign().sendEnterBattle(protocol::EnemyKind::Stage, valueAt(campaign().stageEnemies, index).enemyId);
    // The replay, or a refusal, answers.
    ui::awaitReply(*this, [this] { unLockButton(); });
}

// Two menus are enough to lock, because the reset button exists only on the hero map, which never
// gets here. The sweep choice leaves them locked beneath its window.
void BattleMap::showOnhookPrompt(int index) {
    m_enemyMenu->setEnabled(false);
    cornerMenu().setEnabled(false);
    const SweepPrompt::Choices choices{
        .sweep = [this] { addChild(BattleOnhook::create(), kWindowZ); },
        .battle =
            [this, index] {
                // fight() locks only the enemies again, so without this call the leave button
                // would stay disabled.
                unLockButton();
                fight(index);
            },
        .close = [this] { unLockButton(); },
    };
    addChild(make<SweepPrompt>(m_enemies[index]->actorId(), choices), kWindowZ);
}

void BattleMap::askToResetHeroes() {
    removeGuide();
    const int64_t cost = campaign().heroResetCost();
    // Gold equal to the cost is enough. The check comes before the dialog, so a player who is
    // short sees only the toast.
    if (playerState().getGold() < cost) {
        globalUi().showSimpleTextToastByConfigTxt("Cmn_NotEnough_Gold"_key, kRed);
        return;
    }
    DialogUtil::ShowDialogOKCancel(kResetDialog, formatText("battleResetHeroDesc"_key, cost), *this,
                                   onOk([] { campaign().sendResetHero(); }));
}

} // namespace game
