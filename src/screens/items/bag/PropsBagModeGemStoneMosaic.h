// The bag panel of the mosaic gems that the bag and the warehouse hold, from which the workshop sets gems in holes.
#pragma once

#include "screens/items/bag/PropsBagLayer.h"

#include <optional>
#include <vector>

namespace game {

class PropsEquipAdapter;
class PropsGemStoneMosaicAdapter;

/// The bag's gems come first, each part in grid order; no grid is locked, and gems past the 48th are not shown.
class PropsBagModeGemStoneMosaic final : public PropsBagLayer {
public:
    PropsBagModeGemStoneMosaic(int touchPriority, Size size);
    ~PropsBagModeGemStoneMosaic() override;

    /// Collects the gems again.
    void ReloadData();
    /// Where in the list lies the first gem that the equipment can take: no gem of its kind is set in one of its holes
    /// yet. The page is the index / 12. The equipment's own grid is read, since a bare item id has no holes.
    std::optional<int> getGemStoneMosaicFirstIndexCanMosaicOn(const PropsEquipAdapter& equipment) const;

    const std::vector<Ptr<PropsGemStoneMosaicAdapter>>& gems() const { return m_gems; }

private:
    int PropsBagDataSource_UnlockCount() const override { return kGridCount; }
    Ptr<PropsAdapter> PropsBagDataSource_ItemData(int position) const override;

    std::vector<Ptr<PropsGemStoneMosaicAdapter>> m_gems;
};

} // namespace game
