/*
 * Plays the veteran through the logon gift, the daily vitality tasks with their tiers, and the
 * gift codes, and compares what the server sends with the player that it keeps. Time is set to a
 * known morning or stepped by hand where days matter, since the counts belong to a day and the
 * next day clears them. Within a test the order of the requests counts: a tier needs its points
 * first, and a second claim is refused only because the first was granted. Gift codes go in by
 * HTTP, while their outcome arrives on the player's game connection.
 */
#include "Adventurer.h"
#include "data/rules/DailyRewardRules.h"
#include "devserver/core/Realm.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/community/ArenaMessages.h"
#include "protocol/community/BagMessages.h"
#include "protocol/community/EventMessages.h"
#include "protocol/community/GrowthMessages.h"
#include "protocol/community/RewardMessages.h"
#include "protocol/community/StageMessages.h"
#include "protocol/community/StarChallengeMessages.h"
#include "protocol/community/WorkshopMessages.h"
#include "protocol/community/WorldBossMessages.h"

#include <httplib.h>

namespace devserver {
namespace {

// The date comes from the realm's own clock in the form that the messages use, so a record stamped
// with it belongs to the server's present day. The callback hands it out through the captured
// variable.
uint32_t today(const DevServer& server) {
    uint32_t date = 0;
    server.withRealm([&](Realm& realm) { date = toWire(realm.now()).date; });
    return date;
}

TEST_F(StandIn, TheLogonGiftIsTodaysOnceAndItsDaysCountOnInARowOrStartAfresh) {
    // In the morning, so that an hour later is the same day.
    server.setServerTime(std::chrono::sys_days(std::chrono::year(2024) / 6 / 3) + 8h);
    Bot first(server);
    EXPECT_EQ(first.logOn("veteran").last<UpdateLogonDataNotice>().bonus.logonCount, 1u);
    const uint32_t money = server.player("veteran").money;
    // The order matters. The two refused days come first and must leave the gift unclaimed; then
    // the day that is due is granted, and the same claim again finds it taken.
    const std::pair<uint32_t, int32_t> claims[] = {{1, -4}, {5, -3}, {0, kSuccess}, {0, -5}};
    for (const auto& [day, result] : claims)
        EXPECT_EQ(first.send(LogonHortationRequest{day}).last<UpdateLogonDataNotice>().result, result) << day;
    // One grant of 20,000 for four claims, so the refused ones paid nothing.
    EXPECT_EQ(server.player("veteran").money, money + 20000);
    EXPECT_EQ(first.last<HortationCueNotice>().reward.money, 20000u);
    // Off before the clock moves, so that the logons below are made by new connections.
    first.hangUp();

    // The waits add up from 8:00 on the 3rd. A day later is the 4th, the second day in a row; an
    // hour more is still the 4th and counts nothing; 48 hours more is the 6th, and as the 5th was
    // missed the count returns to 1 and the received gift is cleared.
    const std::pair<std::chrono::hours, SCommunityLogonBonusInfo> logons[] = {
        {24h, {.logonCount = 2, .receivedBits = 1}},
        {1h, {.logonCount = 2, .receivedBits = 1}},
        {48h, {.logonCount = 1, .receivedBits = 0}},
    };
    for (const auto& [wait, expected] : logons) {
        clock.advance(wait);
        Bot bot(server);
        const SCommunityLogonBonusInfo bonus = bot.logOn("veteran").last<UpdateLogonDataNotice>().bonus;
        EXPECT_EQ(std::pair(bonus.logonCount, bonus.receivedBits),
                  std::pair(expected.logonCount, expected.receivedBits));
    }
}

TEST_F(StandIn, VitalityCountsTheDaysTasksAndATierIsGrantedOnceWhenItsPointsAreThere) {
    // Replaces the whole record of the day, so the three purchases are the only thing that can
    // give points at the logon.
    server.editPlayer("veteran",
                      [date = today(server)](Player& player) { player.today = {.date = date, .vimPurchases = 3}; });
    Bot bot(server);
    EXPECT_EQ(bot.logOn("veteran").last<VitalityInfoNotice>().points, 30u);
    // The first tier asks for more than these 30 points.
    EXPECT_EQ(bot.send(VitalityAwardRequest{0}).last<VitalityAwardReply>().result, 2);

    // The logon gift is a task of its own, and the change is told unasked.
    bot.send(LogonHortationRequest{0});
    const VitalityInfoNotice vitality = bot.last<VitalityInfoNotice>();
    // The logon gift adds 20 to the 30, and that is enough for the first tier.
    EXPECT_EQ(vitality.points, 50u);
    EXPECT_EQ(vitality.taskCounts[3], 1u);

    const uint32_t money = server.player("veteran").money;
    const VitalityAwardReply granted = bot.send(VitalityAwardRequest{0}).last<VitalityAwardReply>();
    // The bits are counted from the lowest, so the first tier, number 0, gives 1.
    EXPECT_EQ(std::pair(granted.result, granted.awardedBits), std::pair(kSuccess, 1u));
    EXPECT_EQ(server.player("veteran").money, money + 50000);
    EXPECT_EQ(bot.last<VitalityInfoNotice>().awardedBits, 1u);
    // Besides the money, the tier puts something into the bag.
    EXPECT_THAT(bot.take<BagGridNotice>(), Not(IsEmpty()));
    // The tier just granted and the number 20 are both answered with 0, which is a refusal here.
    for (const uint32_t tier : {0u, 20u})
        EXPECT_EQ(bot.send(VitalityAwardRequest{tier}).last<VitalityAwardReply>().result, 0) << tier;
}

/// The acts that the vitality tasks count, each done once as the client asks for it.
struct Act {
    // Printed when the counts differ, to tell which act went wrong.
    const char* what;
    std::vector<game::DailyRewardRules::VitalityTaskId> tasks; ///< That it counts for.
    // Run later by the loop, not when the table is built, so it may use what an earlier act has
    // found out.
    std::function<void()> act;
};

TEST_F(StandIn, EachVitalityTaskCountsItsActAndTheNextDayStartsThemAllAfresh) {
    using namespace game::DailyRewardRules;
    // The peach garden is open from 10:00, the world boss from 14:00.
    const auto day = std::chrono::sys_days(std::chrono::year(2024) / 6 / 3);
    server.setServerTime(day + 10h);
    // Room in the bag for what the acts bring.
    server.editPlayer("veteran", [](Player& player) { std::fill(player.bag.begin() + 12, player.bag.end(), Grid{}); });
    constexpr int kChapter = 4, kWornWeapon = 12, kMightPill = 0;
    constexpr int32_t kSlimePool = 400101, kOldTusker = 410001;
    Adventurer veteran(server, "veteran");
    const int32_t id = veteran.player().dbId;
    int32_t bossCity = 0;
    server.withRealm([&](Realm& realm) { bossCity = realm.world.boss.city; });
    // The arena and the chat are services with connections of their own. The counts they cause
    // still reach the veteran's game connection.
    Bot arena(server, Service::Arena), chat(server, Service::Chat);
    int32_t rival = 0;
    std::array<uint32_t, 20> told = veteran.last<VitalityInfoNotice>().taskCounts;
    // Takes the notices that have come and returns the newest counts, or the last known ones when
    // none came. A refused act is therefore compared with unchanged counts, and an act that should
    // count but tells nothing fails.
    const auto latest = [&] {
        if (const auto notices = veteran.take<VitalityInfoNotice>(); !notices.empty())
            told = notices.back().taskCounts;
        return told;
    };

    // The acts run from top to bottom on one player and one clock. The refused arena fight needs
    // the rival found by the fight before it, and the second egg needs the first.
    const Act acts[] = {
        {"buy vim", {kBuyVimTask}, [&] { veteran.send(ItemTradeRequest{TradeOp::BuyVim}); }},
        {"online gift",
         {kOnlineGiftsTask},
         [&] {
             clock.advance(1min);
             veteran.send(OnlineAwardRequest{});
         }},
        {"logon gift", {kLogonGiftTask}, [&] { veteran.send(LogonHortationRequest{0}); }},
        {"map hero",
         {kMapHeroesTask, kStageBattlesTask},
         [&] {
             // A battle on the hero map counts for two tasks, the heroes and the stage battles.
             veteran.enterMap(kChapter, LobbyCreateRoomRequest::kHeroMap);
             veteran.fight(kOldTusker);
         }},
        {"stage battle",
         {kStageBattlesTask},
         [&] {
             veteran.enterMap(kChapter, 1);
             veteran.fight(kSlimePool);
         }},
        {"sweep run",
         {kStageBattlesTask},
         [&] {
             veteran.send(SweepBeginRequest{{kChapter, 1, 1, 1}});
             // The run is counted when its time has passed, and no request follows to ask for it.
             clock.advance(5s);
         }},
        {"arena fight",
         {kArenaFightsTask},
         [&] {
             veteran.send(ArenaEnterRequest{});
             rival = arena.send(ArenaFirstOpponentsRequest{id, "Aldric"}).take<ArenaOpponentReply>().at(0).opponent.id;
             veteran.send(ArenaBattleRequest{rival});
         }},
        {"arena fight refused while cooling down", {}, [&] { veteran.send(ArenaBattleRequest{rival}); }},
        {"temple floor", {kStarFloorsTask}, [&] { veteran.send(FulongChooseDifficultyRequest{0}); }},
        {"tree shake", {kTreeShakesTask}, [&] { veteran.send(MoneyTreeRequest{MoneyTreeOp::Shake}); }},
        {"worship for money", {kWorshipTask}, [&] { veteran.send(AlchemyRequest{}); }},
        {"egg", {kEggsTask}, [&] { veteran.send(LuckyDrawRequest{0}); }},
        {"egg beyond the target of one", {}, [&] { veteran.send(LuckyDrawRequest{1}); }},
        {"silver dig", {kTreasureDigsTask}, [&] { veteran.send(TreasureHuntRequest{Shovel::Silver}); }},
        {"gold dig", {kTreasureDigsTask}, [&] { veteran.send(TreasureHuntRequest{Shovel::Gold}); }},
        {"strengthen",
         {kStrengthenTask},
         [&] {
             veteran.send(EquipStrengthenRequest{0, EquipStrengthenRequest::kWorn, kWornWeapon});
         }},
        {"training",
         {kTrainingTask},
         [&] {
             veteran.send(TrainAttributeRequest{0, false, 0});
         }},
        {"world chat",
         {kWorldChatTask},
         [&] {
             chat.joinChat("veteran").send(ChannelChatRequest{id, ChatChannel::World, "Who comes along?"});
         }},
        {"peach game",
         {kPeachGamesTask},
         [&] { veteran.send(PeachMainRequest{PeachOp::Enter}).send(PeachMainRequest{PeachOp::Start}); }},
        {"brew",
         {kBrewTask},
         [&] {
             veteran.send(ItemBrewRequest{0, kMightPill, 1, 1});
         }},
        {"world boss",
         {kWorldBossTask},
         [&] {
             // The clock jumps from the morning to the hour of the boss, and the server is given
             // the chance to act on it before the battle is asked for.
             server.setServerTime(day + 14h);
             server.settle();
             // Put there by hand, as the boss is fought in its own city.
             server.editPlayer("veteran", [&](Player& player) { player.place.city = bossCity; });
             veteran.send(WorldBossBattleRequest{});
         }},
    };
    std::array<uint32_t, 20> expected{};
    // The counts told at entry must be zero, or the sums below would start wrong.
    ASSERT_EQ(latest(), expected);
    for (const Act& act : acts) {
        act.act();
        // The counts add up over the whole list: the map hero brings the stage battles to 1, the
        // stage battle to 2 and the sweep to 3.
        for (const auto task : act.tasks)
            ++expected[task];
        // All twenty counts are compared, so an act that also moves another task's count fails
        // here.
        EXPECT_EQ(latest(), expected) << act.what;
    }
    EXPECT_EQ(server.player("veteran").today.eggsSmashed, 2u) << "kept, though shown at the target";

    clock.advance(24h);
    // The new day must be told unasked. Without a notice the old counts would be returned, and the
    // check would fail.
    EXPECT_EQ(latest(), (std::array<uint32_t, 20>{}));
}

TEST_F(StandIn, AGiftCodeIsGrantedOnceToAPlayerWhoIsOnAndTheGameServerTellsEveryOutcome) {
    Bot bot(server);
    bot.logOn("veteran");
    const Player player = server.player("veteran");
    const auto redeem = [&](const std::string& code, const std::string& serverCode = "201001") {
        const auto reply = httplib::Client(kHost, server.ports().http)
                               .Post("/activation/" + code + "/" + std::to_string(player.dbId) + "/ro5q/" + serverCode,
                                     "870293", "application/text");
        // No answer at all becomes 0, which matches none of the expected statuses.
        return reply ? reply->status : 0;
    };
    // The first code is sent twice, and its second use is refused. The encoded slash in the last
    // one belongs to the code; a bare slash further down makes another part of the path and is a
    // bad request.
    const std::pair<std::string, int32_t> codes[] = {{"TARNVALE01", kSuccess}, {"TARNVALE01", 3}, {"TARNVALE02", 5},
                                                     {"WINTER2025", 6},        {"NOSUCHCODE", 2}, {"VALE%2F2026A", 1}};
    for (const auto& [code, result] : codes) {
        // The request itself is answered with 200 even for a refused code. The refusal is told in
        // the game alone.
        EXPECT_EQ(redeem(code), 200) << code;
        EXPECT_EQ(bot.last<ActivationNotice>().result, result) << code;
    }
    // The sum over all six requests, compared with the player as he was before the first.
    EXPECT_EQ(server.player("veteran").money, player.money + 20000);
    EXPECT_EQ(server.player("veteran").gold, player.gold + 20);
    EXPECT_EQ(redeem("TARNVALE01", "2020001"), 400);
    EXPECT_EQ(redeem("TARNVALE01/extra"), 400);
    bot.hangUp();
    // The same code was answered with 200 while the player was on.
    EXPECT_EQ(redeem("VALE%2F2026A"), 404);
}

} // namespace
} // namespace devserver
