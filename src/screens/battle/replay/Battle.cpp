/*
 * Puts the fighters of the controller's battle script on a field, steps a Playback over them until
 * it is over, and then leads on to the result. Outside the intro, logic() starts with
 * construction. In the intro, the ends of stories start the same loop, lift its pause, bring in
 * more fighters and remove the layer. A stage or the world boss ends in a panel whose buttons call
 * back into this class; the other modes hand over to their controllers or to a story.
 */
#include "screens/battle/replay/Battle.h"

#include "app/GlobalTick.h"
#include "app/Notify.h"
#include "app/util/Sound.h"
#include "data/player/GamePlayNetController.h"
#include "data/tables/KnownIds.h"
#include "engine/scene/Director.h"
#include "features/battle/BattleController.h"
#include "features/battle/Combinations.h"
#include "features/character/FighttingVimController.h"
#include "features/hub/NotifyObjects.h"
#include "features/shop/VIPController.h"
#include "features/shop/VIPTips.h"
#include "screens/battle/replay/RoleKinds.h"
#include "screens/battle/replay/SidePlates.h"
#include "screens/battle/results/ResultPanels.h"
#include "ui/Panel.h"
#include "ui/TouchPriorities.h"

namespace game {

using protocol::RoleKind;

namespace {

constexpr int kSkipZ = 10, kFieldZ = 100, kResultZ = 500;
constexpr float kBackgroundScale = 1.2f;
constexpr uint32_t kSkipVipLevel = 1;

/// The story breaks in before this bout.
constexpr int kBoutOfHelp = 2;

bool isDuel(Battle::Mode mode) {
    return mode == Battle::Mode::Arena || mode == Battle::Mode::CrossServer;
}

void playMusic(Music music) {
    Sound::stopMusic();
    Sound::getInstance().loadMusic(music);
    Sound::getInstance().playerMusic();
}

/// Tells the player when they may not.
bool skipOrNot() {
    // The level is tested first, so a player below it is told about the level even if their time
    // has run out as well.
    if (playerState().vip.level < kSkipVipLevel)
        VIPTips::showVIPSpecifiedTip(kSkipVipLevel, "VIP_NoPowerTip"_key);
    else if (VIPController::isVIPOutOfTime())
        VIPTips::showVIPTimeOverTipWithoutJudge();
    else
        return true;
    return false;
}

} // namespace

Ptr<Battle> Battle::create(bool heroStage, std::string_view background) {
    // The mode stays Stage. A hero stage ignores the given name; with neither of the two there is
    // no path, and initBackground() draws nothing.
    Setup setup;
    if (heroStage)
        setup.background = "gamemap/battle/battlemap_hero.jpg";
    else if (!background.empty())
        setup.background = format("gamemap/battle/map%d/%s", battleController().campaign.chapterId, background);
    return make<Battle>(setup);
}

Ptr<Battle> Battle::createBoss() {
    return make<Battle>(Setup{Mode::WorldBoss, "gamemap/battle/battlemap_boss.jpg"});
}

Ptr<Battle> Battle::createFulong() {
    return make<Battle>(Setup{Mode::StarChallenge, "gamemap/battle/fulong/ui_function_fulongsi_background_1.jpg"});
}

Ptr<Battle> Battle::createArena(std::string name, int level) {
    return make<Battle>(
        Setup{Mode::Arena, "gamemap/battle/arena/ui_function_arena_background_1.jpg", std::move(name), level});
}

Ptr<Battle> Battle::createCross(std::string name, int level) {
    return make<Battle>(
        Setup{Mode::CrossServer, "gamemap/battle/crossserver/ui_cross_background.jpg", std::move(name), level});
}

Ptr<Battle> Battle::createShowTime() {
    return make<Battle>(Setup{Mode::Intro, "gamemap/battle/battlemap_boss.jpg"});
}

bool Battle::push(Ptr<Battle> battle) {
    return Director::instance().SafePushScene(ui::sceneOf(battle, kSceneTag), Transition::tileFade(0.3f)) == 0;
}

// The members are set up in the order of their declaration, and that order matters: initRole()
// reads m_setup, and the playback takes the field that initRole() has made.
Battle::Battle(Setup setup)
    : m_setup(std::move(setup)), m_result(battleController().script.stageResult), m_field(initRole()),
      m_playback(*m_field, battleController().script, !isDuel(m_setup.mode)) {
    playerState().idle.inBattle = true;
    fightPowerController().setInBattle(true);
    takeTouches(TouchPriority::kReplay, Claims::Every);
    initBackground();
    playMusic(Music::Battle);
    // The intro has no skip button and no plates, and its logic waits for the opening story to
    // end.
    if (m_setup.mode == Mode::Intro) {
        initShowTime();
        return;
    }
    initButton();
    showName();
    startLogic();
}

Battle::~Battle() {
    if (m_setup.mode == Mode::WorldBoss) {
        playerState().idle.inBattle = false;
        playerState().idle.noteInput();
    }
    playMusic(Music::City);
}

void Battle::onExit() {
    fightPowerController().setInBattle(false);
}

Ptr<Battlefield> Battle::initRole() {
    const BattleScript& script = battleController().script;
    auto field = addChild(make<Battlefield>(script), kFieldZ);
    for (const bool enemySide : {false, true})
        for (const protocol::SBatlleRole& record : (enemySide ? script.enemy : script.own).fighters)
            if (const auto role = createRole(record, enemySide))
                field->addRole(role);
    return field;
}

Ptr<Role> Battle::createRole(const protocol::SBatlleRole& record, bool enemySide) const {
    if (record.kind == RoleKind::Pet)
        return BMercenary::create(record);
    // In the intro the players of both sides are made by createOpp(), whichever side they stand
    // on.
    if (record.kind == RoleKind::Player)
        return enemySide || m_setup.mode == Mode::Intro ? BPlayer::createOpp(record, m_setup.opponentName)
                                                        : BPlayer::create(record);
    // A monster in the player's own line-up yields no fighter, and neither does a kind not handled
    // here; initRole() passes over the null.
    if (record.kind != RoleKind::Monster || !enemySide)
        return nullptr;
    return m_setup.mode == Mode::WorldBoss ? BEnemy::createBoss(record, battleController().worldBoss.boss)
                                           : BEnemy::create(record);
}

void Battle::initBackground() {
    if (m_setup.background.empty())
        return;
    // Larger than the screen, so that no edge shows while it shakes.
    place(ui::sprite(m_setup.background), kDesignSize.centre())->setScale(kBackgroundScale);
    if (m_setup.mode != Mode::WorldBoss && m_setup.mode != Mode::Intro)
        place(ui::sprite("combatarea_background_1.png"), kDesignSize.centre())->setScale(kBackgroundScale);
}

void Battle::initButton() {
    const auto skip = ui::button("ui_battle_skip.png", [this] { m_playback.setSkipRequested(skipOrNot()); });
    addChild(make<Menu>(), kSkipZ)->place(ui::anchored(skip, anchor::kBottom), {kDesignSize.width / 2, 1});
}

// The player's level is shown in the arena alone, the opponent's in the cross-server contest as
// well. Fight power appears in those two modes only.
void Battle::showName() {
    const BattleScript& script = battleController().script;
    const std::string nickname = playerState().getMainPlayerNickName();
    const bool arena = m_setup.mode == Mode::Arena;
    const auto own = addChild(make<SidePlates>(false, arena)), enemy = addChild(make<SidePlates>(true, arena));
    own->addName(arena ? format("%s LV:%d", nickname, playerState().getMainPlayerLevel()) : nickname);
    if (isDuel(m_setup.mode)) {
        own->addFightPower(script.own.fightPower);
        // The plates tell the other player apart; the guards of an empty stage are no one, and get none.
        if (!m_setup.opponentName.empty()) {
            enemy->addName(format("%s LV:%d", m_setup.opponentName, m_setup.opponentLevel));
            enemy->addFightPower(script.enemy.fightPower);
            enemy->addCombination(combinationOf(script.enemy));
        }
    } else if (m_setup.mode == Mode::WorldBoss && !script.enemyName.empty()) {
        enemy->addName(text("battleHeroName"_key) + script.enemyName);
    } else {
        enemy->addName(script.enemyName);
    }
    // The player's combination comes from the line-up, while the opponent's is worked out from the
    // script.
    own->addCombination(combinationOfLineup());
}

void Battle::startLogic() {
    schedule("logic", 0, [this](float dt) { logic(dt); });
}

// The first test keeps showResult() from being called again once a run is over. The schedule is
// left in place, so after replay() has rewound the playback the loop goes on by itself.
void Battle::logic(float dt) {
    if (m_storyPause || m_playback.isOver())
        return;
    m_playback.step(dt);
    // The whole layer moves, with the background and the plates, and not just the fighters.
    setY(m_playback.shakeOffset());
    if (m_playback.isOver())
        showResult();
}

// Three modes end in their controllers and the intro in a story, so nothing below the switch runs
// for them. Their in-battle flag in fightPowerController() is cleared by onExit() instead.
void Battle::showResult() {
    BattleController& controller = battleController();
    switch (m_setup.mode) {
    case Mode::StarChallenge: return controller.starChallenge.fulongBattleEnd();
    case Mode::Arena: return controller.arena.arenaBattleEnd();
    case Mode::CrossServer: return controller.contest.crossBattleEnd();
    case Mode::Intro: return post(notify::kStoryStart, IntPayload(stories::kFinale));
    case Mode::Stage:
    case Mode::WorldBoss: break;
    }
    m_resultPanel = addChild(createResultPanel(), kResultZ);
    if (m_setup.mode == Mode::Stage && controller.missionPrompt)
        post(notify::kShowMissionPrompt, MissionPrompt(*controller.missionPrompt));
    fightPowerController().setInBattle(false);
    fightPowerController().updateToNewFightVim();
}

Ptr<Node> Battle::createResultPanel() {
    if (m_setup.mode == Mode::WorldBoss)
        return ResultPanels::boss(m_result, [this] { close(); });
    return ResultPanels::stage(
        m_result, {[this] { replay(); }, [this] { close(); }, [this](int screenId) { leaveForScreen(screenId); }});
}

void Battle::replay() {
    // The member is emptied before the panel is removed, so a second call finds nothing to remove.
    if (const auto panel = std::exchange(m_resultPanel, nullptr))
        panel->removeFromParent();
    m_playback.rewind();
}

void Battle::close() {
    // The pop happens inside this test, and is tried only when the playback is over. If it is
    // refused, nothing below has run and the state is as before, so the button can be pressed
    // again.
    if (!m_playback.isOver() || Director::instance().SafePopScene() != 0)
        return;
    CampaignState& campaign = battleController().campaign;
    if (m_setup.mode == Mode::WorldBoss) {
        post(notify::kShowMainScene);
        post(notify::kUpdateBossPlayerPoint);
        post(notify::kUpdateBossShowCdTime);
        battleController().worldBoss.attackPending = false;
    } else if (m_result.header.isWon() && campaign.mapAdvanced) {
        campaign.stageMap.call(&StageMapView::showStory);
        campaign.mapAdvanced = false;
    } else {
        campaign.pendingStory.reset();
        campaign.stageMap.call(&StageMapView::showButton, m_result.advances == 1);
    }
}

void Battle::leaveForScreen(int screenId) {
    battleController().campaign.removeBattleMap();
    battleController().campaign.closeInstantServer();
    GlobalTick::sharedGlobalTick().SafeSwitchScene({.scenesToPop = 1, .screenId = screenId});
}

void Battle::initShowTime() {
    storyHideAllRole();
    // Fighters on other seats stay hidden for now; storyEnd() brings in seats 2 and 5 later.
    showRole({0, 1, 4, 10, 12, 14});
    listen(notify::kStoryEnd, [this](const IntPayload& story) { storyEnd(story.value); });
    listen(notify::kStoryHideAllRole, [this] { storyHideAllRole(); });
    m_playback.onNewBout = [this](int bout) {
        // The pause takes hold when logic() is next called, and does not cut short a step already
        // under way.
        m_storyPause = bout == kBoutOfHelp;
        if (m_storyPause)
            post(notify::kStoryStart, IntPayload(stories::kOutmatched));
    };
}

// The opening story starts the loop. The one at bout 2 is followed, after 1.5 seconds, by the
// fighters of seats 2 and 5 and, after 1.5 more, by the reinforcements story, whose end lifts the
// pause. The last story removes the layer, provided that the playback is over.
void Battle::storyEnd(int storyId) {
    using namespace action;
    if (storyId == stories::kOpening)
        startLogic();
    else if (storyId == stories::kOutmatched)
        runAction(
            sequence({delay(1.5f), call([this] {
                          showRole({2, 5});
                      }),
                      delay(1.5f), call([] { post(notify::kStoryStart, IntPayload(stories::kReinforcements)); })}));
    else if (storyId == stories::kReinforcements)
        m_storyPause = false;
    else if (storyId == stories::kFinale && m_playback.isOver())
        removeFromParent();
}

// Adds to those already visible and hides no one; seats without a fighter are passed over.
void Battle::showRole(std::initializer_list<int> seats) {
    for (const auto& [seat, role] : m_field->roles())
        if (std::ranges::count(seats, seat) > 0)
            role->setVisible(true);
}

void Battle::storyHideAllRole() {
    for (const auto& [seat, role] : m_field->roles())
        role->setVisible(false);
}

} // namespace game
