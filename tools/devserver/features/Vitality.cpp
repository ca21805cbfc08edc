// Vitality: points for the day's tasks, and an award for each tier of points, once a day.
#include "data/rules/DailyRewardRules.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/RewardMessages.h"

namespace devserver {
namespace {

using namespace game::DailyRewardRules;

constexpr int32_t kFailed = 0, kTooFewPoints = 2, kVipTooLow = 3, kBagFull = 4;

/// The tasks that the other features keep count of; the rest stay at 0.
enum Task { kBuyVim = 0, kOnlineGifts = 1, kSlayMapHeroes = 2 };

std::array<uint32_t, 20> taskCounts(const Realm& realm, const Player& player) {
    std::array<uint32_t, 20> counts{};
    // Counts of an earlier day are not today's.
    if (player.today.date != toWire(realm.now()).date)
        return counts;
    counts[kBuyVim] = player.today.vimPurchases;
    counts[kOnlineGifts] = player.today.onlineAwards;
    counts[kSlayMapHeroes] = static_cast<uint32_t>(player.today.heroesSlain.size());
    const LogonGifts& gifts = player.logonGifts;
    const auto today = floor<std::chrono::days>(realm.now()).time_since_epoch().count();
    counts[kLogonGiftTask] = gifts.lastDay == today && gifts.days > 0 && (gifts.receivedBits >> (gifts.days - 1) & 1);
    return counts;
}

VitalityInfoNotice vitalityOf(const Realm& realm, const Player& player) {
    VitalityInfoNotice notice{.taskCounts = taskCounts(realm, player)};
    for (size_t i = 0; i < kVitalityTasks.size(); ++i)
        notice.points += std::min(notice.taskCounts[i], kVitalityTasks[i].target) * kVitalityTasks[i].points;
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

void tell(Session& session) {
    const VitalityInfoNotice notice = vitalityOf(session.realm, session.player());
    auto& last = session.realm.state<Told>().last;
    if (const auto told = last.find(session.player().dbId); told != last.end() && sameNumbers(told->second, notice))
        return;
    last[session.player().dbId] = notice;
    session.send(notice);
}

void claim(Session& session, const VitalityAwardRequest& request) {
    Player& player = session.player();
    const int tier = request.tier < kVitalityTiers ? static_cast<int>(request.tier) : -1;
    const VitalityInfoNotice vitality = vitalityOf(session.realm, player);
    if (tier < 0 || (vitality.awardedBits >> tier & 1))
        return session.send(VitalityAwardReply{kFailed});
    if (vitality.points < tierPoints(tier))
        return session.send(VitalityAwardReply{kTooFewPoints});
    if (vipLevelAt(player, toWire(session.realm.now())) < tierVipLevel(tier))
        return session.send(VitalityAwardReply{kVipTooLow});
    std::vector<Grid> bag = player.bag;
    if (!addItems(session.realm.world, bag, {tierItem(tier), kTierPieces}))
        return session.send(VitalityAwardReply{kBagFull});
    player.today.vitalityAwards = vitality.awardedBits | 1u << tier;
    player.money += tierMoney(tier);
    session.send(VitalityAwardReply{kSuccess, player.today.vitalityAwards});
    changeBag(session, std::move(bag));
    sendTotals(session);
    session.send(HortationCueNotice{{.money = tierMoney(tier),
                                     .itemIds = {tierItem(tier), kNoItem, kNoItem, kNoItem, kNoItem},
                                     .itemCounts = {kTierPieces}}});
    tell(session);
}

const Feature kFeature("vitality", [](Realm& realm) {
    realm.on(Service::Community, claim, [](Session& session, const VitalityAwardRequest&, int32_t result) {
        session.send(VitalityAwardReply{result});
    });
    // After the logon gift's feature, by name, so that the day is counted.
    realm.onLogon.push_back([](Session& session) {
        session.realm.state<Told>().last.erase(session.player().dbId);
        tell(session);
    });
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
