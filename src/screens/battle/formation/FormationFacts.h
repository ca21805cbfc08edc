// The formation screen's labels: the line-up's power, its pets' combination, and the seats still to open.
#pragma once

#include "app/Prelude.h"

namespace game {

struct Formation;

Ptr<Node> createFormationFacts(const Formation& formation);

} // namespace game
