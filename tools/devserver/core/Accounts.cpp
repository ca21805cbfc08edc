/*
 * Keeps accounts in memory by name and mirrors them to one JSON file each when there is a state
 * folder. The constructor loads the files, add() hands out player ids, and saveChanged() compares
 * each account with the copy last written. Pointers from the find methods lead into the live map,
 * so edits through them are picked up by the next save.
 */
#include "devserver/core/Accounts.h"

#include "devserver/core/Archive.h"

#include <sodium.h>

namespace devserver {

bool Account::hasPassword(std::string_view password) const {
    return crypto_pwhash_str_verify(passwordHash.c_str(), password.data(), password.size()) == 0;
}

Accounts::Accounts(const Options& options) : m_cheapHashing(options.cheapPasswordHashing) {
    // A repeated start gives 1, which is fine; only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("Cannot start the password library.");
    if (options.stateFolder.empty())
        return;
    m_folder = std::filesystem::absolute(options.stateFolder) / "accounts";
    std::filesystem::create_directories(m_folder);
    for (const auto& file : std::filesystem::directory_iterator(m_folder)) {
        if (file.path().extension() != ".json")
            continue;
        Account account;
        readJsonFile(file.path(), account);
        // Ids continue above the highest one loaded: files with 2, 7 and 4 make the next id 8.
        m_nextId = std::max(m_nextId, account.player.dbId + 1);
        m_accounts[account.name] = account;
    }
    m_saved = m_accounts;
}

Account* Accounts::find(const std::string& name) {
    const auto found = m_accounts.find(name);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Account* Accounts::findByNickname(std::string_view nickname) {
    for (auto& [name, account] : m_accounts)
        if (account.player.nickname == nickname)
            return &account;
    return nullptr;
}

Account* Accounts::findByPlayerId(int32_t dbId) {
    for (auto& [name, account] : m_accounts)
        if (account.player.dbId == dbId)
            return &account;
    return nullptr;
}

Account* Accounts::add(const std::string& name, std::string_view password) {
    // The last id given out is 8999, as 9000 begins the strollers' range.
    if (find(name) || m_nextId >= kFirstStrollerId)
        return nullptr;
    char hash[crypto_pwhash_STRBYTES];
    // The hash text carries its own salt and cost, so hasPassword() can check it whichever setting
    // made it.
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          m_cheapHashing ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          m_cheapHashing ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return nullptr;
    Account& account = m_accounts[name] = {name, hash};
    account.player.dbId = m_nextId++;
    return &account;
}

void Accounts::saveChanged() {
    if (m_folder.empty())
        return;
    // Files are named by id, so that no text from a client becomes a path.
    for (auto& [name, account] : m_accounts)
        if (m_saved[name] != account &&
            writeJsonFile(m_folder / (std::to_string(account.player.dbId) + ".json"), account))
            m_saved[name] = account;
}

} // namespace devserver
