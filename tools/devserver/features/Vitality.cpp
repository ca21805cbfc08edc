// Vitality: points for the day's tasks, and an award for each tier of points, once a day.
#include "data/rules/DailyRewardRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/RewardMessages.h"

namespace devserver {
namespace {

using namespace game::DailyRewardRules;

constexpr int32_t kFailed = 0, kTooFewPoints = 2, kVipTooLow = 3, kBagFull = 4;

// The gift counts only if the last logon day is today, in whole days since the epoch, and its bit
// is set. Each day of the run has one bit: with days at 3, bit 2 is tested. The days > 0 test has
// to come before the shift, since a shift by -1 is undefined.
bool tookTodaysLogonGift(const Realm& realm, const LogonGifts& gifts) {
    const auto today = floor<std::chrono::days>(realm.now()).time_since_epoch().count();
    return gifts.lastDay == today && gifts.days > 0 && (gifts.receivedBits >> (gifts.days - 1) & 1);
}

/// The peach garden keeps its own day.
uint32_t peachGamesToday(const Realm& realm, const PeachDay& peach) {
    return peach.date == toWire(realm.now()).date ? static_cast<uint32_t>(peach.games) : 0;
}

// Starts from zeros, so a task that is not filled in below stays at 0.
std::array<uint32_t, 20> taskCounts(const Realm& realm, const Player& player) {
    std::array<uint32_t, 20> counts{};
    // Counts of an earlier day are not today's.
    if (player.today.date != toWire(realm.now()).date)
        return counts;
    const DailyCounts& today = player.today;
    counts[kBuyVimTask] = today.vimPurchases;
    counts[kOnlineGiftsTask] = today.onlineAwards;
    counts[kMapHeroesTask] = static_cast<uint32_t>(today.heroesSlain.size());
    // A yes or no, stored as 1 or 0.
    counts[kLogonGiftTask] = tookTodaysLogonGift(realm, player.logonGifts);
    counts[kStageBattlesTask] = today.stageBattles;
    counts[kArenaFightsTask] = today.arenaFights;
    counts[kStarFloorsTask] = today.starFloorsFought;
    counts[kTreeShakesTask] = today.treeShakes;
    counts[kWorshipTask] = today.worships;
    counts[kEggsTask] = today.eggsSmashed;
    counts[kTreasureDigsTask] = today.silverDigs + today.goldDigs;
    counts[kStrengthenTask] = today.strengthenings;
    counts[kTrainingTask] = today.trainings;
    counts[kWorldChatTask] = today.worldLines;
    counts[kWorldBossTask] = today.bossFights;
    counts[kPeachGamesTask] = peachGamesToday(realm, player.peach);
    counts[kBrewTask] = today.brews;
    return counts;
}

// Worked out afresh from the player on each call and stored nowhere. Both tell and claim use it,
// so a claim is judged by the same points the client is shown.
VitalityInfoNotice vitalityOf(const Realm& realm, const Player& player) {
    VitalityInfoNotice notice{.taskCounts = taskCounts(realm, player)};
    // A task done more often than its target shows as done, since the window adds up the points of what it shows.
    for (size_t i = 0; i < kVitalityTasks.size(); ++i) {
        // The cap must come before the points are added. With a target of 5 worth 2 points each, 8
        // done count as 5 and give 10 points, not 16.
        notice.taskCounts[i] = std::min(notice.taskCounts[i], kVitalityTasks[i].target);
        notice.points += notice.taskCounts[i] * kVitalityTasks[i].points;
    }
    // Award bits of an earlier day are left out, so they cannot block today's tiers.
    if (player.today.date == toWire(realm.now()).date)
        notice.awardedBits = player.today.vitalityAwards;
    return notice;
}

/// What each client was told last, by player id.
struct Told {
    std::map<int32_t, VitalityInfoNotice> last;
};

bool sameNumbers(const VitalityInfoNotice& a, const VitalityInfoNotice& b) {
    return a.awardedBits == b.awardedBits && a.points == b.points && a.taskCounts == b.taskCounts;
}

// Sends only when the numbers differ from those last sent to this player, which is why it can be
// called on every tick.
void tell(Session& session) {
    const VitalityInfoNotice notice = vitalityOf(session.realm, session.player());
    auto& last = session.realm.state<Told>().last;
    if (const auto told = last.find(session.player().dbId); told != last.end() && sameNumbers(told->second, notice))
        return;
    last[session.player().dbId] = notice;
    session.send(notice);
}

// All refusals come before the first change to the player, so a refused claim costs and gives
// nothing.
void claim(Session& session, const VitalityAwardRequest& request) {
    Player& player = session.player();
    // A tier out of range becomes -1 and is refused below before it can reach the shift or the
    // tier tables.
    const int tier = request.tier < kVitalityTiers ? static_cast<int>(request.tier) : -1;
    const VitalityInfoNotice vitality = vitalityOf(session.realm, player);
    if (tier < 0 || (vitality.awardedBits >> tier & 1))
        return session.send(VitalityAwardReply{kFailed});
    if (vitality.points < tierPoints(tier))
        return session.send(VitalityAwardReply{kTooFewPoints});
    if (vipLevelAt(player, toWire(session.realm.now())) < tierVipLevel(tier))
        return session.send(VitalityAwardReply{kVipTooLow});
    // The item is tried on a copy. If it does not fit, the copy is dropped and the player's bag
    // stays as it was.
    std::vector<Grid> bag = player.bag;
    if (!addItems(session.realm.world, bag, {tierItem(tier), kTierPieces}))
        return session.send(VitalityAwardReply{kBagFull});
    // The shift binds tighter than the or: bits 001 with tier 2 become 101.
    player.today.vitalityAwards = vitality.awardedBits | 1u << tier;
    player.money += tierMoney(tier);
    session.send(VitalityAwardReply{kSuccess, player.today.vitalityAwards});
    changeBag(session, std::move(bag));
    sendTotals(session);
    session.send(HortationCueNotice{{.money = tierMoney(tier),
                                     .itemIds = {tierItem(tier), kNoItem, kNoItem, kNoItem, kNoItem},
                                     .itemCounts = {kTierPieces}}});
    // The awarded bits have changed, so this sends at once without waiting for the next tick.
    tell(session);
}

const Feature kFeature("vitality", [](Realm& realm) {
    realm.on(Service::Community, claim, [](Session& session, const VitalityAwardRequest&, int32_t result) {
        session.send(VitalityAwardReply{result});
    });
    // After the logon gift's feature, by name, so that the day is counted.
    realm.onLogon.push_back([](Session& session) {
        // A client that has just logged on knows nothing, so the old entry must go or equal
        // numbers would not be sent.
        session.realm.state<Told>().last.erase(session.player().dbId);
        tell(session);
    });
    // Keeps the map from holding players who have left.
    realm.onLeave.push_back([](Session& session) { session.realm.state<Told>().last.erase(session.player().dbId); });
    // Again whenever a count changes.
    realm.onTick.push_back([](Realm& game) {
        for (Session* session : game.sessions(Service::Community))
            if (session->hasCharacter())
                tell(*session);
    });
});

} // namespace
} // namespace devserver
