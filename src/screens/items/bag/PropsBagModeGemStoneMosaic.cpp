/*
 * Keeps a flat list of the mosaic gems found in the bag and the warehouse and serves it to the
 * panel one page at a time. ReloadData rebuilds the list at construction and again whenever one of
 * the listened notifications arrives. Drawing and the first-fit search read that same list, so an
 * index from the search matches what the slots show. Between notifications the list does not
 * follow the containers.
 */
#include "screens/items/bag/PropsBagModeGemStoneMosaic.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/adapters/PropsKinds.h"
#include "data/items/ItemBags.h"

namespace game {

namespace {

bool isMosaicGem(const SCommunityEquipGridInfo& grid) {
    const SItemData* item = DataTools::getInstance().getItemDataById(grid.itemId);
    return item && item->IsGemStone_Mosaic();
}

} // namespace

PropsBagModeGemStoneMosaic::PropsBagModeGemStoneMosaic(int touchPriority, Size size)
    : PropsBagLayer(BagMode::GemStoneMosaic, touchPriority, size) {
    ReloadData();
    for (const notify::Name changed : {notify::kGardenItemInfoSingle, notify::kSetItemByIndex})
        listenOnStage(changed, [this] {
            // Rebuild before redrawing: the slots are filled from m_gems, so the other order would
            // draw the old list.
            ReloadData();
            notify_update_bag();
        });
    listenOnStage(notify::kItemSpOpResult, [this] {
        ReloadData();
        RefreshBag();
    });
}

PropsBagModeGemStoneMosaic::~PropsBagModeGemStoneMosaic() = default;

void PropsBagModeGemStoneMosaic::ReloadData() {
    m_gems.clear();
    const auto collect = [this](PropsBelong belong, auto gridAt) {
        for (int index = 0; index < kItemGridCount; ++index) {
            ItemGridRef grid = gridAt(index);
            if (!grid || !isMosaicGem(*grid))
                continue;
            auto gem = PropsGemStoneMosaicAdapter::create();
            // Bag and warehouse both count their grids from 0, so this index names a grid only
            // together with the belonging set next.
            gem->setServerIndex(index);
            gem->setPropsBelong(belong);
            gem->setDataInfor(std::move(grid));
            m_gems.push_back(std::move(gem));
        }
    };
    collect(PropsBelong::Bag, [](int index) { return PropsBag::sharedPropsBag().getPropsDataByIndex(index); });
    collect(PropsBelong::Warehouse, [](int index) { return Warehouse::sharedWarehouse().getDataByIndex(index); });
}

std::optional<int>
PropsBagModeGemStoneMosaic::getGemStoneMosaicFirstIndexCanMosaicOn(const PropsEquipAdapter& equipment) const {
    for (size_t index = 0; index < m_gems.size(); ++index) {
        const int gemId = m_gems[index]->getID();
        if (gemId != kNoId && equipment.checkMosaicOnMyHole(gemId) == PropsAdapter::MosaicCheck::Fits)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

Ptr<PropsAdapter> PropsBagModeGemStoneMosaic::PropsBagDataSource_ItemData(int position) const {
    // With 12 slots a page, page 2 and position 3 give 2 * 12 + 3 = 27. A position past the last
    // gem or past the grid count yields null, an empty slot.
    const auto index = static_cast<size_t>(GetPageIndex() * kSlotsPerPage + position);
    return index < m_gems.size() && index < kGridCount ? m_gems[index] : nullptr;
}

} // namespace game
