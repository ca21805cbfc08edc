// The activities of the activity window: two of them, told at logon, with progress the server counts and rewards
// that it grants. One ends at midnight of the day of logon, and the client is told when it does; the next logon
// offers the next day's.
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/EventMessages.h"
#include "protocol/community/RewardMessages.h"

#include <map>
#include <set>

namespace devserver {
namespace {

using namespace std::chrono;
using protocol::PrizeType;
using protocol::SPrizeUnit;

constexpr int32_t kNotReached = 4, kTakenAlready = 6, kOver = 8, kCannotGrant = 0;
constexpr uint16_t kMuster = 1, kLevelRush = 2;
constexpr int kTargetBits = 24;
/// The muster's rewards, by their order: how many of the hero and the pets have reached which level.
struct Muster {
    int32_t level, heads;
};
// A reward's place in this array is its order in the targets, the prizes and the requests. The
// rows of musterPrizes must keep step with it.
constexpr std::array<Muster, 3> kMusterRewards{{{30, 2}, {40, 3}, {50, 5}}};
constexpr std::array<int32_t, 3> kLevelRushTargets{30, 50, 80};

/// Outlines and contents in GBK, as the server keeps them: the muster's name holds a letter beyond ASCII.
constexpr std::string_view kMusterName = "Moonlit F\xa8\xbate";

SPrizeUnit gold(int32_t count) {
    return {PrizeType::Gold, 0, count};
}
SPrizeUnit money(int32_t count) {
    return {PrizeType::Money, 0, count};
}
SPrizeUnit item(int32_t id, int32_t count) {
    return {PrizeType::Item, id, count};
}
SPrizeUnit pet(int32_t libId) {
    return {PrizeType::Pet, libId, 1};
}

// Goes through the actors in the table's order, so the answer depends on the pets held at the time
// of the call. It is kNoId once the player has them all.
int32_t firstPetNotOwned(const World& world, const Player& player) {
    for (const auto& [id, actor] : world.tables.actors)
        if (actor.IsPet() && std::ranges::find(player.pets, id, &Pet::libId) == player.pets.end())
            return id;
    return game::kNoId;
}

struct Offer {
    protocol::ActivityNotice outline;
    std::string content, tip;
};

/// What the player is offered, with dates from the day of `now`.
std::vector<Offer> offers(const World& world, const Player& player, Time now) {
    const auto today = floor<days>(now);
    std::vector<Offer> all;

    Offer muster{.content = "Your hero and each of your pets count towards a reward once they reach its level.",
                 .tip = "Rewards with items need room in the bag."};
    auto& first = muster.outline;
    first.id = kMuster;
    first.name = kMusterName;
    first.recommend = 1;
    // Counted from the day of `now`: on day 10 of a month the muster runs from day 8 at 0:00 to
    // day 13 at 23:00.
    first.beginTime = toWire(today - days(2));
    first.endTime = toWire(today + days(3) + 23h);
    first.conditionText = "Companions of level";
    first.targetMode = protocol::ActivityNotice::kSplitTargets;
    const std::array<std::array<SPrizeUnit, 4>, 3> musterPrizes{{
        {gold(20), item(681, 2)},
        {money(50000), item(10, 5)},
        {gold(100), pet(firstPetNotOwned(world, player))},
    }};
    for (size_t r = 0; r < kMusterRewards.size(); ++r) {
        // The level takes the bits from kTargetBits up and the heads those below: 30 and 2 give 30
        // << 24 | 2 = 503316482. Levels up to 127 fit a signed 32-bit target. standing() masks the
        // level off again.
        first.targets[r] = kMusterRewards[r].level << kTargetBits | kMusterRewards[r].heads;
        // The prizes lie in one flat array, four to a reward, so those of reward 2 start at index
        // 8. Units that a row leaves out are copied as value-initialised ones.
        std::ranges::copy(musterPrizes[r], first.prizes.begin() + static_cast<std::ptrdiff_t>(4 * r));
    }
    all.push_back(std::move(muster));

    Offer rush{.content = "Grow your hero: each level reached brings its reward.",
               .tip = "Take the rewards before midnight."};
    auto& second = rush.outline;
    second.id = kLevelRush;
    second.name = "Level Rush";
    second.beginTime = toWire(today);
    // The end is the midnight that closes the day of `now`, so a player who logs on at 23:50 has
    // ten minutes left.
    second.endTime = toWire(today + days(1));
    second.conditionText = "Hero level";
    const int32_t ownPet = player.pets.empty() ? game::kNoId : player.pets.front().libId;
    const std::array<std::array<SPrizeUnit, 4>, 3> rushPrizes{{
        {money(10000)},
        {pet(ownPet)},
        {gold(50), item(46, 3)},
    }};
    for (size_t r = 0; r < kLevelRushTargets.size(); ++r) {
        second.targets[r] = kLevelRushTargets[r];
        std::ranges::copy(rushPrizes[r], second.prizes.begin() + static_cast<std::ptrdiff_t>(4 * r));
    }
    all.push_back(std::move(rush));

    std::erase_if(all, [&](const Offer& offer) { return fromWire(offer.outline.endTime) <= now; });
    return all;
}

/// What each player took, by the activity and the date of its end, and which ends the client was told of, since the
/// server started.
struct Ledger {
    // By player, then by activity and end date, the orders taken. With the date in the key, the
    // Level Rush of another day starts with an empty set.
    std::map<int32_t, std::map<std::pair<uint16_t, uint32_t>, std::set<int32_t>>> taken;
    std::map<int32_t, std::set<uint16_t>> toldEnded;
    // The time from which claim and tellEnds rebuild the offers that the client holds.
    std::map<int32_t, Time> loggedOn;
};

Ledger& ledger(Realm& realm) {
    return realm.state<Ledger>();
}

/// By the rewards' order.
std::array<uint32_t, protocol::kActivityRewards> progressOf(const Player& player, uint16_t activity) {
    std::array<uint32_t, protocol::kActivityRewards> progress{};
    for (size_t r = 0; r < kMusterRewards.size() && activity == kMuster; ++r) {
        const auto reached = [&](uint32_t level) { return level >= static_cast<uint32_t>(kMusterRewards[r].level); };
        progress[r] =
            reached(player.level) + static_cast<uint32_t>(std::ranges::count_if(player.pets, reached, &Pet::level));
    }
    return progress;
}

void tellOffers(Session& session) {
    Ledger& book = ledger(session.realm);
    const int32_t player = session.player().dbId;
    // Each logon forgets the ends told before, so that tellEnds can announce the end of what is
    // offered now.
    book.toldEnded.erase(player);
    book.loggedOn[player] = session.realm.now();
    for (const Offer& offer : offers(session.realm.world, session.player(), session.realm.now())) {
        session.send(offer.outline);
        protocol::ActivityNotice content{.form = protocol::ActivityNotice::Form::Content, .id = offer.outline.id};
        content.content = offer.content;
        content.warmTip = offer.tip;
        session.send(content);
    }
}

void showProgress(Session& session, const protocol::ActivityProgressRequest& request) {
    const Player& player = session.player();
    protocol::ActivityProgressReply reply{.result = kSuccess, .activityId = request.activityId};
    if (request.activityId == kMuster) {
        reply.perReward = true;
        reply.rewardProgress = progressOf(player, request.activityId);
    } else {
        // Here a single number serves all rewards: the hero's level, which the client can hold
        // against each target.
        reply.progress = static_cast<int32_t>(player.level);
    }
    session.send(reply);
}

/// The amount that the reward asks of the progress, and the progress towards it.
std::pair<int32_t, uint32_t> standing(const Player& player, const protocol::ActivityNotice& outline, size_t order) {
    const int32_t target = outline.targets[order];
    if (outline.targetMode != protocol::ActivityNotice::kSplitTargets)
        return {target, player.level};
    return {target & ((1 << kTargetBits) - 1), progressOf(player, outline.id)[order]};
}

void claim(Session& session, const protocol::ActivityRewardRequest& request) {
    Player& player = session.player();
    const auto answer = [&](int32_t result) {
        session.send(protocol::ActivityRewardReply{result, request.activityId, static_cast<uint16_t>(request.order)});
    };
    Ledger& book = ledger(session.realm);
    const Time since = book.loggedOn.contains(player.dbId) ? book.loggedOn[player.dbId] : session.realm.now();
    // Built as of logon, so a Level Rush that ended at midnight is still found and gets kOver
    // below. Built as of now, it would be the next day's, which the client was not told of.
    const auto all = offers(session.realm.world, player, since);
    const auto offer = std::ranges::find(all, request.activityId, [](const Offer& each) { return each.outline.id; });
    // The cast turns a negative order into a huge number, so the one upper bound below refuses it
    // too. That test must come before the order indexes the targets.
    const auto order = static_cast<size_t>(request.order);
    if (offer == all.end() || order >= protocol::kActivityRewards || offer->outline.targets[order] == -1)
        return answer(kCannotGrant);
    const auto& outline = offer->outline;
    // The end itself no longer counts: a claim at exactly midnight is over.
    if (fromWire(outline.endTime) <= session.realm.now())
        return answer(kOver);
    // This creates an empty set on the first claim. References into a std::map stay valid, so it
    // can still be used for the insert below.
    std::set<int32_t>& taken = book.taken[player.dbId][{request.activityId, outline.endTime.date}];
    if (taken.contains(request.order))
        return answer(kTakenAlready);
    if (const auto [target, progress] = standing(player, outline, order); progress < static_cast<uint32_t>(target))
        return answer(kNotReached);

    protocol::HortationCueNotice cue;
    // The items go into a copy. addItems keeps what did fit when it fails, and a refusal at the
    // second item must not leave the first in the player's bag.
    std::vector<Grid> bag = player.bag;
    size_t items = 0;
    std::vector<int32_t> pets;
    for (const SPrizeUnit& unit : std::span(outline.prizes).subspan(order * protocol::kPrizesPerReward, 4)) {
        // A negative count would become a huge one as unsigned, so it is raised to 0 first.
        const auto count = static_cast<uint32_t>(std::max(unit.count, 0));
        switch (unit.type) {
        case PrizeType::Gold: cue.reward.gold += count; break;
        case PrizeType::Money: cue.reward.money += count; break;
        case PrizeType::Item:
            if (!addItems(session.realm.world, bag, {unit.id, count}))
                return answer(kCannotGrant);
            // Items beyond the cue's slots are still put into the bag; they are just not listed in
            // the cue.
            if (items < cue.reward.itemIds.size()) {
                cue.reward.itemIds[items] = unit.id;
                cue.reward.itemCounts[items++] = count;
            }
            break;
        case PrizeType::Pet: pets.push_back(unit.id); break;
        default: break;
        }
    }
    // The refusals all lie above this line. The reward is marked as taken together with the
    // changes to the player, so a refused claim can be tried again.
    taken.insert(request.order);
    player.gold += cue.reward.gold;
    player.money += cue.reward.money;
    changeBag(session, std::move(bag));
    // addPet gives null for a pet that the player has already; nothing is sent for it, and the
    // claim still succeeds.
    for (const int32_t libId : pets)
        if (const Pet* won = addPet(player, libId))
            sendPet(session, *won);
    sendTotals(session);
    session.send(cue);
    answer(kSuccess);
}

// Runs on each tick but tells an end once per logon, since insert reports true only for an id that
// was not in the set. Sessions without a recorded logon are passed over, as there is no day to
// rebuild their offers from.
void tellEnds(Realm& realm) {
    Ledger& book = ledger(realm);
    for (Session* session : realm.sessions(Service::Community)) {
        const int32_t player = session->player().dbId;
        const auto since = book.loggedOn.find(player);
        if (since == book.loggedOn.end())
            continue;
        for (const Offer& offer : offers(realm.world, session->player(), since->second)) {
            const uint16_t id = offer.outline.id;
            if (fromWire(offer.outline.endTime) <= realm.now() && book.toldEnded[player].insert(id).second)
                session->send(protocol::ActivityTimeOverNotice{id});
        }
    }
}

const Feature kFeature("activities", [](Realm& realm) {
    realm.onLogon.push_back(tellOffers);
    realm.on(Service::Community, showProgress);
    // The second function puts a result from outside claim into the same reply, with the activity
    // and order of the request.
    realm.on(Service::Community, claim,
             [](Session& session, const protocol::ActivityRewardRequest& request, int32_t result) {
                 session.send(
                     protocol::ActivityRewardReply{result, request.activityId, static_cast<uint16_t>(request.order)});
             });
    realm.onTick.push_back(tellEnds);
});

} // namespace
} // namespace devserver
