// The star challenge: a tower of floors, each fought against one of three line-ups, with buffs bought with stars.
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "devserver/features/battle/Battles.h"
#include "devserver/features/battle/Rankings.h"
#include "devserver/features/battle/Troops.h"
#include "devserver/features/star/StarFloors.h"
#include "devserver/features/star/StarRanking.h"
#include "protocol/community/StarChallengeMessages.h"

namespace devserver {
namespace {

namespace rules = game::StarChallengeRules;

constexpr int32_t kLevelTooLow = 4;
constexpr int32_t kNoBuffOffered = 0, kTooFewStars = FulongChooseBuffErrorReply::kNotEnoughStars;
constexpr int32_t kSweepFailed = 0, kSweepVipTooLow = 2, kSweepFromFirstFloor = 4;
constexpr uint32_t kSweptFloorsAtOnce = 10;
/// A win on the hardest line-up also brings a mosaic gem.
constexpr int32_t kFirstTrophyGem = 546, kTrophyGems = 52;

StarClimb& climbOf(Session& session) {
    return session.player().starClimb;
}

// The day's allowance follows the VIP level as it stands now, so it is worked out on each call and
// not stored.
int dailyEntries(Session& session) {
    return rules::dailyEntries(vipLevelAt(session.player(), toWire(session.realm.now())));
}

/// What the client shows after each entry, a win, a buff, a revive or a reset.
void sendOffer(Session& session) {
    const StarClimb& climb = climbOf(session);
    // A buff on offer goes before the next floor: while buffOffered is set, no line-ups are shown
    // and chooseDifficulty refuses.
    const int32_t used = session.player().today.starEntries;
    if (climb.buffOffered)
        session.send(FulongChooseBuffReply{used, buffOffer(climb)});
    else
        session.send(FulongChooseDifficultyReply{used, difficultyOffer(climb)});
}

void enter(Session& session, const FulongEnterRequest&) {
    if (session.player().level < static_cast<uint32_t>(rules::kLevelNeeded))
        return session.send(FulongEnterReply{kLevelTooLow});
    // A beaten climb gets no offer here; restart lifts the mark, by a revive or a reset.
    if (climbOf(session).beaten)
        return session.send(FulongEnterReply{FulongEnterReply::kDefeated, session.player().today.starEntries});
    sendOffer(session);
}

/// Null when the bag is full.
int32_t giveTrophy(Session& session, uint32_t floor) {
    // The gems go round with the floor: floor 1 gives 547, floor 51 gives 597, and floor 52 starts
    // again at 546.
    const int32_t gem = kFirstTrophyGem + static_cast<int32_t>(floor % kTrophyGems);
    // The gem is tried on a copy, so a full bag leaves the player's own untouched.
    std::vector<Grid> bag = session.player().bag;
    if (!addItems(session.realm.world, bag, {gem, 1}))
        return 0;
    changeBag(session, std::move(bag));
    return gem;
}

// Books a won floor and returns what the result shows. Experience, gold and gem depend on the
// floor just won, so they must be settled before the floor goes up.
StarChallengeResult win(Session& session, Difficulty difficulty) {
    Player& player = session.player();
    StarClimb& climb = player.starClimb;
    // One star for the easiest line-up, three for the hardest. They go into two counts: stars is
    // spent on buffs, while awardStars fills up towards the next gold award.
    const int32_t stars = static_cast<int32_t>(difficulty) + 1;
    StarChallengeResult result{.experience = rules::floorExperience(climb.floor, difficulty),
                               .money = rules::floorMoney(difficulty)};
    climb.stars += stars;
    climb.awardStars += stars;
    // Stars above the threshold stay and count towards the next award.
    if (climb.awardStars >= rules::kAwardStars) {
        climb.awardStars -= rules::kAwardStars;
        result.fiveStarGold = awardGold(climb.floor);
        player.gold += static_cast<uint32_t>(result.fiveStarGold);
    }
    if (difficulty == Difficulty::Hard) {
        result.trophyItemId = giveTrophy(session, climb.floor);
        result.bagFull = result.trophyItemId == 0 ? 1 : 0;
    }
    // bestFloor is the highest floor won and floor the one to fight next, so the best is taken
    // before the step up.
    climb.bestFloor = std::max(climb.bestFloor, climb.floor);
    ++climb.floor;
    // Set afresh after each win. With too few stars for the first buff the climber goes straight
    // on; otherwise chooseBuff has to clear the mark before the next fight.
    climb.buffOffered = climb.stars >= rules::kBuffCosts[0];
    player.money += static_cast<uint32_t>(result.money);
    grantExperience(session, static_cast<uint32_t>(result.experience));
    return result;
}

void chooseDifficulty(Session& session, const FulongChooseDifficultyRequest& request) {
    StarClimb& climb = climbOf(session);
    // The number must lie in 0 to 2 before the cast below, since difficultyShare uses it as an
    // index into three shares.
    if (climb.beaten || climb.buffOffered || request.difficulty < 0 || request.difficulty > 2) {
        FulongBattleResultNotice refusal;
        refusal.battle.header.outcome = BattleOutcome::Refused;
        return session.send(refusal);
    }
    const auto difficulty = static_cast<Difficulty>(request.difficulty);
    const Troop climber = climberTroop(troopOf(session.realm.world, session.player()), climb);
    const Battle& battle = fight(session, climber, floorFoes(session.realm.world, climber, climb.floor, difficulty));
    // Lost fights count as well as won ones.
    ++session.player().today.starFloorsFought;
    FulongBattleResultNotice notice;
    if (battle.won) {
        notice.battle = win(session, difficulty);
    } else {
        // A loss leaves the floor, the stars and the bonuses alone, so that a revive can take up
        // the climb at the same floor.
        climb.beaten = true;
        notice.entriesUsed = session.player().today.starEntries;
    }
    // Comes after win, whose result replaces the whole of notice.battle and would wipe out a
    // header set earlier.
    notice.battle.header = battle.header();
    session.send(notice);
    sendActivityScript(session, BattleMode::StarChallenge, battle);
}

// win has already moved the climb on, so this shows the next floor, or the buff offer that the win
// brought.
void goOn(Session& session, const FulongWinEnterRequest&) {
    sendOffer(session);
}

void chooseBuff(Session& session, const FulongChooseBuffRequest& request) {
    StarClimb& climb = climbOf(session);
    if (!climb.buffOffered || request.choice < 0 || request.choice >= std::ssize(rules::kBuffCosts))
        return session.send(FulongChooseBuffErrorReply{kNoBuffOffered});
    const int cost = rules::kBuffCosts[static_cast<size_t>(request.choice)];
    if (climb.stars < cost)
        return session.send(FulongChooseBuffErrorReply{kTooFewStars});
    // The offers are not stored but worked out again from the floor. It has not changed since they
    // were sent, so the choice means the same buff here as it did to the client.
    addBuff(climb, buffOffer(climb).offers[static_cast<size_t>(request.choice)]);
    climb.stars -= cost;
    ++climb.buffsBought;
    // One buff for each win: even with stars left over, a floor is offered next.
    climb.buffOffered = false;
    sendOffer(session);
}

void restart(Session& session, const FulongResetReviveRequest& request) {
    using Code = FulongResetReviveReply::Code;
    Player& player = session.player();
    StarClimb& climb = player.starClimb;
    const bool reset = request.op == FulongRestart::Reset;
    // A reset is open at any time, but a revive needs a lost fight; otherwise the player would pay
    // for nothing.
    if (!reset && !climb.beaten)
        return session.send(FulongResetReviveReply{Code::None});
    // The price of a reset goes by the entries used before this one, which is counted further
    // down.
    const uint32_t price =
        reset ? rules::resetGold(player.today.starEntries, dailyEntries(session)) : rules::kReviveGold;
    if (player.gold < price)
        return session.send(FulongResetReviveReply{Code::NotEnoughGold});
    player.gold -= price;
    sendTotals(session);
    // Each reset starts one of the day's climbs, and the client counts them on the reset button.
    if (reset) {
        // All but the best floor falls back to its default, a buff on offer included. A revive
        // keeps all of it and lifts only the mark of the loss.
        climb = {.bestFloor = climb.bestFloor};
        ++player.today.starEntries;
    } else {
        climb.beaten = false;
    }
    session.send(FulongResetReviveReply{reset ? Code::Reset : Code::Revived});
    sendOffer(session);
}

/// Clears the floors in whole tens up to the one asked, which must lie kUnsweptFloors below the best: the client
/// tells the player so.
void sweep(Session& session, const FulongSweepRequest& request) {
    Player& player = session.player();
    StarClimb& climb = player.starClimb;
    if (vipLevelAt(player, toWire(session.realm.now())) < rules::kSweepVipLevel)
        return session.send(FulongSweepReply{kSweepVipTooLow});
    // The rewards below start at floor 1, so a climb already under way would be paid twice for its
    // lower floors.
    if (climb.floor != 1 || climb.beaten || climb.buffOffered)
        return session.send(FulongSweepReply{kSweepFromFirstFloor});
    // Whole division rounds down to tens: 37 gives 30, and anything below 10 gives 0, which is
    // refused next.
    const uint32_t last = request.floor / kSweptFloorsAtOnce * kSweptFloorsAtOnce;
    // The distance to the best floor is measured from the floor asked, not from the rounded one.
    if (climb.bestFloor < static_cast<uint32_t>(rules::kSweepBestFloor) || last == 0 ||
        request.floor + static_cast<uint32_t>(rules::kUnsweptFloors) > climb.bestFloor)
        return session.send(FulongSweepReply{kSweepFailed});
    uint32_t experience = 0;
    // Each floor pays as a win on the hardest line-up, but brings no stars, gems or award gold.
    // The client gets one reply per floor, while the experience is summed and granted once after
    // the loop.
    for (uint32_t floor = 1; floor <= last; ++floor) {
        const SFulongSweepResult run{rules::floorExperience(floor, Difficulty::Hard),
                                     rules::floorMoney(Difficulty::Hard)};
        experience += static_cast<uint32_t>(run.experience);
        player.money += static_cast<uint32_t>(run.money);
        session.send(FulongSweepReply{kSuccess, run});
    }
    // After a sweep to 30 the climb stands at floor 31. bestFloor needs no change, as a sweep does
    // not go past it.
    climb.floor = last + 1;
    grantExperience(session, experience);
    sendOffer(session);
}

const Feature kFeature("star challenge", [](Realm& realm) {
    realm.on(Service::Community, enter, refuseWith<FulongEnterReply>);
    realm.on(Service::Community, chooseDifficulty);
    realm.on(Service::Community, goOn);
    realm.on(Service::Community, chooseBuff);
    realm.on(Service::Community, restart);
    realm.on(Service::Community, sweep, refuseWith<FulongSweepReply>);
    // Leaving changes nothing: the climb stays with the player, and enter takes it up again.
    realm.on(
        Service::Community, +[](Session&, const FulongLeaveRequest&) {});
    realm.state<RankBoards>().boards[RankKind::StarChallenge] = sendStarChallengeRanking;
});

} // namespace
} // namespace devserver
