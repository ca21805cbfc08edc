/*
 * Builds the adapters that the store's pages show, and works out page counts and costs. Both lists
 * leave out empty places but give each good its index in the source, so a good's position on the
 * page must not be taken for its server index.
 */
#include "features/shop/StoreGoods.h"

#include "data/adapters/PropsKinds.h"
#include "data/items/ItemBags.h"

namespace game::StoreGoods {

std::vector<Ptr<PropsAdapter>> trade(const SNPCTradeData& list) {
    std::vector<Ptr<PropsAdapter>> goods;
    for (size_t index = 0; index < list.entries.size(); ++index) {
        const TradeEntry& entry = list.entries[index];
        if (entry.itemId == kNoId)
            continue;
        auto good = PropsAdapterFactory::createPropsAdapterById(entry.itemId);
        good->setTradeEntry(entry);
        good->setPropsBelong(PropsBelong::Shop);
        good->setServerIndex(static_cast<int>(index));
        goods.push_back(std::move(good));
    }
    return goods;
}

std::vector<Ptr<PropsAdapter>> buyback() {
    std::vector<Ptr<PropsAdapter>> goods;
    const BuyBack& sold = BuyBack::sharedBuyBack();
    for (int index = 0; index < kItemGridCount; ++index) {
        ItemGridRef grid = sold.getPropsDataByIndex(index);
        if (!grid || grid->itemId == kNoId)
            continue;
        auto good = PropsAdapterFactory::createPropsAdapterById(grid->itemId);
        // The grid is moved away here, so its item id has to be read before.
        good->setDataInfor(std::move(grid));
        good->setPropsBelong(PropsBelong::BuyBack);
        good->setServerIndex(index);
        goods.push_back(std::move(good));
    }
    if (goods.empty())
        goods.push_back(PropsAdapter::create());
    return goods;
}

int pageCount(size_t goods) {
    // Rounds up: 17 goods take 3 pages, 8 take 1 and none take 0.
    return static_cast<int>((goods + kPerPage - 1) / kPerPage);
}

int64_t cost(const PropsAdapter& good) {
    const uint32_t count = good.getCount();
    // A count of 0 or 0xFFFFFFFF is charged as a single piece.
    return (count == 0 || count == 0xFFFFFFFF ? 1 : count) * good.getPrice();
}

} // namespace game::StoreGoods
