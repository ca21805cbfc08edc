// The cross-server contest: champions of eighteen stages, and twice a day bets on them and then challenges.
#include "devserver/features/Characters.h"
#include "devserver/features/PlayerSync.h"
#include "devserver/features/Street.h"
#include "devserver/features/battle/Battles.h"
#include "devserver/features/contest/ContestRules.h"

namespace devserver {
namespace {

using namespace contest;
using Note = SCrossBattleLog;
using Phase = CrossStateNotice::State;

// The refusals of a challenge and of a bet.
constexpr int32_t kWrongLevel = 4, kNoMoney = 5, kOutOfTime = 6, kChampionAlready = 7;
constexpr int32_t kBetFailed = 0, kBetNoMoney = 2, kBetNoGold = 3, kBetOutOfTime = 4, kBetTwice = 5;
constexpr int32_t kClosedNow = 0, kTooLow = 2;
/// Fills the four notes of a player who has fewer; the client shows no line for it.
constexpr auto kNoNote = static_cast<Note::Type>(-1);
/// The servers of the server list that the other players come from; the last one it does not know.
constexpr int32_t kServers[] = {3, 4, 5, 2, 99};
/// One more than the stages that have a champion at first, so that no one holds two.
constexpr const char* kNames[] = {"Brannoc", "Isolde",  "Thane Rook", "Mirelle", "Osric",  "Yseult", "Corwin",
                                  "Elspeth", "Garrick", "Rowena",     "Tamsin",  "Hallam", "Wynne"};
/// They hold all stages but these, from the first on.
constexpr bool isEmptyAtFirst(int stage) {
    return stage == 2 || stage >= 13;
}

/// Another player of the contest, who looks the same and comes from the same server on every stage and in every hall.
struct Rival {
    const char* name;
    int32_t occupation, sex, serverId;
    uint32_t vipLevel;
};

Rival rivalAt(size_t i) {
    i %= std::size(kNames);
    return {kNames[i], static_cast<int32_t>(i % 3), static_cast<int32_t>(i / 3 % 2), kServers[i % std::size(kServers)],
            static_cast<uint32_t>(i * 7 % 13)};
}

constexpr uint32_t kStakeBase = 2'000'000;
constexpr int kHallEntriesPerBody = 3;

struct Bet {
    BetSide side = BetSide::None;
    BetCurrency currency = BetCurrency::Money;
    uint32_t amount = 0;
    /// Who held the stage when the bet was placed, and the odds that it was shown.
    std::string champion;
    Odds odds;
};

struct Contest {
    std::array<SCrossServerInfo, kStages> champions;
    /// The former champions, the latest first; a hall shows the current one before them.
    std::array<std::vector<SCrossHofInfo>, kStages> halls;
    /// By account.
    std::map<std::string, std::array<std::optional<Bet>, kStages>> bets;
    std::map<std::string, std::vector<Note>> notes;
    std::optional<Phase> announced;
    bool started = false;
};

SCrossServerInfo championAt(int stage) {
    if (isEmptyAtFirst(stage))
        return {};
    const auto i = static_cast<size_t>(stage);
    const Rival rival = rivalAt(i);
    return {.serverId = rival.serverId,
            .vipLevel = rival.vipLevel,
            .occupation = rival.occupation,
            .sex = rival.sex,
            .keepCount = static_cast<uint32_t>(i * 5 % 9),
            .level = stageLevel(stage) + static_cast<uint32_t>(i % 4),
            .name = rival.name};
}

SCrossHofInfo hallEntryOf(const SCrossServerInfo& champion) {
    return {champion.occupation,
            champion.sex,
            champion.serverId,
            static_cast<int32_t>(champion.level),
            static_cast<int32_t>(champion.keepCount),
            champion.name};
}

/// Stage 0, with its champion, has more than fit a page. A stage that waits for its first champion has no one.
std::vector<SCrossHofInfo> formerChampionsAt(int stage) {
    const int size = isEmptyAtFirst(stage) ? 0 : stage == 0 ? 4 : stage % 4;
    std::vector<SCrossHofInfo> hall;
    for (int i = 0; i < size; ++i) {
        const Rival rival = rivalAt(static_cast<size_t>(stage + 1 + i));
        hall.push_back({rival.occupation, rival.sex, rival.serverId, static_cast<int32_t>(stageLevel(stage)) + i, 3 + i,
                        rival.name});
    }
    return hall;
}

Contest& contestOf(Realm& realm) {
    Contest& contest = realm.state<Contest>();
    if (!std::exchange(contest.started, true))
        for (int stage = 0; stage < kStages; ++stage) {
            contest.champions[static_cast<size_t>(stage)] = championAt(stage);
            contest.halls[static_cast<size_t>(stage)] = formerChampionsAt(stage);
        }
    return contest;
}

Phase phaseOf(const Session& session) {
    return phaseAt(session.realm.now());
}

bool hasChampion(const SCrossServerInfo& champion) {
    return champion.serverId != -1;
}

std::vector<Note>& notesOf(Session& session) {
    return contestOf(session.realm).notes[session.account->name];
}

void addNote(Session& session, Note note) {
    std::vector<Note>& notes = notesOf(session);
    notes.insert(notes.begin(), std::move(note));
    notes.resize(std::min<size_t>(notes.size(), 4));
}

std::array<Note, 4> fourNotesOf(Session& session) {
    std::array<Note, 4> four;
    four.fill({.type = kNoNote});
    std::vector<Note>& notes = notesOf(session);
    if (notes.empty()) {
        const int stage = std::clamp(static_cast<int>(session.player().level / 10) - 3, 0, kStages - 1);
        notes.push_back({.type = Note::Type::GoodLuck, .stage = stage});
    }
    std::ranges::copy(notes, four.begin());
    return four;
}

/// The notes, then every stage, the last of which tells the client that all have come.
void sendStages(Session& session, EnterChallengeReply::Mode mode) {
    session.send(EnterChallengeReply{
        .result = kSuccess, .stage = EnterChallengeReply::kNotes, .mode = mode, .notes = fourNotesOf(session)});
    const Contest& contest = contestOf(session.realm);
    for (int stage = 0; stage < kStages; ++stage)
        session.send(EnterChallengeReply{.result = kSuccess,
                                         .stage = stage,
                                         .mode = mode,
                                         .champion = contest.champions[static_cast<size_t>(stage)],
                                         .secondsLeft = secondsLeft(session.realm.now())});
}

void enter(Session& session, const EnterChallengeRequest&) {
    if (phaseOf(session) == Phase::Closed)
        return session.send(EnterChallengeReply{.result = kClosedNow});
    if (session.player().level < kMinLevel)
        return session.send(EnterChallengeReply{.result = kTooLow});
    sendStages(session, EnterChallengeReply::Mode::First);
}

SCrossGuessInfo guessOf(Session& session, int stage) {
    const Contest& contest = contestOf(session.realm);
    const SCrossServerInfo& champion = contest.champions[static_cast<size_t>(stage)];
    SCrossGuessInfo guess;
    if (hasChampion(champion)) {
        const Odds odds = oddsOf(champion.keepCount);
        guess = {.championLevel = champion.level, .winOdds = odds.keeps, .loseOdds = odds.loses, .name = champion.name};
    }
    if (const auto found = contest.bets.find(session.account->name); found != contest.bets.end())
        if (const std::optional<Bet>& bet = found->second[static_cast<size_t>(stage)]) {
            guess.betSide = bet->side;
            guess.betAmount = bet->amount;
        }
    return guess;
}

void enterGuess(Session& session, const EnterGuessRequest& request) {
    using Mode = EnterGuessReply::Mode;
    if (request.stage != EnterGuessRequest::kAllStages) {
        if (request.stage < 0 || request.stage >= kStages)
            return session.send(EnterGuessReply{.result = 0});
        return session.send(EnterGuessReply{kSuccess, request.stage, Mode::Update, guessOf(session, request.stage)});
    }
    for (int stage = 0; stage < kStages; ++stage)
        session.send(EnterGuessReply{kSuccess, stage, Mode::First, guessOf(session, stage)});
}

bool spend(uint32_t& purse, uint64_t price) {
    if (purse < price)
        return false;
    purse -= static_cast<uint32_t>(price);
    return true;
}

int32_t placeBet(Session& session, const GuessBetRequest& request) {
    if (phaseOf(session) != Phase::Betting)
        return kBetOutOfTime;
    if (request.stage < 0 || request.stage >= kStages || request.amount == 0 ||
        (request.side != BetSide::ChampionKeeps && request.side != BetSide::ChampionLoses))
        return kBetFailed;
    Contest& contest = contestOf(session.realm);
    const SCrossServerInfo& champion = contest.champions[static_cast<size_t>(request.stage)];
    std::optional<Bet>& bet = contest.bets[session.account->name][static_cast<size_t>(request.stage)];
    if (!hasChampion(champion))
        return kBetFailed;
    if (bet)
        return kBetTwice;
    Player& player = session.player();
    if (request.currency == BetCurrency::Gold ? !spend(player.gold, request.amount)
                                              : !spend(player.money, uint64_t{request.amount} * kMoneyUnit))
        return request.currency == BetCurrency::Gold ? kBetNoGold : kBetNoMoney;
    bet = Bet{request.side, request.currency, request.amount, champion.name, oddsOf(champion.keepCount)};
    return kSuccess;
}

void bet(Session& session, const GuessBetRequest& request) {
    const int32_t result = placeBet(session, request);
    if (result != kSuccess)
        return session.send(GuessBetReply{.result = result});
    sendTotals(session);
    const SCrossGuessInfo guess = guessOf(session, request.stage);
    session.send(GuessBetReply{kSuccess, request.stage, guess.betSide, guess.betAmount, guess.winOdds, guess.loseOdds});
}

/// The current champion, then the former ones.
std::vector<SCrossHofInfo> hallOf(Contest& contest, int stage) {
    std::vector<SCrossHofInfo> hall;
    if (const SCrossServerInfo& champion = contest.champions[static_cast<size_t>(stage)]; hasChampion(champion))
        hall.push_back(hallEntryOf(champion));
    std::ranges::copy(contest.halls[static_cast<size_t>(stage)], std::back_inserter(hall));
    return hall;
}

void sendHall(Session& session, const HofInfoRequest& request) {
    if (request.stage >= 0 && request.stage < kStages) {
        const std::vector<SCrossHofInfo> hall = hallOf(contestOf(session.realm), request.stage);
        for (size_t first = 0; first < hall.size(); first += kHallEntriesPerBody)
            session.send(HofInfoReply{
                {hall.begin() + static_cast<ptrdiff_t>(first),
                 hall.begin() + static_cast<ptrdiff_t>(std::min(first + kHallEntriesPerBody, hall.size()))}});
    }
    session.send(HofInfoReply{});
}

uint32_t stakesOn(Realm& realm, int stage) {
    uint32_t total = kStakeBase;
    for (const auto& [player, bets] : contestOf(realm).bets)
        if (const std::optional<Bet>& bet = bets[static_cast<size_t>(stage)])
            total += bet->currency == BetCurrency::Money ? bet->amount * kMoneyUnit : bet->amount * 1000;
    return total;
}

void sendChampion(Session& session, const ChampionInfoRequest& request) {
    if (request.stage < 0 || request.stage >= kStages)
        return;
    const SCrossServerInfo& champion = contestOf(session.realm).champions[static_cast<size_t>(request.stage)];
    session.send(ChampionInfoReply{request.stage, champion.level, stakesOn(session.realm, request.stage)});
}

/// A copy of the player's own troop, as strong as the champion's level makes it, in the champion's look.
Troop championTroop(const Session& session, const SCrossServerInfo& champion) {
    const Player& player = session.player();
    Troop troop = troopOf(session.realm.world, player);
    const float strength = static_cast<float>(champion.level) / static_cast<float>(std::max(player.level, 1u));
    for (Combatant& fighter : troop.fighters) {
        fighter.attack *= strength;
        fighter.defence *= strength;
        fighter.role.hp *= strength;
        if (fighter.role.kind == RoleKind::Player) {
            fighter.role.occupation = static_cast<uint16_t>(champion.occupation);
            fighter.role.sex = static_cast<uint16_t>(champion.sex);
        }
    }
    return troop;
}

/// Who keeps a stage that has no champion: monsters of the pack in the front seats, grown from the level that the
/// monster table gives them to the stage's, as a pet grows. They have no name that a battle could show.
constexpr const char* kGuard = "Shade Guard";
constexpr int kGuards = 3;

Troop guardTroop(const World& world, int stage) {
    const auto* guard = world.tables.actors.findIf([](const game::SActorData& actor) { return actor.name == kGuard; });
    if (!guard)
        return {};
    std::vector<Foe> foes;
    for (int i = 0; i < kGuards; ++i)
        foes.push_back({kSeatsPerSide + i, guard->id});
    Troop troop = troopOf(world, foes);
    const float growth = growthAt(world, stageLevel(stage)) / growthAt(world, static_cast<uint32_t>(guard->level));
    for (Combatant& fighter : troop.fighters) {
        fighter.attack = std::round(fighter.attack * growth);
        fighter.defence = std::round(fighter.defence * growth);
        fighter.role.hp = std::round(fighter.role.hp * growth);
    }
    // Fight power grows with the numbers that make it.
    troop.fightPower = static_cast<uint32_t>(static_cast<float>(troop.fightPower) * growth);
    return troop;
}

/// The client challenges an empty stage at once, with no panel that shows a price, so such a challenge costs nothing.
uint32_t priceToChallenge(const SCrossServerInfo& champion, int stage) {
    return hasChampion(champion) ? challengePrice(stage) : 0;
}

int32_t challengeRefusal(Session& session, int stage) {
    const Player& player = session.player();
    if (phaseOf(session) != Phase::Battles)
        return kOutOfTime;
    if (!mayChallenge(player.level, stage))
        return kWrongLevel;
    const auto& champions = contestOf(session.realm).champions;
    if (std::ranges::find(champions, player.nickname, &SCrossServerInfo::name) != champions.end())
        return kChampionAlready;
    if (player.money < priceToChallenge(champions[static_cast<size_t>(stage)], stage))
        return kNoMoney;
    return kSuccess;
}

void takeStage(Session& session, int stage) {
    const Player& player = session.player();
    Contest& contest = contestOf(session.realm);
    SCrossServerInfo& held = contest.champions[static_cast<size_t>(stage)];
    std::vector<SCrossHofInfo>& formers = contest.halls[static_cast<size_t>(stage)];
    if (hasChampion(held))
        formers.insert(formers.begin(), hallEntryOf(held));
    held = {.serverId = session.account->serverId,
            .vipLevel = player.vip.level,
            .occupation = player.occupation,
            .sex = player.sex,
            .level = player.level,
            .name = player.nickname};
}

void challenge(Session& session, const CrossBattleRequest& request) {
    if (const int32_t refusal = challengeRefusal(session, request.stage); refusal != kSuccess)
        return session.send(CrossBattleReply{.form = CrossBattleReply::Form::Refused, .refusal = refusal});
    const SCrossServerInfo champion = contestOf(session.realm).champions[static_cast<size_t>(request.stage)];
    const World& world = session.realm.world;
    const Battle& battle =
        fight(session, troopOf(world, session.player()),
              hasChampion(champion) ? championTroop(session, champion) : guardTroop(world, request.stage));
    Player& player = session.player();
    player.money -= priceToChallenge(champion, request.stage);
    const uint32_t experience = player.level * (battle.won ? 40 : 10);
    const uint32_t prestige = battle.won ? 100 + 10 * static_cast<uint32_t>(request.stage) : 10;
    // The prize that the champion's details showed; an empty stage has no stakes and so none.
    const uint32_t prize = battle.won && hasChampion(champion) ? prizeOf(stakesOn(session.realm, request.stage)) : 0;
    player.prestige += prestige;
    player.money += prize;
    session.send(CrossBattleReply{.form = CrossBattleReply::Form::Fought,
                                  .battle = {battle.header(), prize, experience, prestige}});
    sendActivityScript(session, BattleMode::CrossServer, battle);
    grantExperience(session, experience);
    // The note names the champion challenged; a stage's guards are no one's to name, and a win over them is noted
    // by the hall of fame alone.
    if (hasChampion(champion))
        addNote(session, {Note::Type::Challenged, champion.serverId, request.stage, battle.won ? 0 : 1, champion.name});
    if (battle.won) {
        takeStage(session, request.stage);
        // A champion is wished luck no more.
        std::erase_if(notesOf(session), [](const Note& note) { return note.type == Note::Type::GoodLuck; });
        addNote(session, {.type = Note::Type::HallOfFame, .stage = request.stage});
    }
    sendStages(session, EnterChallengeReply::Mode::Update);
}

/// Every bet is paid for the side it took, and the takings are told to those who are logged on.
void settleBets(Realm& realm) {
    Contest& contest = contestOf(realm);
    for (const auto& [name, bets] : contest.bets) {
        Account* account = realm.accounts.find(name);
        if (!account)
            continue;
        Player& player = account->player;
        uint32_t paid = 0;
        for (int stage = 0; stage < kStages; ++stage) {
            const std::optional<Bet>& bet = bets[static_cast<size_t>(stage)];
            if (!bet)
                continue;
            const SCrossServerInfo& champion = contest.champions[static_cast<size_t>(stage)];
            const bool kept = champion.name == bet->champion;
            if (kept != (bet->side == BetSide::ChampionKeeps))
                continue;
            const uint32_t won = payout(bet->currency, bet->amount, kept ? bet->odds.keeps : bet->odds.loses);
            paid += won;
            (bet->currency == BetCurrency::Money ? player.money : player.gold) += won;
        }
        if (Session* session = realm.findSession(Service::Community, player.dbId)) {
            sendTotals(*session);
            session->send(GuessResultNotice{paid});
        }
    }
    contest.bets.clear();
    for (SCrossServerInfo& champion : contest.champions)
        if (hasChampion(champion))
            ++champion.keepCount;
}

/// With the stages again, whose time left now counts down the new phase.
void announce(Realm& realm, Phase phase) {
    for (Session* session : realm.sessions(Service::Community)) {
        if (!session->hasCharacter() || !session->inStreet)
            continue;
        session->send(CrossStateNotice{phase});
        if (phase != Phase::Closed && session->player().level >= kMinLevel)
            sendStages(*session, EnterChallengeReply::Mode::Update);
    }
}

/// The end of a window's challenges settles its bets.
void followTheClock(Realm& realm) {
    Contest& contest = contestOf(realm);
    const Phase phase = phaseAt(realm.now());
    if (contest.announced == phase)
        return;
    if (contest.announced == Phase::Battles)
        settleBets(realm);
    contest.announced = phase;
    announce(realm, phase);
}

void greet(Session& session) {
    session.send(CrossStateNotice{phaseAt(session.realm.now())});
}

const Feature kFeature("contest", [](Realm& realm) {
    realm.on(Service::Community, enter, refuseWith<EnterChallengeReply>);
    realm.on(Service::Community, enterGuess, refuseWith<EnterGuessReply>);
    realm.on(Service::Community, bet, refuseWith<GuessBetReply>);
    realm.on(Service::Community, sendHall);
    realm.on(Service::Community, sendChampion);
    realm.on<CrossBattleRequest>(
        Service::Community, challenge, [](Session& session, const CrossBattleRequest&, int32_t code) {
            session.send(CrossBattleReply{.form = CrossBattleReply::Form::Refused, .refusal = code});
        });
    realm.state<Street>().onEnter.push_back(greet);
    realm.onTick.push_back(followTheClock);
});

} // namespace
} // namespace devserver
