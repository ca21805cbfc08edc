/*
 * Runs a ladder on which a won challenge against a higher rank swaps the two places, with a
 * cooldown, a daily allowance of challenges and a periodic award by rank. The realm holds one
 * ladder, read at the start and written back whenever it differs from the last written copy.
 * Community handlers enter, challenge, clear the cooldown and claim, while the arena connection
 * offers opponents and finds the player through their community session. standingOf puts a player
 * on the ladder, so it has to run before their rank is used as an index.
 */
#include "devserver/features/arena/Arena.h"

#include "devserver/core/Archive.h"
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "devserver/features/battle/Battles.h"
#include "devserver/features/battle/Rankings.h"
#include "protocol/battle/ArenaServerMessages.h"
#include "protocol/community/ArenaMessages.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;
using Rung = ArenaLadder::Rung;
using Standing = ArenaLadder::Standing;

constexpr uint32_t kMinLevel = 22;
// The client counts the last 15 challenges of a day as the ones that cost gold.
constexpr int32_t kPaidChallenges = 15, kFreeChallenges = 5;
constexpr uint32_t kPaidChallengeGold = 2, kClearGold = 10;
constexpr std::chrono::seconds kCooldown = 10min, kAwardPeriod = std::chrono::hours(72);
constexpr uint32_t kTopLevel = 80;
/// The board shows the first ten and then the asker, wherever they stand.
constexpr uint32_t kBoardRows = 11;

constexpr int32_t kLevelTooLow = 3, kCoolingDown = 4, kNotEnoughGold = 5;

// One name for each rival. A longer list would not compile, and a shorter one would leave the last
// rivals nameless.
constexpr std::string_view kRivalNames[ArenaLadder::kRivals] = {
    "Ysolde", "Brannoc", "Mireille", "Hakon", "Teodric", "Lirael", "Osric",  "Anwen",  "Corvin", "Seren",
    "Rowan",  "Elsbeth", "Gareth",   "Ilse",  "Tamsin",  "Aldous", "Wynne",  "Perrin", "Maud",   "Cedric",
    "Isolde", "Fenwick", "Blythe",   "Oswin", "Marla",   "Dorian", "Gwenna", "Hollis", "Sabine", "Torvald"};
constexpr std::string_view kGangs[] = {"Iron Oath", "Grey Wardens", "Jade Lanterns"};

/// Where the ladder is kept, and what was last written there.
struct LadderFile {
    std::filesystem::path path; ///< Empty keeps the ladder in memory.
    ArenaLadder written;
};

// A folder without the file starts a fresh ladder. A damaged file stops the start, as a damaged account does: a fresh
// ladder would be written over it at the first entry.
void loadLadder(Realm& realm) {
    // Without a state folder the path stays empty, which also keeps saveChanged from writing.
    if (realm.options.stateFolder.empty())
        return;
    LadderFile& file = realm.state<LadderFile>();
    // Made absolute, so a later change of the working folder does not move the file.
    file.path = std::filesystem::absolute(realm.options.stateFolder) / "arena.json";
    ArenaLadder& ladder = realm.state<ArenaLadder>();
    if (std::filesystem::exists(file.path))
        readJsonFile(file.path, ladder);
    // The copy matches what is on disk, or is empty for a fresh ladder, so nothing is written
    // until something changes.
    file.written = ladder;
}

/// Like the accounts, before the replies that tell of the change leave.
void saveChanged(Realm& realm) {
    LadderFile& file = realm.state<LadderFile>();
    ArenaLadder& ladder = realm.state<ArenaLadder>();
    // The written copy is updated only after a successful write, so a failed one is tried again at
    // the next call.
    if (!file.path.empty() && ladder != file.written && writeJsonFile(file.path, ladder))
        file.written = ladder;
}

// Fills an empty ladder with the rivals on first use. Handlers get the ladder through here, so
// they find ranks to show and to challenge even on a fresh realm.
ArenaLadder& ladderOf(Realm& realm) {
    ArenaLadder& ladder = realm.state<ArenaLadder>();
    if (!ladder.rungs.empty())
        return ladder;
    for (int i = 0; i < ArenaLadder::kRivals; ++i) {
        // Ids run from -1 to -30, apart from the players' positive ones. Levels fall by 2 a rung,
        // from 80 to 22 for the thirtieth rival. They are unsigned, so with more than 41 rivals
        // the level would wrap round to a huge number.
        ladder.rungs.push_back({.id = -(i + 1),
                                .name = std::string(kRivalNames[size_t(i)]),
                                .gang = std::string(kGangs[size_t(i) % std::size(kGangs)]),
                                .level = kTopLevel - uint32_t(i) * 2,
                                .occupation = i % 3,
                                .sex = i % 2});
    }
    return ladder;
}

/// From 1. A player who has never entered stands nowhere.
uint32_t rankOf(const ArenaLadder& ladder, int32_t id) {
    // The place in the vector is the rank and is stored nowhere else. Callers must subtract 1 to
    // index, and must rule out 0 first.
    const auto rung = std::ranges::find(ladder.rungs, id, &Rung::id);
    return rung == ladder.rungs.end() ? 0 : uint32_t(rung - ladder.rungs.begin()) + 1;
}

/// The day's counts start afresh every day.
int32_t challengesLeft(const Player& player) {
    // Of 20 challenges a day, 7 fought leave 13. The floor of 0 keeps the count from going
    // negative.
    return std::max(kPaidChallenges + kFreeChallenges - int32_t(player.today.arenaFights), 0);
}

/// Enters the player at the foot of the ladder.
Standing& standingOf(Session& community) {
    const Player& player = community.player();
    ArenaLadder& ladder = ladderOf(community.realm);
    // With 30 rivals alone on the ladder, the first player to enter gets rank 31. Adding a rung
    // can move the whole vector, so a Rung reference must not be held across a call to this
    // method.
    if (rankOf(ladder, player.dbId) == 0)
        ladder.rungs.push_back({.id = player.dbId,
                                .name = player.nickname,
                                .level = player.level,
                                .occupation = player.occupation,
                                .sex = player.sex});
    Rung& rung = ladder.rungs[rankOf(ladder, player.dbId) - 1];
    // The rung holds copies, refreshed here at each visit. The name matters beyond display, since
    // troopOfRung finds the player's account by it.
    rung.name = player.nickname;
    rung.level = player.level;
    // A new standing has its award due now, so the first claim need not wait. The reference
    // returned stays valid when others enter, as a deque does not move its elements when one is
    // added at the end.
    Standing* standing = ladder.findStanding(player.dbId);
    if (!standing)
        standing = &ladder.standings.emplace_back(Standing{.playerId = player.dbId, .awardAt = community.realm.now()});
    saveChanged(community.realm);
    return *standing;
}

// A time already past gives 0, as does the default time of a standing without a cooldown.
int32_t secondsUntil(const Realm& realm, Time time) {
    return int32_t(std::max(time - realm.now(), 0s).count());
}

/// What the rank pays every three days.
struct RankAward {
    uint32_t money, prestige;
};

// Rank 1 gets 49,500 money and 495 prestige, and rank 90 and below get 5,000 and 50. The cap also
// keeps the unsigned sums from wrapping beyond rank 100. Rank 0 would pay more than rank 1, so the
// player must be on the ladder first.
RankAward awardFor(uint32_t rank) {
    const uint32_t steps = std::min(rank, 90u);
    return {50'000 - steps * 500, 500 - steps * 5};
}

void enter(Session& community, const ArenaEnterRequest&) {
    if (community.player().level < kMinLevel)
        return community.send(ArenaEnterReply{.result = kLevelTooLow});
    // Must come before the rank is read: a newcomer gets a rung here.
    const Standing& standing = standingOf(community);
    const uint32_t rank = rankOf(ladderOf(community.realm), community.player().dbId);
    const RankAward award = awardFor(rank);
    community.send(ArenaEnterReply{.result = kSuccess,
                                   .rank = rank,
                                   .moneyAward = award.money,
                                   .prestigeAward = award.prestige,
                                   .awardSeconds = secondsUntil(community.realm, standing.awardAt),
                                   .challengeCount = challengesLeft(community.player()),
                                   .cooldown = secondsUntil(community.realm, standing.cooldownUntil),
                                   .logs = {standing.logs.begin(), standing.logs.end()}});
}

// ---- The arena server ----

/// The five nearest above, or for those at the top the first six but the player.
std::vector<uint32_t> offeredRanks(uint32_t rank) {
    std::vector<uint32_t> ranks;
    // Rank 12 collects 7 to 11, and rank 3 collects 1, 2, 4, 5 and 6. The ladder must be long
    // enough for ranks up to 6, which the rivals see to.
    for (uint32_t above = rank > 5 ? rank - 5 : 1; ranks.size() < ArenaOpponentReply::kOpponentCount; ++above)
        if (above != rank)
            ranks.push_back(above);
    // The offer ends with the highest placed: for rank 12 it runs from 11 to 7.
    std::ranges::reverse(ranks);
    return ranks;
}

// The request brings only a player id, so level and name come from that player's community
// session. Without one, or below the minimum level, a single default reply goes out.
void sendOpponents(Session& arena, int32_t playerId) {
    Session* community = arena.realm.findSession(Service::Community, playerId);
    if (!community || community->player().level < kMinLevel)
        return arena.send(ArenaOpponentReply{});
    arena.account = community->account;
    // Called for its effect: it makes sure that the player has a rung, so the rank below is not 0.
    standingOf(*community);
    const ArenaLadder& ladder = ladderOf(arena.realm);
    const uint32_t rank = rankOf(ladder, playerId);
    const std::vector<uint32_t> ranks = offeredRanks(rank);
    for (uint32_t index = 0; index < ranks.size(); ++index) {
        const Rung& rung = ladder.rungs[ranks[index] - 1];
        // One message for each opponent, told apart by the index.
        arena.send(ArenaOpponentReply{
            kSuccess, rank, index, {rung.id, rung.level, rung.occupation, rung.sex, ranks[index], rung.name}});
    }
}

void firstOpponents(Session& arena, const ArenaFirstOpponentsRequest& request) {
    sendOpponents(arena, request.playerId);
}

void opponents(Session& arena, const ArenaOpponentsRequest& request) {
    sendOpponents(arena, request.playerId);
}

void arenaBoard(Session& arena, int32_t playerId) {
    const ArenaLadder& ladder = ladderOf(arena.realm);
    // Picks the rank for the last row. Rank 25 shows itself there, while rank 4, already among the
    // first ten, or a player without a rank leaves it to rank 11.
    const uint32_t own = std::max(rankOf(ladder, playerId), kBoardRows);
    for (uint32_t index = 0; index < kBoardRows; ++index) {
        const uint32_t rank = index + 1 < kBoardRows ? index + 1 : own;
        SArenaRankInfo entry;
        // A rank beyond the foot of the ladder sends a blank entry, so the client still gets all
        // eleven rows.
        if (rank <= ladder.rungs.size()) {
            const Rung& rung = ladder.rungs[rank - 1];
            entry = {rung.id, rung.level, rank, rung.previousRank, rung.name, rung.gang};
        }
        arena.send(RankReply{.kind = RankKind::Arena, .index = index, .entry = entry});
    }
}

// ---- Challenges ----

/// A player fights with their line-up, logged on or not; a rival alone.
Troop troopOfRung(Realm& realm, const Rung& rung) {
    // Only positive ids are looked up, so a player who shares a rival's name does not fight in
    // their place. A player whose account is not found is made up from the rung like a rival.
    if (const Account* account = rung.id > 0 ? realm.accounts.findByNickname(rung.name) : nullptr)
        return troopOf(realm.world, account->player);
    const World& world = realm.world;
    Player rival;
    rival.dbId = rung.id;
    rival.nickname = rung.name;
    if (const Hero* hero = findById(world.heroes, rung.occupation))
        createCharacter(world, rival, *hero, rung.sex);
    // Set after the character is created, so that the rung's level is the one that counts.
    rival.level = rung.level;
    return troopOf(world, rival);
}

// Rivals have no standing, so their side of a battle is dropped. Ids keep counting although only
// three logs are kept: after the fifth, the list holds 5, 4 and 3.
void writeLog(ArenaLadder& ladder, int32_t playerId, ArenaBattleLog log) {
    Standing* standing = ladder.findStanding(playerId);
    if (!standing)
        return;
    log.id = ++standing->logsWritten;
    standing->logs.push_front(std::move(log));
    if (standing->logs.size() > ArenaLadder::kLogs)
        standing->logs.pop_back();
}

/// A win over someone higher on the ladder swaps the two.
void settle(Session& community, uint32_t ownRank, uint32_t opponentRank, bool won) {
    ArenaLadder& ladder = ladderOf(community.realm);
    Rung& own = ladder.rungs[ownRank - 1];
    Rung& opponent = ladder.rungs[opponentRank - 1];
    // Rank 1 is the top, so a smaller number is higher. If rank 12 beats rank 9 they trade places;
    // if rank 9 beats rank 12 nothing moves.
    const bool climbs = won && opponentRank < ownRank;
    // The last value is the rank moved to, or 0 when nobody moves. Both logs must be written
    // before the swap, because own and opponent refer to places on the ladder and would name the
    // other fighter afterwards.
    writeLog(ladder, own.id, {opponent.name, 0, 1, won ? 1u : 0u, climbs ? opponentRank : 0});
    writeLog(ladder, opponent.id, {own.name, 0, 0, won ? 0u : 1u, climbs ? ownRank : 0});
    if (!climbs)
        return;
    // Also before the swap, as the previous rank travels with its rung.
    own.previousRank = ownRank;
    opponent.previousRank = opponentRank;
    std::swap(own, opponent);
}

void challenge(Session& community, const ArenaBattleRequest& request) {
    Player& player = community.player();
    if (player.level < kMinLevel)
        return community.send(ArenaChallengeReply{kLevelTooLow});
    Standing& standing = standingOf(community);
    if (standing.cooldownUntil > community.realm.now())
        return community.send(ArenaChallengeReply{kCoolingDown});
    // With 20 to 16 left a challenge is free, and with 15 to 1 it costs gold.
    const int32_t left = challengesLeft(player);
    const bool paid = left <= kPaidChallenges;
    if (left <= 0)
        return community.send(ArenaChallengeReply{0});
    if (paid && player.gold < kPaidChallengeGold)
        return community.send(ArenaChallengeReply{kNotEnoughGold});
    ArenaLadder& ladder = ladderOf(community.realm);
    // An opponent who is not on the ladder has rank 0 and is refused, and so is the player's own
    // id.
    const uint32_t ownRank = rankOf(ladder, player.dbId), opponentRank = rankOf(ladder, request.opponentId);
    if (opponentRank == 0 || opponentRank == ownRank)
        return community.send(ArenaChallengeReply{0});

    // The gold, the day's count and the cooldown are taken only once every check has passed, and
    // for a defeat as for a win.
    if (paid)
        player.gold -= kPaidChallengeGold;
    ++player.today.arenaFights;
    standing.cooldownUntil = community.realm.now() + kCooldown;
    const Troop enemy = troopOfRung(community.realm, ladder.rungs[opponentRank - 1]);
    // The reference points at the player's last battle, which their next fight overwrites, so it
    // must be used up before then.
    const Battle& battle = fight(community, troopOf(community.realm.world, player), enemy);
    // At level 30 a win earns 600 experience and a defeat 150.
    const uint32_t experience = player.level * (battle.won ? 20 : 5);
    const DuelResult result{battle.header(), battle.won ? 3000u : 800u, experience, battle.won ? 20u : 5u};
    community.send(ArenaBattleResultNotice{result});
    sendActivityScript(community, BattleMode::Arena, battle);
    // The ranks read before the fight still hold, as nothing in between moves a rung. settle does
    // not save, so the save below is needed to keep the new order.
    settle(community, ownRank, opponentRank, battle.won);
    player.money += result.money;
    player.prestige += result.prestige;
    grantExperience(community, result.experience);
    saveChanged(community.realm);
}

void clearCooldown(Session& community, const ArenaClearTimeRequest&) {
    Player& player = community.player();
    if (player.level < kMinLevel)
        return community.send(ArenaClearTimeReply{kLevelTooLow});
    Standing& standing = standingOf(community);
    // With no cooldown running the request is refused before any gold is taken, with the same code
    // that challenge uses for a cooldown still running.
    if (standing.cooldownUntil <= community.realm.now())
        return community.send(ArenaClearTimeReply{kCoolingDown});
    if (player.gold < kClearGold)
        return community.send(ArenaClearTimeReply{kNotEnoughGold});
    player.gold -= kClearGold;
    // The default time lies in the past, so the next challenge may start at once.
    standing.cooldownUntil = {};
    saveChanged(community.realm);
    sendTotals(community);
    community.send(ArenaClearTimeReply{kSuccess});
}

void claimAward(Session& community, const ArenaGetAwardRequest&) {
    Player& player = community.player();
    Standing& standing = standingOf(community);
    if (player.level < kMinLevel || standing.awardAt > community.realm.now())
        return community.send(ArenaGetAwardReply{0});
    // The rank at the moment of the claim counts, not the one held when the award fell due.
    const RankAward award = awardFor(rankOf(ladderOf(community.realm), player.dbId));
    // The next period runs from the claim. An award due on Monday but claimed on Wednesday makes
    // the next one due on Saturday.
    standing.awardAt = community.realm.now() + kAwardPeriod;
    player.money += award.money;
    player.prestige += award.prestige;
    saveChanged(community.realm);
    sendTotals(community);
    community.send(ArenaGetAwardReply{kSuccess, award.prestige, award.money});
}

const Feature kFeature("arena", [](Realm& realm) {
    // Must come before any handler runs, or ladderOf would fill a fresh ladder with rivals ahead
    // of the stored one.
    loadLadder(realm);
    realm.on(Service::Community, enter, refuseWith<ArenaEnterReply>);
    realm.on(Service::Community, challenge, refuseWith<ArenaChallengeReply>);
    realm.on(Service::Community, clearCooldown, refuseWith<ArenaClearTimeReply>);
    realm.on(Service::Community, claimAward, refuseWith<ArenaGetAwardReply>);
    realm.on(Service::Arena, firstOpponents, refuseWith<ArenaOpponentReply>, Sender::Anyone);
    realm.on(Service::Arena, opponents, refuseWith<ArenaOpponentReply>, Sender::Anyone);
    realm.state<RankBoards>().boards[RankKind::Arena] = arenaBoard;
});

} // namespace

// Below the minimum level both counts are 0 and the player is not put on the ladder. From that
// level on, merely asking for the counts enters them.
ArenaCounts arenaCountsOf(Session& community) {
    if (community.player().level < kMinLevel)
        return {};
    const Standing& standing = standingOf(community);
    return {uint16_t(challengesLeft(community.player())), secondsUntil(community.realm, standing.cooldownUntil)};
}

} // namespace devserver
