// Sweeping: the server fights cleared stages, or floors of the star challenge, and reports what each run earned.
#pragma once

#include "app/Prelude.h"
#include "engine/base/Notifications.h"
#include "protocol/community/StageMessages.h"
#include "protocol/records/StarChallengeRecords.h"

#include <optional>

namespace game {

/// Carried by notify::kUpdateSweepRight after a run in the star challenge. A stage's run carries its `runsLeft`.
struct SweepResult : Payload {
    explicit SweepResult(const protocol::SFulongSweepResult& run_) : run(run_) {}
    protocol::SFulongSweepResult run;
};

struct SweepState {
    /// A sweep that was still running at the login, until the city reopens its dialog. Its count includes the run in
    /// progress.
    std::optional<protocol::SweepPlan> running;
    std::vector<protocol::SSweepResult> stageResults;
    std::vector<protocol::SFulongSweepResult> starChallengeResults;
    /// Seconds.
    float cooldown = 0;
    bool dialogOpen = false;

    void sendSweepBegin(const protocol::SweepPlan& plan);
    void sendSweepCancel();
    void fulongSendSweep(int floor, bool autoSell);
};

} // namespace game
