// Sweeping: the server fights cleared stages, or floors of the star challenge, and reports what each run earned.
#pragma once

#include "protocol/community/StageMessages.h"
#include "protocol/records/StarChallengeRecords.h"

#include <optional>

namespace game {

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
