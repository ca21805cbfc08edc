// The dialog that sells vim for gold. It stays open for as long as more can be bought.
#pragma once

#include "app/Prelude.h"

namespace game {

/// Says why instead, when none can be bought.
void openBuyvimDialog(Node& container);

} // namespace game
