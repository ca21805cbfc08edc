// The peach garden, open from 10:00 and from 16:00 for an hour each, from level 32. Each wave of a game shows up to
// four peaches; one that is picked whole counts ten peaches for each it showed, and the boxes open at their counts.
#include "devserver/features/Peach.h"

#include "data/rules/PeachRules.h"
#include "devserver/features/PlayerSync.h"
#include "protocol/community/CityMessages.h"
#include "protocol/community/EventMessages.h"
#include "protocol/community/RewardMessages.h"

#include <bitset>
#include <set>

namespace devserver {
namespace {

using namespace game::PeachRules;

constexpr uint32_t kLeastLevel = 32, kPeachesPerPicked = 10;
constexpr int32_t kClosed = 3, kTooLow = 7, kNotYet = 10, kNoGold = 13;
/// Of a box, by its number.
constexpr std::array<uint32_t, 4> kBoxMoney{20000, 50000, 100000, 200000};
/// The client's clock and this one may differ by a little.
constexpr auto kSlack = std::chrono::seconds(2);

// One run of waves. Each wave's time follows from the start alone, so no timer runs here; pickWave
// works out the window when a pick arrives.
struct Game {
    Time start;
    std::array<int8_t, 60> waves{};
    std::bitset<kWaves> picked;
};

// Shared by all sessions of the realm and kept apart from the player. What has to outlast a visit,
// the peaches and the boxes, is in the player's PeachDay instead.
struct Garden {
    /// Those who are in it now, by player id.
    std::set<int32_t> pickers;
    std::map<int32_t, Game> games;
};

Garden& garden(Session& session) {
    return session.realm.state<Garden>();
}

/// Today's, started afresh on a new day.
PeachDay& today(Session& session) {
    PeachDay& day = session.player().peach;
    // Each reader of the day comes through here, so the first one after the date changes does the
    // reset. The reference is into the player, and changes made through it stay.
    if (const uint32_t date = toWire(session.realm.now()).date; day.date != date)
        day = {.date = date};
    return day;
}

uint32_t pickers(Session& session) {
    return static_cast<uint32_t>(garden(session).pickers.size());
}

bool isOpen(Session& session) {
    // Dropping the last four digits leaves the hour: 103000 gives 10.
    return isOpenAt(static_cast<int>(toWire(session.realm.now()).time / 10000));
}

void enter(Session& session) {
    if (session.player().level < kLeastLevel)
        return session.send(PeachCreateReply{kTooLow});
    const PeachDay& day = today(session);
    // Inserted before the reply is built, so the count sent includes the player himself. Entering
    // twice counts him once.
    garden(session).pickers.insert(session.player().dbId);
    session.send(PeachCreateReply{kSuccess, static_cast<uint16_t>(day.games), day.boxesLeft,
                                  static_cast<int16_t>(day.peaches), static_cast<int32_t>(pickers(session))});
}

void start(Session& session) {
    Player& player = session.player();
    PeachDay& day = today(session);
    // The price depends on the games already begun today, so it is read before the count goes up.
    // Both refusals come before anything is charged.
    const uint32_t price = gamePrice(day.games);
    if (!isOpen(session))
        return session.send(PeachStartReply{kClosed});
    if (player.gold < price)
        return session.send(PeachStartReply{kNoGold});
    player.gold -= price;
    ++day.games;
    // Replaces any game the player still had, its start and its picked waves included.
    Game& game = garden(session).games[player.dbId] = {session.realm.now()};
    for (int wave = 0; wave < kWaves; ++wave)
        game.waves[static_cast<size_t>(wave)] = static_cast<int8_t>(session.realm.random(0, kSpots));
    if (price > 0)
        sendTotals(session);
    session.send(PeachStartReply{kSuccess, game.waves, day.boxesLeft});
}

PeachMainReply refusal(int32_t result) {
    return {.result = static_cast<int16_t>(result)};
}

void pickWave(Session& session, int wave) {
    auto& games = garden(session).games;
    const auto game = games.find(session.player().dbId);
    if (game == games.end() || wave >= kWaves || game->second.picked[static_cast<size_t>(wave)] ||
        game->second.waves[static_cast<size_t>(wave)] <= 0)
        return session.send(refusal(kNotYet));
    // Wave 3 is shown from 3 to 4 times kWaveSeconds after the start. With the slack at both ends,
    // neighbouring windows overlap by four seconds, and the picked bit keeps a wave from counting
    // twice.
    const auto shownFrom = game->second.start + std::chrono::seconds(kWaveSeconds * wave);
    const Time now = session.realm.now();
    if (now + kSlack < shownFrom || now > shownFrom + std::chrono::seconds(kWaveSeconds) + kSlack)
        return session.send(refusal(kNotYet));
    game->second.picked.set(static_cast<size_t>(wave));
    PeachDay& day = today(session);
    // A wave that showed 3 peaches adds 30.
    day.peaches += kPeachesPerPicked * static_cast<uint32_t>(game->second.waves[static_cast<size_t>(wave)]);
    session.send(PeachMainReply{kSuccess, PeachOp::WaveAward, 0, static_cast<uint16_t>(day.peaches), pickers(session)});
}

void openBox(Session& session, int box) {
    PeachDay& day = today(session);
    // The bound is tested first, as the number from the client is used both as a shift and as an
    // index. A set bit is a box still unopened.
    if (box >= std::ssize(kBoxThresholds) || !(day.boxesLeft >> box & 1) ||
        day.peaches < kBoxThresholds[static_cast<size_t>(box)])
        return session.send(refusal(kNotYet));
    // Opening box 2 when all four are left turns 1111 into 1011, so a second request for it is
    // refused.
    day.boxesLeft = static_cast<uint16_t>(day.boxesLeft & ~(1u << box));
    const uint32_t money = kBoxMoney[static_cast<size_t>(box)];
    session.player().money += money;
    session.send(HortationCueNotice{{.money = money}});
    sendTotals(session);
    session.send(PeachMainReply{kSuccess, PeachOp::BoxAward, day.boxesLeft});
}

// Reached by the client's request and by the realm's onLeave; a second call finds nothing to
// erase. An unfinished game is lost, but peaches already counted stay in the player's day.
void leave(Session& session) {
    garden(session).pickers.erase(session.player().dbId);
    garden(session).games.erase(session.player().dbId);
}

void handle(Session& session, const PeachMainRequest& request) {
    switch (request.op) {
    case PeachOp::Enter: return enter(session);
    case PeachOp::Start: return start(session);
    case PeachOp::WaveAward: return pickWave(session, request.index);
    case PeachOp::BoxAward: return openBox(session, request.index);
    case PeachOp::Leave: return leave(session);
    }
}

// Answers with the reply type that handle would have used for the same request. Leave has no reply
// in either.
void refuse(Session& session, const PeachMainRequest& request, int32_t result) {
    const auto code = static_cast<int16_t>(result);
    switch (request.op) {
    case PeachOp::Enter: return session.send(PeachCreateReply{code});
    case PeachOp::Start: return session.send(PeachStartReply{code});
    case PeachOp::WaveAward:
    case PeachOp::BoxAward: return session.send(refusal(result));
    case PeachOp::Leave: return;
    }
}

const Feature kFeature("peach", [](Realm& realm) {
    realm.on(Service::Community, handle, refuse);
    realm.onLeave.push_back(leave);
});

} // namespace

void sendPeachProgress(Session& session) {
    session.send(AskInfoReply{.result = kSuccess,
                              .kind = AskInfoKind::PeachProgress,
                              .peachCount = today(session).peaches,
                              .peopleCount = pickers(session)});
}

} // namespace devserver
