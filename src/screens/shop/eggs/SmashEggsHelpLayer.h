// The egg draw's help page: nine prizes that the eggs can hold, drawn afresh each time it opens. A touch that ends
// anywhere but on a prize closes it.
#pragma once

#include "app/Prelude.h"
#include "data/rules/EggPrizes.h"
#include "engine/scene/Layer.h"
#include "ui/widgets/SlotNode.h"

namespace game {

class SmashEggsHelpLayer final : public Layer, protected SlotNodeListener {
public:
    static constexpr int kSamples = 9;
    enum Tag { kTipsBackground, kSlots, kWords, kDetails };

    SmashEggsHelpLayer();

    const EggPrizes::Prize& sample(int index) const { return m_samples[static_cast<size_t>(index)]; }

private:
    void GenerateRandomReward();
    void initContent();
    void addSample(int index, Vec2 cellTopLeft, float cellWidth);

    void onTouchEnded(const Touch&) override { removeFromParent(); }

    void SlotNode_TouchBegin(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchEnded(SlotNode& slot, const Touch& touch) override;
    void SlotNode_TouchCancelled(SlotNode& slot, const Touch& touch) override;

    std::array<EggPrizes::Prize, kSamples> m_samples{};
};

} // namespace game
