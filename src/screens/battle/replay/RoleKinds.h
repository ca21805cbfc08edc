// Makes a fighter from its record: each kind finds its figure and its measures in its own way.
#pragma once

#include "protocol/records/BattleRecords.h"
#include "protocol/records/WorldBossRecords.h"
#include "screens/battle/replay/Role.h"

namespace game {

// All give null when not even their default figure can be read.

namespace BPlayer {
/// The own hero, whose looks and name come from the player's state.
Ptr<Role> create(const protocol::SBatlleRole& record);
Ptr<Role> createOpp(const protocol::SBatlleRole& record, std::string name);
} // namespace BPlayer

namespace BMercenary {
Ptr<Role> create(const protocol::SBatlleRole& record);
}

namespace BEnemy {
Ptr<Role> create(const protocol::SBatlleRole& record);
Ptr<Role> createBoss(const protocol::SBatlleRole& record, const protocol::SWorldBossInfo& boss);
} // namespace BEnemy

} // namespace game
