/*
 * Plays scripted battles in the modes the game offers and checks both what each mode draws and
 * what it reports when it ends. A test fills the script and controller state, opens a battle, runs
 * it by time or until a condition holds, and then reads fighters, labels, toasts and
 * notifications. The stage map and the arena's screen are replaced by fakes that record the calls
 * made to them. State has to be in place before the battle is opened.
 */
#include "features/hub/NotifyObjects.h"
#include "net/time/GameClock.h"
#include "protocol/community/ArenaMessages.h"
#include "protocol/community/BattleMessages.h"
#include "screens/battle/FakeArena.h"
#include "screens/battle/ReplayFixture.h"
#include "support/Styles.h"
#include "ui/Panel.h"

namespace game {
namespace {

using namespace protocol;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Pairs the words with the colour used for failures, so a toast with the right text but of another
// kind does not match.
support::ShownText failure(std::string words) {
    return {std::move(words), MutiToastDisplayController::findColor(ToastKind::Failure)};
}

// Records two of the calls in the order they arrive and tells the two forms of showButton apart.
// The other methods do nothing, so calls to them go unnoticed.
struct FakeStageMap final : Object, StageMapView {
    std::vector<std::string> calls;

    void showStory() override { calls.emplace_back("story"); }
    void showButton(bool advance) override { calls.emplace_back(advance ? "advance" : "buttons"); }
    void startReplay(bool) override {}
    void unLockButton() override {}
    void close() override {}
};

struct BattleModes : ReplayFixture {
    // Six blows of 100 from seat 0 on seat 9, which ends at kHp - 600 when all of them have
    // landed.
    void writeExchange() {
        seat(0, 4);
        seat(9, 2004);
        for (int i = 0; i < 6; ++i)
            write.attack({.attackerId = 0, .targetId = 9, .targetHpChange = -100});
    }
    // Closing takes effect only after the script has been played through, and the scene is gone
    // after one more step. A count of 1 means that the scene beneath is the only one left.
    void closeAtTheEnd() {
        playThrough();
        battle->close();
        step();
        EXPECT_EQ(director.GetSceneCount(), 1);
    }
};

// Three cases in turn: no VIP level, a level whose expiry lies before the server's time, and a
// level with an empty expiry, which does not run out. Only the last lets the skip through.
TEST_F(BattleModes, OnlyAVipWhoseTimeStillRunsMaySkip) {
    writeExchange();
    open();
    run(0.5f);
    tapSkip();
    run(0.5f);
    EXPECT_THAT(takeToasts(), ElementsAre(failure("That needs VIP 1")));

    state.vip = {.level = 1, .expiry = {20000102}};
    CGameClock::sharedGameClock().SetServerTime({20200101});
    tapSkip();
    run(0.5f);
    EXPECT_THAT(takeToasts(), ElementsAre(failure(text("VIP_timeOverTip"_key))));
    // Stops after exactly two of the six blows, so that the skip happens in mid-battle.
    runUntil([&] { return hp(9) == kHp - 200; });

    state.vip.expiry = {};
    tapSkip();
    EXPECT_EQ(hp(9), kHp - 200) << "the present order is played to its end";
    // The four blows left are passed over quickly but still count: 200 + 400 = 600 lost in all.
    EXPECT_LT(playThrough(), 60);
    EXPECT_EQ(hp(9), kHp - 600);
}

TEST_F(BattleModes, ClosingAStageTellsItsMapWhatComesNext) {
    const auto map = make<FakeStageMap>();
    // Taken before anything is posted: the reference stays empty until the notification arrives,
    // which is how the test sees when that happens.
    const auto& prompt = payloadOf<MissionPrompt>(notify::kShowMissionPrompt);
    controller.campaign.stageMap.attach(*map);
    controller.missionPrompt = "Slimes 1/3";
    script.stageResult = {.header = {BattleOutcome::Won}, .advances = 1};
    controller.campaign.mapAdvanced = true;
    controller.campaign.pendingStory = 7;
    open();
    run(1);
    // The battle is still running, so this close must do nothing; the prompt comes only with the
    // one after the end.
    battle->close();
    EXPECT_FALSE(prompt);
    closeAtTheEnd();
    EXPECT_TRUE(prompt);

    open();
    closeAtTheEnd();
    // The map hears exactly two calls over both closings, the story ahead of the advance, and the
    // pending story is used up.
    EXPECT_THAT(map->calls, ElementsAre("story", "advance"));
    EXPECT_FALSE(controller.campaign.pendingStory);

    // With no map attached a stage must still close, which the scene count in the helper confirms.
    controller.campaign.stageMap.reset();
    open();
    closeAtTheEnd();
}

TEST_F(BattleModes, TheWorldBossShowsWhatIsLeftOfItAndLeadsBackToItsCity) {
    script.own.fighters = {{.seat = 1, .hp = kHp}};
    seat(3, 4);
    seat(13, 119);
    script.enemyName = controller.worldBoss.boss.name = "Cinder Wyrm";
    controller.worldBoss.boss.fullHp = 4 * kHp;
    controller.worldBoss.attackPending = true;
    open(Battle::createBoss());
    run(1);
    screenshot("replay-boss");
    // The boss's full hp comes from the world boss state, four times the kHp that its seat has in
    // the script.
    EXPECT_EQ(role(13).state().maxHp, 4 * kHp);
    EXPECT_EQ(role(13).getFigure().path(), "boss/role_119_battle");

    watch({notify::kShowMainScene, notify::kUpdateBossPlayerPoint, notify::kUpdateBossShowCdTime});
    closeAtTheEnd();
    EXPECT_EQ(takePosts().size(), 3u);
    EXPECT_FALSE(controller.worldBoss.attackPending);
    EXPECT_TRUE(state.idle.inBattle);
    // The idle flag follows the battle object's lifetime and not its closing. This pointer keeps
    // the closed battle alive, so the flag falls only when it is let go.
    battle = nullptr;
    EXPECT_FALSE(state.idle.inBattle);
}

// The notices come separately, and the replay may start only when every order has its details.
// Keys are one-based places in the order list: attacks 1 and 3, skill 4, while place 2 is a wait
// and needs none.
TEST_F(BattleModes, AnArenaBattleWhoseCountsAllDifferStartsOnceAndEndsOnItsScreen) {
    const auto arena = make<FakeArena>();
    controller.arena.screen.attach(*arena);
    script.own = {{{.seat = 1, .hp = kHp}}, 4120};
    script.enemy = {{{.seat = 10, .occupation = 1, .sex = 1, .hp = kHp}}, 3985};
    const SOnceOrderBattleInfo attack{OrderType::Attack}, skill{OrderType::Skill}, wait{OrderType::Wait};
    const ActivityBattleSkillNotice cast{
        {BattleMode::Arena, {.key = 4, .casterId = 10, .skillId = 6, .targets = {support::hit(1, -300)}}}};

    receive(ArenaBattleResultNotice{{.header = {BattleOutcome::Won, 2, 1}}});
    receive(ActivityBattleOrderNotice{{.orders = {attack, wait, attack, skill}}});
    receive(ActivityBattleAttackNotice{{BattleMode::Arena,
                                        {{.key = 1, .attackerId = 1, .targetId = 10, .targetHpChange = -100},
                                         {.key = 3, .attackerId = 10, .targetId = 1, .targetHpChange = -50}}}});
    EXPECT_EQ(arena->replays, 0);
    receive(cast);
    // The same notice again must not start a second replay.
    receive(cast);
    ASSERT_EQ(arena->replays, 1);

    // The fake made this battle, so the fixture has to be pointed at it before hp() and
    // playThrough() can follow it.
    battle = arena->battle;
    playThrough();
    run(1);
    // Seat 1 loses 50 to the attack with key 3 and 300 to the skill, 350 together.
    EXPECT_EQ(hp(1), kHp - 350);
    EXPECT_EQ(arena->results, 1);
    EXPECT_EQ(director.GetSceneCount(), 1);
}

TEST_F(BattleModes, EachSidesCombinationOpensItsOwnTips) {
    script.own = {{{.seat = 1, .hp = kHp}}, 4120};
    script.enemy = {{{.seat = 10, .occupation = 1, .sex = 1, .hp = kHp}}, 3985};
    for (const uint16_t slot : {0, 1, 2}) {
        // Each slot gets matching numbers: slot 1 holds pet 51 with library id 4, stands in
        // line-up place 4 and fights from seat 4.
        const uint16_t actorId = 3 + slot;
        state.addCharacter(slot, 50 + slot);
        state.getCharacterPet(slot)->setAttribInfo({.dbId = 50 + slot, .libId = actorId});
        state.flushCharacterAttrib(slot);
        state.lineup[3 + slot] = kLineupPetOffset + 50 + slot;
        seat(3 + slot, actorId);
    }
    script.enemy.fighters.push_back({RoleKind::Pet, 12, 0, 0, kHp, 0, 3});
    script.enemy.fighters.push_back({RoleKind::Pet, 14, 0, 0, kHp, 0, 4});
    // Each tips panel's first line stands 20 under the panel's top: 88 under the screen's top in the arena and 62
    // in the other battles, whichever row the button stands in.
    const auto tipsLineTop = [](const Node& replay, std::string_view line) {
        const TextViewFT* shown = support::findShownLabel(replay, line);
        // Gives the distance from the top of the screen down to the line, or -1 when it is not
        // shown, which is far from any value expected.
        return shown ? kDesignSize.height - shown->GetRenderSprite()->worldBox().top() : -1.f;
    };
    open(Battle::createArena("Bea", 31));
    run(0.5f);
    // The two combination buttons mirror each other about x = 400, the own side's on the left.
    tap({60, 404});
    tap({740, 404});
    EXPECT_NEAR(tipsLineTop(*battle, "Attack +20"), 88 + 20, 1);
    EXPECT_NEAR(tipsLineTop(*battle, "Attack +10"), 88 + 20, 1);
    screenshot("replay-arena");
    EXPECT_THAT(wordsOn(*battle), testing::IsSupersetOf({"Ann LV:20", "Bea LV:31", "Power: 3985", "Lake Band",
                                                         "Health +120", "Attack +10"}));
    // The fighters' names have a dark outline of their own; the plates, buttons and tips have the captions'.
    std::map<std::string, support::Outline, std::less<>> names;
    for (const auto& [place, role] : battle->field().roles())
        for (const support::OutlinedWords& name : support::shownOutlines(*role))
            names.emplace(name.words, support::Outline{1, ui::kInk});
    // Makes sure that names were really gathered; they are the exceptions handed to the outline
    // check below.
    EXPECT_THAT(names, Contains(testing::Key("Bea")));
    EXPECT_THAT(support::outlinesAmiss(*battle, names), testing::IsEmpty());
    // A second tap closes the own side's tips and must leave the other side's open.
    tap({60, 404});
    EXPECT_THAT(wordsOn(*battle), Not(Contains("Health +120")));
    EXPECT_THAT(wordsOn(*battle), Contains("Attack +10"));

    for (const auto& [name, other] :
         {std::pair{"star", Battle::createFulong()}, {"cross", Battle::createCross("Bea", 31)}}) {
        director.replaceScene(ui::sceneOf(other, Battle::kSceneTag));
        step();
        screenshot(format("replay-%s", name));
    }
    const auto cross = Battle::createCross("Bea", 31);
    director.replaceScene(ui::sceneOf(cross, Battle::kSceneTag));
    run(0.5f);
    tap({60, 404});
    tap({740, 404});
    EXPECT_NEAR(tipsLineTop(*cross, "Attack +20"), 62 + 20, 1);
    EXPECT_NEAR(tipsLineTop(*cross, "Attack +10"), 62 + 20, 1);
    screenshot("replay-cross-tips");
}

/// An empty stage's guards come with no name: the other side shows no name, fight power or combination, and the
/// own side all of its own.
TEST_F(BattleModes, AContestFoeWithoutANameShowsNoPlatesOfItsOwn) {
    script.own = {{{.seat = 1, .hp = kHp}}, 4120};
    // The nameless side still has a fight power and two pets with a combination, so their absence
    // on screen comes from the missing name and not from missing data.
    script.enemy = {{}, 3985};
    for (const uint16_t place : {9, 10, 11})
        seat(place, 255);
    script.enemy.fighters.push_back({RoleKind::Pet, 12, 0, 0, kHp, 0, 3});
    script.enemy.fighters.push_back({RoleKind::Pet, 14, 0, 0, kHp, 0, 4});
    // Looks exactly two levels down, at the children of the battle's children; pictures nested
    // deeper are not counted.
    const auto platesOn = [](const Node& node, std::string_view picture) {
        int count = 0;
        for (const Ptr<Node>& child : node.children())
            for (const Ptr<Node>& plate : child->children())
                if (const auto* sprite = dynamic_cast<const Sprite*>(plate.get()))
                    count += sprite->frame().name.ends_with(picture);
        return count;
    };
    // The named foe shows that this script can fill both sides' plates; with the empty name just
    // the own side's are left.
    const struct {
        std::string name;
        int plates;
    } cases[] = {{"Bea", 2}, {"", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(Battle::createCross(c.name, c.name.empty() ? 0 : 31));
        run(0.5f);
        EXPECT_EQ(platesOn(*battle, "ui_battle_name_bg.png"), c.plates);
        EXPECT_EQ(platesOn(*battle, "ui_battle_fc_bg.png"), c.plates);
        const std::vector<std::string> words = wordsOn(*battle);
        EXPECT_THAT(words, Contains("Power: 4120"));
        if (c.name.empty()) {
            EXPECT_THAT(words, Not(Contains(testing::HasSubstr("LV:"))));
            EXPECT_THAT(words, Not(Contains("Power: 3985")));
            EXPECT_THAT(words, Not(Contains("Warm Moss")));
            screenshot("replay-cross-empty-stage");
        } else {
            EXPECT_THAT(words, testing::IsSupersetOf({"Bea LV:31", "Power: 3985", "Warm Moss"}));
        }
        director.popScene();
        step();
    }
}

TEST_F(BattleModes, TheIntroIsDrivenByItsStories) {
    const auto& story = payloadOf<IntPayload>(notify::kStoryStart);
    const auto endStory = [](int id) { post(notify::kStoryEnd, IntPayload(id)); };
    const auto awaitStory = [&](int id) { runUntil([&] { return story && story->value == id; }); };
    // The script has to be filled before the battle that plays it is created.
    script.createShowTime();
    battle = scene().addChild(Battle::createShowTime());
    run(5);
    EXPECT_EQ(battle->playback().playedCount(), 0u);
    // The last story's ending arrives too early here and must not finish the intro; 324 is the one
    // that sets it going.
    endStory(327);
    endStory(324);

    awaitStory(325);
    run(5);
    screenshot("replay-intro");
    // Five seconds later the battle still stands at seven orders, held until story 325 is ended.
    EXPECT_EQ(battle->playback().playedCount(), 7u);
    EXPECT_FALSE(role(5).isVisible());
    endStory(325);
    awaitStory(326);
    EXPECT_TRUE(role(5).isVisible());
    endStory(326);
    runUntil([&] { return hp(5) == 0; });
    run(0.25f);
    screenshot("replay-intro-end");

    awaitStory(327);
    EXPECT_FALSE(role(1).isVisible());
    EXPECT_TRUE(role(10).isVisible());
    post(notify::kStoryHideAllRole);
    EXPECT_FALSE(role(10).isVisible());
    endStory(327);
    // The last story's ending takes the battle off the scene; the fixture's pointer keeps it alive
    // to be asked.
    EXPECT_FALSE(battle->parent());
}

} // namespace
} // namespace game
