// The sweep dialog for the star challenge: a VIP clears the lower floors with one request.
#pragma once

#include "protocol/records/StarChallengeRecords.h"
#include "screens/battle/sweep/BattleOnhook.h"

namespace game {

class StarChallengeSweep : public BattleOnhook {
public:
    explicit StarChallengeSweep(int bestFloor);

private:
    struct Total {
        TextKey name;
        int32_t protocol::SFulongSweepResult::*share;
        int64_t sum = 0;
        Ptr<TextViewFT> label;
    };

    void onStart() override;
    std::optional<std::vector<std::string>> reportOf(int run) const override;
    void addToTotals(const protocol::SFulongSweepResult& run);

    int m_bestFloor;
    std::array<Total, 3> m_totals;
};

} // namespace game
