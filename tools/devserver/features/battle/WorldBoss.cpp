/*
 * Runs the boss raid as one state shared by the whole realm. On each tick followTheClock compares
 * the realm's time with the daily openings and moves the raid from closed to announced to open,
 * and back to closed when its time is up. An attack fights a battle against the HP that the boss
 * has left, pays the striker, and only then takes the damage from the shared boss, which may kill
 * it. Death and the clock both end in finish, which hands out the awards and closes the raid. The
 * closed raid keeps its opening and raiders until the next one replaces it, and that is how a
 * killed boss stays dead for the rest of its window.
 */
#include "devserver/features/battle/WorldBoss.h"

#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "devserver/features/Street.h"
#include "devserver/features/battle/Battles.h"
#include "protocol/community/WorldBossMessages.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;
using Phase = BossRaid::Phase;
using Raider = BossRaid::Raider;
using News = WorldBossInfoNotice::Kind;

// The client knows these hours and the doubled minutes too: its daily events list the boss from 14:00 to 15:30 and
// from 20:00 to 21:30.
constexpr std::chrono::hours kOpenings[] = {14h, 20h};
constexpr auto kDoubledFrom = 5min, kDoubledUntil = 15min;
constexpr auto kNotice = 10min, kDuration = 90min;
/// A little more than the client's minute, whose count-down may be ahead.
constexpr auto kEarlyEntry = 65s;
constexpr auto kReviveTime = 60s, kClockSlack = 2s;

constexpr uint32_t kMinLevel = 33;
constexpr int kBouts = 5, kAutoBattleVipLevel = 3;
constexpr uint32_t kReviveGold = 5, kAttackPerInspiration = 5, kCriticalPerInspiration = 1;
constexpr int kMoneyInspirationChance = 60;
// These are divisors: 1000 damage earns 100 money and 50 experience, and the remainder is dropped.
constexpr uint32_t kDamagePerMoney = 10, kDamagePerExperience = 20;
constexpr uint32_t kKillMoney = 20'000, kKillExperience = 5000, kFirstRankGold = 50;

// The refusals of an entry, of an attack, and of a purchase.
constexpr int32_t kDead = 3, kNotOpenYet = 4, kLevelTooLow = 6;
constexpr int32_t kReviving = 2, kNotStarted = 3, kVipTooLow = 7;
constexpr int16_t kFailed = 0, kNotEnoughMoney = 2, kNotEnoughGold = 3;

BossRaid& raidOf(const Session& session) {
    return session.realm.state<BossRaid>();
}

// The first call for a player creates an empty record, so being in the map does not mean having
// fought; test the damage for that. The name is refreshed on each call. The reference lasts until
// a new raid replaces the state.
Raider& raiderOf(const Session& session) {
    Raider& raider = raidOf(session).raiders[session.player().dbId];
    raider.name = session.player().nickname;
    return raider;
}

bool isAtBoss(const Session& session) {
    return session.player().place.city == session.realm.world.boss.city;
}

InspireValues inspirationOf(const Raider& raider) {
    return {raider.attackBonus, raider.criticalBonus, raider.moneyInspirations, raider.goldInspirations};
}

// A time that has passed gives 0, as does the default time of a raider who has nothing to wait
// for.
int32_t secondsUntil(const Session& session, Time time) {
    return static_cast<int32_t>(std::max(time - session.realm.now(), 0s).count());
}

void sendTime(Session& session) {
    const BossRaid& raid = raidOf(session);
    // Zero is kept for a closed raid. Once the opening has passed, an open raid therefore sends 1.
    const int32_t seconds = raid.phase == Phase::Closed ? 0 : std::max(secondsUntil(session, raid.opening), 1);
    session.send(WorldBossTimeNotice{static_cast<int16_t>(seconds)});
}

SWorldBossRank rankingFor(const Session& session) {
    std::vector<std::pair<int32_t, BossRankEntry>> ranked;
    for (const auto& [id, raider] : raidOf(session).raiders)
        if (raider.damage > 0)
            ranked.push_back({id, {raider.name, raider.damage}});
    // The map yields raiders by id and the sort is stable, so equal damage ranks the lower id
    // first.
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& each) { return each.second.damage; });
    SWorldBossRank ranking;
    // Runs through the whole list, not just the entries that are sent, so that a player below the
    // last of them still learns their rank.
    for (uint32_t i = 0; i < ranked.size(); ++i) {
        if (ranked[i].first == session.player().dbId)
            ranking.myRank = i + 1;
        if (i < SWorldBossRank::kMaxEntries)
            ranking.entries.push_back(ranked[i].second);
    }
    return ranking;
}

void sendRanking(Session& session) {
    session.send(WorldBossInfoNotice{.kind = News::Ranking, .ranking = rankingFor(session)});
}

void pay(Session& session, uint32_t money, uint32_t experience) {
    session.player().money += money;
    grantExperience(session, experience);
}

/// `killer` is null when the time has run out.
void sendAwards(Session& session, const Player* killer) {
    const uint32_t damage = raiderOf(session).damage, rank = rankingFor(session).myRank;
    // Paid on top of what each attack has already earned. The total holds the plain damage,
    // without the doubling of the bonus minutes.
    SBossBattleResult awards{.damageMoney = damage / kDamagePerMoney,
                             .damageExperience = damage / kDamagePerExperience};
    if (killer) {
        awards.myRank = static_cast<uint16_t>(rank);
        // The gold falls with the rank by whole division: 50 for the first, 25 for the second, 16
        // for the third, and none from the 51st on.
        awards.rankGold = rank > 0 ? kFirstRankGold / rank : 0;
        awards.killerDbId = killer->dbId;
        awards.killerName = killer->nickname;
    }
    // Compares addresses, not ids, so the killer must be passed as the session's own player
    // object.
    if (killer == &session.player()) {
        awards.killMoney = kKillMoney;
        awards.killExperience = kKillExperience;
    }
    session.player().gold += awards.rankGold;
    pay(session, awards.damageMoney + awards.killMoney, awards.damageExperience + awards.killExperience);
    session.send(WorldBossInfoNotice{.kind = killer ? News::Killed : News::Survived, .awards = awards});
}

void enterPhase(Realm& realm, Phase phase) {
    realm.state<BossRaid>().phase = phase;
    for (Session* session : realm.sessions(Service::Community))
        sendTime(*session);
}

void finish(Realm& realm, const Player* killer) {
    // A raider who has left the city is still paid for damage done, and someone who stands there
    // without having struck still hears how it ended.
    for (Session* session : realm.sessions(Service::Community))
        if (session->hasCharacter() && (isAtBoss(*session) || raiderOf(*session).damage > 0))
            sendAwards(*session, killer);
    enterPhase(realm, Phase::Closed);
}

/// The one that is announced or under way.
std::optional<Time> openingAround(Time now) {
    // The start is included and the end is not: the 14:00 raid is found from 13:50 until just
    // before 15:30. The two windows do not overlap, so at most one opening fits.
    for (const auto hour : kOpenings)
        if (const Time opening = floor<std::chrono::days>(now) + hour;
            now >= opening - kNotice && now < opening + kDuration)
            return opening;
    return std::nullopt;
}

/// The kinds take turns from day to day.
SWorldBossInfo bossAt(const World& world, Time opening) {
    // Counts days, so both raids of one day have the same kind. With three kinds, day 20000 gives
    // kind 2 and the next day kind 0. The list must not be empty.
    const size_t kind = floor<std::chrono::days>(opening).time_since_epoch().count() % world.boss.kinds.size();
    const game::SActorData& actor = world.tables.actors.GetActorAttrib(world.boss.kinds[kind]);
    const auto hp = static_cast<int32_t>(actor.hp);
    return {static_cast<int32_t>(kind), 0, hp, hp, actor.name};
}

void followTheClock(Realm& realm) {
    BossRaid& raid = realm.state<BossRaid>();
    const auto opening = openingAround(realm.now());
    // An empty opening never equals a time, so this holds as soon as the window is over. The old
    // raid must be finished before the next step overwrites its raiders.
    if (raid.phase != Phase::Closed && opening != raid.opening)
        finish(realm, nullptr);
    // After a kill the opening is still the same, so the boss does not come back within its
    // window.
    if (opening && opening != raid.opening) {
        // Replaces the whole state: damage, inspirations and waiting times all start afresh.
        raid = {.opening = *opening, .boss = bossAt(realm.world, *opening)};
        enterPhase(realm, Phase::Announced);
    }
    // Not an alternative to the step above: a server started in the middle of a window announces
    // and opens the raid in the same tick.
    if (raid.phase == Phase::Announced && realm.now() >= raid.opening)
        enterPhase(realm, Phase::Open);
}

const Battle& fightBoss(Session& session) {
    const World& world = session.realm.world;
    const SWorldBossInfo& boss = raidOf(session).boss;
    const Raider& raider = raiderOf(session);
    Troop own = troopOf(world, session.player());
    for (Combatant& fighter : own.fighters) {
        // The bonus is a percentage: three attack inspirations make 15, so an attack of 200
        // becomes 230.
        fighter.attack *= 1 + static_cast<float>(raider.attackBonus) / 100;
        fighter.criticalBonus += static_cast<int>(raider.criticalBonus);
    }
    Troop enemy = troopOf(world, std::array{Foe{world.boss.seat, world.boss.kinds[boss.kind]}});
    // The boss enters with what earlier strikers have left it, not with the HP of its table entry.
    enemy.fighters.front().role.hp = static_cast<float>(boss.hp);
    return fight(session, own, enemy, kBouts);
}

void wound(Session& striker, uint32_t damage) {
    SWorldBossInfo& boss = raidOf(striker).boss;
    boss.hp -= static_cast<int32_t>(damage);
    raiderOf(striker).damage += damage;
    for (Session* session : striker.realm.sessions(Service::Community)) {
        if (!isAtBoss(*session))
            continue;
        // This carries the HP lost in this strike, not the HP that remains.
        session->send(WorldBossInfoNotice{.kind = News::Hp, .hp = static_cast<int32_t>(damage)});
        sendRanking(*session);
    }
    // Comes last, so that those at the boss see the final blow and the ranking before the awards.
    if (boss.hp <= 0)
        finish(striker.realm, &striker.player());
}

void attack(Session& session, bool watched) {
    const BossRaid& raid = raidOf(session);
    const Time now = session.realm.now();
    if (raid.phase != Phase::Open || !isAtBoss(session))
        return session.send(WorldBossBattleReply{kNotStarted});
    // The slack forgives a client whose clock runs ahead: after an attack, the next is accepted
    // from 58 seconds on.
    if (now + kClockSlack < raiderOf(session).revives)
        return session.send(WorldBossBattleReply{kReviving});

    const Battle& battle = fightBoss(session);
    ++session.player().today.bossFights;
    // Has to be read before wound lowers the shared HP. A boss that went in with 5000 and came out
    // with 4700 took 300.
    const auto damage = static_cast<uint32_t>(raid.boss.hp - battle.finalHp.at(session.realm.world.boss.seat));
    // Doubling touches the pay alone: 300 damage is worth 600, thus 60 money and 30 experience,
    // while the boss and the ranking count 300.
    const bool doubled = now >= raid.opening + kDoubledFrom && now < raid.opening + kDoubledUntil;
    const uint32_t worth = doubled ? 2 * damage : damage;
    const StageResult result{watched ? battle.header() : BattleHeader{BattleOutcome::Automatic},
                             worth / kDamagePerExperience, worth / kDamagePerMoney, doubled, damage};
    // The wait follows every attack, whatever the outcome of the battle.
    raiderOf(session).revives = now + kReviveTime;
    session.send(WorldBossResultNotice{result, static_cast<int32_t>(kReviveTime.count())});
    if (watched)
        sendActivityScript(session, BattleMode::WorldBoss, battle);
    pay(session, result.money, result.experience);
    // Must stay the last step: a killing blow closes the raid and sends the awards, which should
    // follow the result of the attack itself.
    wound(session, damage);
}

void attackByHand(Session& session, const WorldBossBattleRequest&) {
    attack(session, true);
}

void attackAutomatically(Session& session, const WorldBossAutoBattleRequest&) {
    if (vipLevelAt(session.player(), toWire(session.realm.now())) < kAutoBattleVipLevel)
        return session.send(WorldBossBattleReply{kVipTooLow});
    attack(session, false);
}

template <class Request>
void refuseAttack(Session& session, const Request&, int32_t code) {
    session.send(WorldBossBattleReply{code});
}

// Checks before it subtracts, since an unsigned purse would wrap to a huge sum. On failure nothing
// is taken.
bool spend(uint32_t& purse, uint32_t price) {
    if (purse < price)
        return false;
    purse -= price;
    return true;
}

WorldBossInspireReply revive(Session& session) {
    Raider& raider = raiderOf(session);
    // Gold is spent only while the wait is still running; once it is over, reviving is free.
    if (raider.revives > session.realm.now() && !spend(session.player().gold, kReviveGold))
        return {kNotEnoughGold};
    raider.revives = {};
    return {kSuccess, InspireOp::Revive};
}

/// At the prices that the client shows. Gold never fails.
WorldBossInspireReply inspire(Session& session, bool forGold) {
    Raider& raider = raiderOf(session);
    // The price rises by 2 gold with each purchase, from 2 up to 100 at the 50th, and stays there.
    // Money below goes the same way, from 2000 to 100,000.
    if (forGold && !spend(session.player().gold, std::min(2 * (raider.goldInspirations + 1), 100u)))
        return {kNotEnoughGold};
    if (!forGold && !spend(session.player().money, std::min(2000 * (raider.moneyInspirations + 1), 100'000u)))
        return {kNotEnoughMoney};
    // Counted before the roll, so a failed attempt also makes the next one dearer.
    ++(forGold ? raider.goldInspirations : raider.moneyInspirations);
    if (!forGold && session.realm.random(1, 100) > kMoneyInspirationChance)
        return {.result = WorldBossInspireReply::kInspireFailed,
                .inspireValues = {raider.moneyInspirations, raider.goldInspirations}};

    // An even chance between 5% more attack and 1 more critical; the gains add up over the raid.
    const bool attack = session.realm.random(0, 1) == 0;
    const uint32_t percent = attack ? kAttackPerInspiration : kCriticalPerInspiration;
    (attack ? raider.attackBonus : raider.criticalBonus) += percent;
    return {kSuccess, InspireOp::Inspire, inspirationOf(raider), attack ? InspireType::Attack : InspireType::Critical,
            static_cast<uint16_t>(percent)};
}

void buy(Session& session, const WorldBossInspireRequest& request) {
    // Only a closed raid refuses, so inspirations can already be bought while the boss is merely
    // announced.
    if (raidOf(session).phase == Phase::Closed || !isAtBoss(session))
        return session.send(WorldBossInspireReply{kFailed});
    const WorldBossInspireReply reply =
        request.op == InspireOp::Revive ? revive(session) : inspire(session, request.payment == InspirePayment::Gold);
    // Sent after a refused purchase as well; the totals are then unchanged.
    sendTotals(session);
    session.send(reply);
}

/// Only a client that has loaded its city has a place to show these.
void greet(Session& session) {
    if (raidOf(session).phase == Phase::Closed)
        return;
    sendTime(session);
    if (isAtBoss(session))
        sendRanking(session);
}

int32_t entryResult(const Session& session) {
    const BossRaid& raid = raidOf(session);
    if (session.player().level < kMinLevel)
        return kLevelTooLow;
    // Closed while the clock is still within this raid's window means that the boss was killed;
    // otherwise there is no raid to enter yet.
    if (raid.phase == Phase::Closed)
        return openingAround(session.realm.now()) == raid.opening ? kDead : kNotOpenYet;
    // For a raid at 14:00, entry begins at 13:58:55.
    return session.realm.now() + kEarlyEntry < raid.opening ? kNotOpenYet : kSuccess;
}

const Feature kFeature("world boss", [](Realm& realm) {
    realm.on(Service::Community, attackByHand, refuseAttack);
    realm.on(Service::Community, attackAutomatically, refuseAttack);
    realm.on(Service::Community, buy, refuseWith<WorldBossInspireReply>);
    realm.state<Street>().onEnter.push_back(greet);
    realm.onTick.push_back(followTheClock);
});

} // namespace

bool admitToBoss(Session& session) {
    const int32_t result = entryResult(session);
    const Raider& raider = raiderOf(session);
    // The reply goes out on a refusal too, with the same details. A player without a record gets
    // an empty one from raiderOf, and so sees no bonuses and no wait.
    session.send(WorldBossEnterReply{result, raidOf(session).boss, inspirationOf(raider),
                                     secondsUntil(session, raider.revives)});
    return result == kSuccess;
}

} // namespace devserver
