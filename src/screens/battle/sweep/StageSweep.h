// The sweep dialog for a beaten stage: so many runs for so much vim, reported one by one.
#pragma once

#include "protocol/community/StageMessages.h"
#include "screens/battle/sweep/BattleOnhook.h"

namespace engine {
class Slider;
}

namespace game {

class StageSweep : public BattleOnhook {
public:
    /// The plan's count is not used.
    explicit StageSweep(const protocol::SweepPlan& plan);
    ~StageSweep() override;

    /// Takes up a sweep from before the login.
    void resume(int runsLeft);

private:
    void onStart() override;
    std::optional<std::vector<std::string>> reportOf(int run) const override;
    void close() override;

    void buildControls();
    void setRunning(bool running);
    void setCount(int count);
    void updateVim();
    void updateLimits();

    protocol::SweepPlan m_plan;
    /// The runs chosen, or those still to come.
    int m_count = 0;
    bool m_running = false, m_openedFromCity = false;
    Ptr<Slider> m_slider;
    Ptr<TextViewFT> m_countLabel, m_costLabel, m_vimLabel;
    Ptr<MenuItem> m_buyVim;
};

} // namespace game
