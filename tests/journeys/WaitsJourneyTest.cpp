#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "journeys/CampaignSteps.h"
#include "journeys/HudSteps.h"
#include "journeys/Journey.h"
#include "journeys/QuestSteps.h"
#include "net/servers/ServerConnection.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/battle/InstanceMessages.h"
#include "protocol/battle/LobbyMessages.h"
#include "protocol/community/AccountMessages.h"
#include "protocol/community/ArenaMessages.h"
#include "protocol/community/CityMessages.h"
#include "protocol/community/CrossServerMessages.h"
#include "protocol/community/EventMessages.h"
#include "protocol/community/MissionMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/StarChallengeMessages.h"
#include "screens/activities/SitDialog.h"
#include "screens/activities/arena/Arena.h"
#include "screens/activities/contest/Cross.h"
#include "screens/activities/star/Fulong.h"
#include "screens/battle/replay/Battle.h"
#include "screens/city/missions/MissionList.h"
#include "screens/city/worldmap/WorldMapLayer.h"
#include "screens/shop/eggs/SmashEggsLayer.h"
#include "screens/shop/events/DailyActivity.h"
#include "screens/shop/peach/Peach.h"
#include "screens/social/DailyAnnouncementLayer.h"

namespace support {
namespace {

using namespace std::chrono;

/// Two minutes before the peaches; an hour and a half later the tourney takes bets.
constexpr sys_seconds kBeforeTen = sys_days(2024y / June / 3) + 9h + 58min;
/// While the tourney takes bets.
constexpr sys_seconds kTourneyBets = sys_days(2024y / June / 3) + 11h + 5min;
constexpr int kReedmere = 4, kHighfell = 10005;
constexpr float kLongerThanTheReplyTime = duration<float>(game::ServerConnection::kReplyTimeout).count() + 1;
/// Past the three minutes after which an untouched player is seated.
constexpr float kLongerThanASitsWait = 185;

struct WaitsJourney : Journey {
    static Finder dailyEvents() { return picture("main_function_daily_activity.png"); }
    static Finder contestGo() {
        return node<MenuItem>(
                   [](const MenuItem& item) { return item.tag() == static_cast<int>(DailyEvent::CrossServer); })
            .in(node<DailyActivity>());
    }
    static Finder sitCancel() { return caption("Cmn_CANCEL"_key).in(node<SitDialog>()); }

    /// The game's clock goes on by whole seconds at a time, as on a device left alone.
    void leaveAlone(seconds length) {
        constexpr auto kLeap = 5s;
        for (auto left = length; left > 0s; left -= kLeap) {
            clock.advance(kLeap - kFrame);
            step();
        }
    }
    /// Whether a word about a missing reply was shown since the last wait for a toast.
    bool toldOfAFault() const {
        return std::ranges::any_of(toasts, [](const std::string& words) {
            return words.find(text("warningUnknow"_key)) != std::string::npos;
        });
    }
    void goToTheContest() {
        tap(dailyEvents());
        waitFor<DailyActivity>();
        tap(contestGo());
        waitGone(node<DailyActivity>());
    }
};

/// A long rest over the day's notice, and then another that begins while the daily events are being read: each is seen
/// above what it covers, and once it is cancelled the contest's Go opens the contest.
TEST_F(WaitsJourney, ARestIsSeenAboveWhatItCoversAndOnceCancelledTheTapsGoOn) {
    showsDailyNotice = true;
    server.setServerTime(kBeforeTen);
    logIn("veteran");
    waitFor<DailyAnnouncementLayer>();
    leaveAlone(90min);
    EXPECT_TRUE(isSeen(sitCancel()));
    screenshot("rest-over-notice");
    tap(sitCancel());
    waitGone(node<SitDialog>());
    tap(picture("main_close_0_normal.png").in(node<DailyAnnouncementLayer>()));
    waitGone(node<DailyAnnouncementLayer>());

    tap(dailyEvents());
    waitFor<DailyActivity>();
    run(kLongerThanASitsWait);
    waitFor<SitDialog>();
    EXPECT_TRUE(isSeen(sitCancel())) << "the rest takes every tap, so it must not lie under the panel";
    screenshot("rest-over-daily-events");
    tap(sitCancel());
    waitGone(node<SitDialog>());
    tap(contestGo());
    waitFor<Cross>();
}

/// An entry that no reply answers, and one whose reply opens nothing, each end with a word, and the next Go is heard.
TEST_F(WaitsJourney, AnEntryThatNothingAnswersEndsWithAWordAndTheNextGoIsHeard) {
    using protocol::EnterChallengeRequest;
    server.setServerTime(kTourneyBets);
    logIn("veteran");
    const std::function<void()> faults[] = {
        [&] { server.ignoreNext(EnterChallengeRequest::kId); },
        [&] { server.refuseNext(EnterChallengeRequest::kId, protocol::kSuccess); },
    };
    for (const auto& fault : faults) {
        fault();
        goToTheContest();
        waitForToast("warningUnknow"_key);
        EXPECT_FALSE(battleController().requestLock);
        EXPECT_FALSE(sees(node<Cross>()));
    }
    screenshot("contest-entry-unanswered");
    goToTheContest();
    waitFor<Cross>();
}

/// A change of city that the server never answers ends with a word, and the world map answers the next tap: a city
/// goes on to it, the back button closes the map.
TEST_F(WaitsJourney, ATravelThatNothingAnswersEndsWithAWordAndTheWorldMapAnswersAgain) {
    using protocol::ChangeCityRequest;
    const auto highfell = picture(format("map_world_city_%d.png", kHighfell));
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::WorldMap));
    waitFor<WorldMapLayer>();
    server.ignoreNext(ChangeCityRequest::kId);
    tap(highfell);
    waitForToast("warningUnknow"_key);
    screenshot("world-map-travel-unanswered");
    EXPECT_EQ(server.player("veteran").place.city, kReedmere);

    tap(highfell);
    waitGone(node<WorldMapLayer>());
    waitForCity();
    EXPECT_EQ(battleController().currentSceneId, kHighfell);

    // Locked, the map cannot be closed either, until the wait ends.
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::WorldMap));
    waitFor<WorldMapLayer>();
    server.ignoreNext(ChangeCityRequest::kId);
    tap(picture(format("map_world_city_%d.png", kReedmere)));
    waitForToast("warningUnknow"_key);
    tap(picture("main_back_0.png").in(node<WorldMapLayer>()));
    waitGone(node<WorldMapLayer>());
}

/// Each press of the arena that nothing answers ends with a word, and the same button is heard again. A press that is
/// answered says nothing of the kind, even long after.
TEST_F(WaitsJourney, AnArenaPressThatNothingAnswersEndsWithAWordAndIsHeardAgain) {
    using game::Arena;
    const auto inArena = [](Finder finder) { return finder.in(node<Arena>()); };
    const auto card = [] {
        return node<MenuItem>().holding(caption(battleController().arena.opponents[0].name)).in(node<Arena>());
    };
    const auto waitForOpponents = [&] {
        waitUntil([] { return !battleController().arena.opponents[0].name.empty(); }, "the opponents");
        waitFor(card());
    };
    struct Press {
        protocol::MessageId request;
        Finder button, answer;
    };
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::Arena));
    waitForOpponents();
    const Press presses[] = {
        {protocol::ArenaGetAwardRequest::kId, caption("battleArenaGetAward"_key),
         captionWith(text("battleArenaNextTime"_key) + "72:0")},
        {protocol::RankRequest::kId, inArena(picture("main_rank.png")), picture("ui_function_arena_toptitle.png")},
    };
    for (const Press& press : presses) {
        server.ignoreNext(press.request);
        tap(press.button);
        waitForToast("warningUnknow"_key);
        tap(press.button);
        waitFor(press.answer);
        run(kLongerThanTheReplyTime);
        EXPECT_FALSE(toldOfAFault()) << "the answer ends the wait";
    }
    screenshot("arena-rank-after-unanswered");
    tap(inArena(picture("main_close_0_normal.png")));

    server.ignoreNext(protocol::ArenaBattleRequest::kId);
    tap(card());
    waitForToast("warningUnknow"_key);
    tap(card());
    waitFor<Battle>();
    tap(picture("ui_battle_skip.png"));
    waitGone(node<Battle>());

    // The result's OK asks for the arena afresh, and a refusal gives the OK back at once, with its own word.
    server.refuseNext(protocol::ArenaEnterRequest::kId, protocol::ArenaEnterReply::kLevelTooLow);
    tap(inArena(caption("Cmn_OK"_key)));
    waitForToast("commonMessageLevelIsNotEnough"_key);
    tap(inArena(caption("Cmn_OK"_key)));
    waitForOpponents();
    run(kLongerThanTheReplyTime);
    EXPECT_FALSE(toldOfAFault()) << "the fresh opponents end the wait";
}

/// A refused revival gives the star challenge's buttons back at once, with its own word; the rank board and a floor
/// that nothing answers end with a word, and are heard again. A press that is answered says nothing of the kind.
TEST_F(WaitsJourney, AStarChallengePressThatIsRefusedOrNotAnsweredGivesTheButtonsBack) {
    using namespace protocol;
    using game::Fulong;
    const auto inTower = [](Finder finder) { return finder.in(node<Fulong>()); };
    const auto hardBox = [] { return picture("ui_function_fulongsi_levelbox.png").nearest(Vec2(600, 190)); };
    server.editPlayer("veteran", [](devserver::Player& player) { player.starClimb.beaten = true; });
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::StarChallenge));
    waitFor(caption("battleResetDesc"_key));
    // The server counts less gold than the screen was told of.
    const uint32_t gold = server.player("veteran").gold;
    server.editPlayer("veteran", [](devserver::Player& player) { player.gold = 0; });
    tap(inTower(caption("battleRevive"_key)));
    waitForToast("Cmn_NotEnough_Gold"_key);
    server.editPlayer("veteran", [gold](devserver::Player& player) { player.gold = gold; });
    tap(inTower(caption("battleRevive"_key)));
    waitForToast("battleReviveResult"_key);
    waitFor(hardBox());

    server.ignoreNext(RankRequest::kId);
    tap(inTower(picture("main_rank.png")));
    waitForToast("warningUnknow"_key);
    tap(inTower(picture("main_rank.png")));
    waitFor(picture("gamemap/battle/ui_function_rank_sp.png"));
    run(kLongerThanTheReplyTime);
    EXPECT_FALSE(toldOfAFault()) << "the board ends the wait";
    tap(picture("main_close_0_normal.png").in(node<Fulong>()));

    server.ignoreNext(FulongChooseDifficultyRequest::kId);
    tap(hardBox());
    waitForToast("warningUnknow"_key);
    screenshot("star-floor-unanswered");
    tap(hardBox());
    waitFor<Battle>();
}

/// A new hero's name, or calling, that the server never answers ends with the word of a lost connection, which leads
/// back to the start, instead of a create button that no longer does anything.
TEST_F(WaitsJourney, ANewHeroThatNothingAnswersEndsWithAWordAndLeadsBackToTheStart) {
    for (const protocol::MessageId request : {protocol::CreateNickNameRequest::kId, protocol::SetOccRequest::kId}) {
        logIn("stranger");
        for (int story = 0; story < 4; ++story) {
            waitFor<Story>(kBattlePatience);
            readStory(*this);
        }
        tap(picture("ui_loading_selectrole_school6_button.png"));
        server.ignoreNext(request);
        tap(picture("ui_loading_selectrole_createbutton_normal.png"));
        waitFor(caption("commonMessageReconnectCommonServer"_key));
        screenshot("new-hero-unanswered");
        tap(caption("Cmn_OK"_key));
        waitFor(startButton());
    }
}

/// An accept that nothing answers ends with a word, after which the tracker leads to the NPC again and the accept is
/// heard.
TEST_F(WaitsJourney, AnAcceptThatNothingAnswersEndsWithAWordAndTheNextIsHeard) {
    constexpr int kFirstMission = 120621;
    logIn("newcomer");
    waitFor(picture("main_mission_symbol_accept.png"));
    server.ignoreNext(protocol::MissionAcceptRequest::kId);
    tap(tracker());
    acceptMission(*this, "A New Morning");
    waitForToast("warningUnknow"_key);
    tap(tracker());
    acceptMission(*this, "A New Morning");
    waitUntil([&] { return server.player("newcomer").hasMission(kFirstMission); }, "the mission accepted");
    run(kLongerThanTheReplyTime);
    EXPECT_FALSE(toldOfAFault()) << "the reply ends the wait";
}

/// A give-up in the quest log that is refused, or that nothing answers, gives the page's buttons back with a word.
TEST_F(WaitsJourney, AGiveUpThatIsRefusedOrNotAnsweredGivesThePageBack) {
    constexpr int kNightPost = 120701;
    server.editPlayer("veteran",
                      [](devserver::Player& player) { player.missions.push_back({.missionId = kNightPost}); });
    logIn("veteran");
    switchBaseBar(*this);
    tap(hudIcon(FunctionId::QuestLog));
    const auto giveUp = caption("missionCancel"_key).in(node<MissionList>());
    const std::pair<std::function<void()>, TextKey> faults[] = {
        {[&] { server.refuseNext(protocol::MissionAcceptRequest::kId, 0); }, "missionAcceptFail"_key},
        {[&] { server.ignoreNext(protocol::MissionAcceptRequest::kId); }, "warningUnknow"_key},
    };
    const size_t accepted = server.player("veteran").missions.size();
    for (const auto& [fault, word] : faults) {
        fault();
        tap(giveUp);
        waitForToast(word);
        EXPECT_EQ(server.player("veteran").missions.size(), accepted);
    }
    screenshot("quest-log-give-up-unanswered");
    tap(giveUp);
    waitUntil([&] { return !server.player("veteran").hasMission(kNightPost); }, "the mission given up");
}

/// A stage battle that nothing answers ends with a word, and the next tap on the enemy fights.
TEST_F(WaitsJourney, AStageBattleThatNothingAnswersEndsWithAWordAndTheNextTapFights) {
    logIn("veteran");
    openChapterMap(*this);
    enterDungeon(*this, kHeroMapId);
    server.ignoreNext(protocol::StageBattleRequest::kId);
    tap(enemy(1));
    waitForToast("warningUnknow"_key);
    screenshot("stage-battle-unanswered");
    tap(enemy(1));
    waitFor<Battle>();
}

/// A dungeon's entry that a battle server never answers, or that the instance refuses, ends with a word and leaves the
/// chapter map open for the next try.
TEST_F(WaitsJourney, ADungeonEntryThatNothingAnswersOrIsRefusedLeavesTheChapterMapOpen) {
    using namespace protocol;
    const std::pair<std::function<void()>, TextKey> faults[] = {
        {[&] { server.ignoreNext(LobbyCreateRoomRequest::kId); }, "ConnectServerFailed"_key},
        {[&] { server.ignoreNext(InstanceEnterRequest::kId); }, "ConnectServerFailed"_key},
        {[&] { server.ignoreNext(InstanceEnterRoomRequest::kId); }, "ConnectServerFailed"_key},
        {[&] { server.refuseNext(InstanceEnterRequest::kId, 0); }, "warningUnknow"_key},
    };
    logIn("veteran");
    openChapterMap(*this);
    bool pictured = false;
    for (const auto& [fault, word] : faults) {
        fault();
        tap(dungeon(1));
        waitForToast(word);
        EXPECT_FALSE(sees(node<BattleMap>()));
        if (word == "ConnectServerFailed"_key && !std::exchange(pictured, true))
            screenshot("dungeon-entry-unanswered");
    }
    enterDungeon(*this, 1);
}

/// A smashed egg that nothing answers ends with a word, gives the gold back and lets the next round start.
TEST_F(WaitsJourney, ASmashThatNothingAnswersEndsWithAWordAndTheNextRoundStarts) {
    using game::SmashEggsLayer;
    logIn("veteran");
    tap(hudIcon(FunctionId::SmashEggs));
    SmashEggsLayer& eggs = waitFor<SmashEggsLayer>();
    run(0.5f);
    const uint32_t gold = playerState().getGold();
    const auto startPicking = [&] {
        tap(node(eggs.button(SmashEggsLayer::kStart)));
        waitUntil([&] { return eggs.state() == SmashEggsLayer::State::Picking; }, "the hopping eggs");
        run(0.3f);
    };
    startPicking();
    server.ignoreNext(protocol::LuckyDrawRequest::kId);
    tap(node(eggs.egg(2)));
    waitForToast("warningUnknow"_key);
    EXPECT_EQ(eggs.state(), SmashEggsLayer::State::Idle);
    EXPECT_EQ(playerState().getGold(), gold) << "the server took nothing";

    startPicking();
    tap(node(eggs.egg(2)));
    waitUntil([&] { return eggs.prize(2).id != game::kNoId; }, "the prize");
}

/// A peach game whose start nothing answers ends with a word, and the start is heard again.
TEST_F(WaitsJourney, APeachGameThatNothingStartsEndsWithAWordAndTheStartIsHeardAgain) {
    server.setServerTime(sys_days(2024y / June / 3) + 10h + 5min);
    logIn("veteran");
    tap(hudIcon(FunctionId::Peach));
    game::Peach& garden = waitFor<game::Peach>();
    run(0.5f);
    server.ignoreNext(protocol::PeachMainRequest::kId);
    tap(node(garden.startButton()));
    waitForToast("warningUnknow"_key);
    EXPECT_FALSE(garden.isGameRunning());
    tap(node(garden.startButton()));
    waitUntil([&] { return garden.isGameRunning(); }, "the game");
}

} // namespace
} // namespace support
