// What the store offers on its pages: the goods of a trade list, or what the player sold and may buy back.
#pragma once

#include "data/adapters/PropsAdapter.h"

#include <vector>

namespace game {

namespace StoreGoods {

inline constexpr int kPerPage = 8;

/// Every good in the list, page after page, with the server index page x 21 + entry; empty entries are passed over.
std::vector<Ptr<PropsAdapter>> trade(const SNPCTradeData& list);
/// Each buy-back grid that holds an item, with its grid index; one empty adapter when none does, so that one empty
/// page shows.
std::vector<Ptr<PropsAdapter>> buyback();
int pageCount(size_t goods);
/// What buying it costs: a good its price, a buy-back entry its count times its price.
int64_t cost(const PropsAdapter& good);

} // namespace StoreGoods
} // namespace game
