// What the statue in the world boss's city offers: the player's bonuses, and one more for money or for gold.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

class TextViewFT;

class InspirePanel final : public Node {
public:
    /// Centred in `area`, with the bonuses under its top and the buttons over its bottom.
    explicit InspirePanel(const Rect& area);

private:
    void updateInspire();

    Ptr<TextViewFT> m_attack, m_critical, m_moneyCost, m_goldCost;
};

} // namespace game
