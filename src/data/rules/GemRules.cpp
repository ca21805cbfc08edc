#include "data/rules/GemRules.h"

#include "data/rules/EquipRules.h"
#include "data/rules/Lookup.h"

#include <algorithm>
#include <array>

namespace game::GemRules {

std::optional<int> holeRank(int hole) {
    // A piece of level 20 has two holes, of level 40 three, of level 80 four.
    const int rank = valueAt(std::array{0, 1, 2, 4}, hole, 0);
    return rank > 0 ? std::optional(rank) : std::nullopt;
}

int composeMaxAmount(int stonesInBag, int stonesInWarehouse) {
    return (std::max(stonesInBag, 0) + std::max(stonesInWarehouse, 0)) / EquipRules::kGemsPerCompose;
}

int sliderAmount(int maximum, float offset, float travel) {
    if (travel <= 0)
        return 1;
    const auto amount = static_cast<int>(static_cast<float>(maximum) * offset / travel + 0.5f);
    return std::max(amount, 1);
}

} // namespace game::GemRules
