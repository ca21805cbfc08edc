// The VIP standing: the lucky wheel's prizes and spins, and the payments that raise the VIP level.
#pragma once

#include "devserver/core/Realm.h"

namespace devserver {

/// The wheel's eight prizes and the spins made today.
void sendWheelPrizes(Session& session);

/// Credits a completed payment of `price` in the player's money; false for a price that no offer has.
bool completePayment(Session& session, double price);

} // namespace devserver
