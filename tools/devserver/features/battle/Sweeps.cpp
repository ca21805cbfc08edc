// Sweeping a cleared stage: one run every few seconds, resting while the player is away.
#include "data/tables/KnownIds.h"
#include "devserver/features/Street.h"
#include "devserver/features/battle/Campaign.h"
#include "protocol/community/StageMessages.h"

namespace devserver {
namespace {

constexpr int16_t kNotCleared = 0, kNotEnoughVim = 2, kAlreadySweeping = 6;
constexpr int16_t kSecondsPerRun = 5;

/// When each running sweep's present run ends, by player id.
struct Runs : std::map<int32_t, Time> {};

const Stage* clearedStage(Session& session, const SweepPlan& plan) {
    const StageMap* map = findMap(session.realm.world, plan.chapter, plan.map);
    const StageProgress* progress = findProgress(session.player(), plan.chapter, plan.map);
    // Stages count from 1 in a plan, so 0 is refused before the subtraction below. With
    // stageReached at 3, stages 1 to 3 can be swept, and stage 3 is found at index 2.
    if (!map || !progress || plan.stage == 0 || plan.stage > progress->stageReached || plan.stage > map->stages.size())
        return nullptr;
    return &map->stages[plan.stage - 1];
}

void startRun(Session& session) {
    session.realm.state<Runs>()[session.player().dbId] = session.realm.now() + std::chrono::seconds(kSecondsPerRun);
}

void stop(Session& session) {
    // Plan and deadline are cleared together: a plan without a deadline is a sweep at rest, which
    // begin still counts as running.
    session.player().sweep = {};
    session.realm.state<Runs>().erase(session.player().dbId);
}

void begin(Session& session, const SweepBeginRequest& request) {
    Player& player = session.player();
    const Stage* stage = clearedStage(session, request);
    if (player.sweep.count > 0)
        return session.send(SweepBeginReply{kAlreadySweeping});
    if (!stage || request.count == 0)
        return session.send(SweepBeginReply{kNotCleared});
    // Asks for the vim of all runs at once, 50 for ten runs at 5, but takes nothing, so finishRun
    // checks again.
    if (player.vim < stage->vim * request.count)
        return session.send(SweepBeginReply{kNotEnoughVim});
    player.sweep = request;
    startRun(session);
    session.send(SweepBeginReply{kSuccess, kSecondsPerRun});
}

void cancel(Session& session, const SweepCancelRequest&) {
    stop(session);
}

void finishRun(Session& session) {
    // A reference into the player, which stop() blanks, so no path reads the plan after calling
    // it.
    SweepPlan& plan = session.player().sweep;
    const Stage* stage = clearedStage(session, plan);
    if (!stage || session.player().vim < stage->vim)
        return stop(session);
    Spoils spoils = rollSpoils(session, *stage, plan.autoSell);
    if (spoils.bagFull) {
        stop(session);
        return session.send(SweepCancelNotice{});
    }

    // Built before collect, which takes the spoils by move. The count is read before it drops:
    // with 3 runs left the result says 3 and the plan goes on with 2.
    SSweepResult run{plan.count--, static_cast<int32_t>(spoils.experience), spoils.drops};
    run.drops.push_back({game::kMoneyItem, spoils.money});
    // Before the result, on which the dialog shows the vim that is left.
    collect(session, *stage, std::move(spoils), MissionUpdateNotice::Prompt::Now);
    ++session.player().today.stageBattles;
    session.send(SweepResultNotice{run, plan.count > 0 ? kSecondsPerRun : int16_t{0}});
    if (plan.count > 0)
        startRun(session);
    else
        stop(session);
}

void finishDueRuns(Realm& realm) {
    const Runs& runs = realm.state<Runs>();
    // Walks the sessions and not Runs, because finishRun adds and erases entries there. A session
    // finishes at most one run in this pass, and its next one is timed from now, not from the old
    // deadline.
    for (Session* session : realm.sessions(Service::Community))
        if (const auto run = runs.find(session->player().dbId); run != runs.end() && run->second <= realm.now())
            finishRun(*session);
}

const Feature kFeature("sweeps", [](Realm& realm) {
    realm.on(Service::Community, begin, refuseWith<SweepBeginReply>);
    realm.on(Service::Community, cancel);
    realm.onTick.push_back(finishDueRuns);
    realm.onLogon.push_back([](Session& session) {
        // Drops a deadline left from before, so the sweep rests until the player enters the
        // street; the plan itself stays.
        session.realm.state<Runs>().erase(session.player().dbId);
        if (session.player().sweep.count > 0)
            session.send(SweepInfoNotice{session.player().sweep, kSecondsPerRun});
    });
    // The client reopens its dialog once the city has loaded.
    realm.state<Street>().onEnter.push_back([](Session& session) {
        // Each entry starts the present run over with its full five seconds.
        if (session.player().sweep.count > 0)
            startRun(session);
    });
});

} // namespace
} // namespace devserver
