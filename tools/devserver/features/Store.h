// The stores: buying their goods at the listed price, selling to them, and buying back what was sold.
#pragma once

#include "devserver/core/Realm.h"
#include "protocol/community/BagMessages.h"

namespace devserver {

/// Any trade but vim's. The bag's and the buy-back list's grids that change go first, then the reply with the money.
void tradeWithStore(Session& session, const protocol::ItemTradeRequest& request);

} // namespace devserver
