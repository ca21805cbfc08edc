// Brings the servers' records that the player's state is made of into the game's namespace.
#pragma once

#include "app/Prelude.h"
#include "data/tables/Table.h"
#include "protocol/records/CharacterRecords.h"
#include "protocol/records/HoroscopeRecords.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/PlayerRecords.h"

namespace game {

using protocol::kLineupPetOffset;
using protocol::Lineup;
using protocol::PersonInfo;
using protocol::SCommunityEquipGridInfo;
using protocol::SCommunityEquipInfo;
using protocol::SCommunityHoroscopeGridInfo;
using protocol::SCommunityHoroscopeState;
using protocol::SCommunityTalismanGridInfo;
using protocol::SCommunityUserBaseInfo;
using protocol::SCommunityVIPInfo;
using protocol::SDBCommunityAttr;
using protocol::SPlayerAttrib;

} // namespace game
