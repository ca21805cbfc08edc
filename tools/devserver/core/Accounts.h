// The accounts, their hashed passwords, and their files in the state folder.
#pragma once

#include "devserver/core/Options.h"
#include "devserver/core/Player.h"

#include <map>

namespace devserver {

/// The client reads 0 and 1 on a battle seat as locked and empty.
inline constexpr int32_t kFirstPlayerId = 2;
/// The ids from here to 9999 are those of scripted players.
inline constexpr int32_t kFirstStrollerId = 9000;

struct Account {
    std::string name;
    std::string passwordHash;
    Player player;
    /// The game server of the server list that the account last logged in to; not kept, since the stand-in is every
    /// one of them.
    int32_t serverId = 1;

    bool hasPassword(std::string_view password) const;

    void stored(auto& io) { io("name", name)("passwordHash", passwordHash)("player", player); }
    bool operator==(const Account&) const = default;
};

/// An account stays where it is for as long as this lives.
class Accounts {
public:
    /// Throws for a damaged file, which a new account would otherwise overwrite.
    explicit Accounts(const Options& options);

    Account* find(const std::string& name);
    Account& at(const std::string& name) { return m_accounts.at(name); }
    Account* findByNickname(std::string_view nickname);
    Account* findByPlayerId(int32_t dbId);
    /// Null when the name is taken or no player id is left.
    Account* add(const std::string& name, std::string_view password);
    void saveChanged();

private:
    std::filesystem::path m_folder;
    bool m_cheapHashing;
    int32_t m_nextId = kFirstPlayerId;
    std::map<std::string, Account> m_accounts, m_saved;
};

} // namespace devserver
