#include "data/rules/WorkshopTables.h"

#include "data/rules/Lookup.h"

namespace game::WorkshopTables {

int openableHoles(int levelNeeded) {
    if (levelNeeded >= 80)
        return 4;
    if (levelNeeded == 40 || levelNeeded == 60)
        return 3;
    return levelNeeded == 20 ? 2 : 0;
}

int holePrice(int opened) {
    // The first hole is free.
    return valueForLevel(std::array{50, 80, 120}, opened, 0);
}

int goldForMissingMaterials(const std::array<int, 4>& missing) {
    constexpr int kPerUnit = 2, kPlanFactor = 20;
    return kPerUnit * (missing[0] + kPlanFactor * missing[1] + missing[2] + missing[3]);
}

int sureComposeGold(int resultId, int gemQuality) {
    // The melting stones by what they make; the mosaic gems by their quality.
    constexpr std::pair<int, int> kMeltingGold[] = {{529, 20}, {531, 2}, {532, 5}, {533, 10}};
    for (const auto& [id, gold] : kMeltingGold)
        if (id == resultId)
            return gold;
    return valueForLevel(std::array{30, 100, 200}, gemQuality, 0);
}

} // namespace game::WorkshopTables
