// Forgets the account that has just logged out.
#pragma once

namespace game {

/// The part of CNetWorkGloble::clearAll() that belongs to the later layers; the connections are released by then.
void resetAfterLogout();

} // namespace game
